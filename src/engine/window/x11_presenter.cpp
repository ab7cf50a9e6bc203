#include "engine/window/x11_presenter.h"

#include <atomic>
#include <bit>
#include <chrono>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "engine/base/log.h"
#include "engine/render/gl/target.h"

namespace kestrow {
namespace {

std::atomic<Display*> presenterDisplay = nullptr;
XErrorHandler othersHandler = nullptr;

constexpr int kNoFailure = 0, kNoImage = -1, kReported = -2;
/// An X error code, or kNoImage, until the game's thread has written it in the log: the log calls its
/// listeners on the thread that writes, and they are the game's thread's.
std::atomic<int> firstFailure = kNoFailure;

void NoteFailure(int failure) {
  int none = kNoFailure;
  firstFailure.compare_exchange_strong(none, failure);
}

// Xlib's handler of errors serves every connection of the process, and by default ends it. An error on the
// presenter's own connection, such as a window destroyed by another client, costs only that frame; SDL's
// connection meets such a window too, and the game ends there, as Xlib's default has it.
int OnError(Display* display, XErrorEvent* error) {
  if (display != presenterDisplay) return othersHandler ? othersHandler(display, error) : 0;
  NoteFailure(error->error_code);
  return 0;
}

void ReportFailure() {
  if (firstFailure.load(std::memory_order_relaxed) == kNoFailure) return;
  const int failure = firstFailure.exchange(kReported);
  if (failure == kNoImage)
    Log::Warning("[Window] A frame could not be put into the window: X made no image of it");
  if (failure > 0) Log::Warning("[Window] A frame could not be put into the window: X error {}", failure);
}

bool HoldsRgbIn32Bits(Display* display, const XWindowAttributes& window) {
  const Visual* visual = window.visual;
  if (visual->red_mask != 0xff0000 || visual->green_mask != 0xff00 || visual->blue_mask != 0xff) return false;
  int count = 0;
  XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
  bool fits = false;
  for (int i = 0; i < count; ++i)
    if (formats[i].depth == window.depth) fits = formats[i].bits_per_pixel == 32;
  if (formats) XFree(formats);
  return fits;
}

Pixel InWindowOrder(Pixel pixel) {
  return std::bit_cast<Pixel>(0xff000000u | pixel.r << 16 | pixel.g << 8 | pixel.b);
}

}  // namespace

struct X11Presenter::Connection {
  Display* display;
  ::Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC gc = nullptr;

  explicit Connection(Display* opened) : display(opened) {
    if (!display) return;
    presenterDisplay = display;
    firstFailure = kNoFailure;
    othersHandler = XSetErrorHandler(OnError);
  }
  ~Connection() {
    if (!display) return;
    if (gc) XFreeGC(display, gc);
    XSync(display, False);
    XSetErrorHandler(othersHandler);
    presenterDisplay = nullptr;
    XCloseDisplay(display);
  }
};

void ToWindowOrder(std::span<Pixel> pixels, glm::ivec2 size) {
  const auto row = [&](int y) { return pixels.subspan(static_cast<std::size_t>(y) * size.x, size.x); };
  for (int y = 0; y < (size.y + 1) / 2; ++y) {
    const std::span<Pixel> low = row(y), high = row(size.y - 1 - y);
    for (int i = 0; i < size.x; ++i) {
      const Pixel top = high[i];
      high[i] = InWindowOrder(low[i]);
      low[i] = InWindowOrder(top);
    }
  }
}

// A connection of its own, used by the thread that shows frames alone, needs no locking against SDL's.
std::unique_ptr<X11Presenter> X11Presenter::For(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  auto connection = std::make_unique<Connection>(XOpenDisplay(DisplayString(info.info.x11.display)));
  if (!connection->display) return nullptr;
  connection->window = info.info.x11.window;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(connection->display, connection->window, &attributes) ||
      !HoldsRgbIn32Bits(connection->display, attributes)) {
    return nullptr;
  }
  connection->visual = attributes.visual;
  connection->depth = attributes.depth;
  connection->gc = XCreateGC(connection->display, connection->window, 0, nullptr);
  return std::unique_ptr<X11Presenter>(new X11Presenter(std::move(connection)));
}

X11Presenter::X11Presenter(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {
  thread_ = std::thread([this] { Run(); });
}

X11Presenter::~X11Presenter() {
  AwaitShown();
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void X11Presenter::Show(FinishedFrame frame) {
  ReadBack();
  unread_.emplace(std::move(frame));
}

void X11Presenter::AwaitShown() {
  ReadBack();
  AwaitPut();
  ReportFailure();
}

void X11Presenter::AwaitPut() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !readFull_; });
}

// A frame filled while the game's thread sleeps is read then, rather than once the next is drawn.
void X11Presenter::Sleep(double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  if (unread_ && unread_->filled.WaitFor(seconds)) ReadBack();
  std::this_thread::sleep_until(until);
}

// Reading a frame that is filled waits for nothing drawn since: the driver waits only where what is read is
// still to be drawn into.
void X11Presenter::ReadBack() {
  if (!unread_) return;
  const FinishedFrame frame = std::move(*unread_);
  unread_.reset();
  frame.filled.Wait();
  AwaitPut();
  ReportFailure();
  readSize_ = frame.size;
  gl::ReadFramebuffer(frame.framebuffer, frame.size.x, frame.size.y, read_);
  {
    const std::lock_guard lock(mutex_);
    readFull_ = true;
  }
  changed_.notify_all();
}

void X11Presenter::Run() {
  for (;;) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return readFull_ || stopping_; });
    if (!readFull_) break;
    lock.unlock();
    // `readFull_` hands `read_` over: the game's thread reads the next frame into it only once this one is
    // put, which is long done by the time the next is filled.
    ToWindowOrder(read_, readSize_);
    Put();
    lock.lock();
    readFull_ = false;
    lock.unlock();
    changed_.notify_all();
  }
}

// Waits for the server to have put it, so that a frame shown is on the screen and frames never queue up.
void X11Presenter::Put() {
  const glm::ivec2 size = readSize_;
  XImage* image =
      XCreateImage(connection_->display, connection_->visual, static_cast<unsigned>(connection_->depth),
                   ZPixmap, 0, reinterpret_cast<char*>(read_.data()), static_cast<unsigned>(size.x),
                   static_cast<unsigned>(size.y), 32, size.x * 4);
  if (!image) {
    NoteFailure(kNoImage);
    return;
  }
  image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  XPutImage(connection_->display, connection_->window, connection_->gc, image, 0, 0, 0, 0,
            static_cast<unsigned>(size.x), static_cast<unsigned>(size.y));
  image->data = nullptr;  // Ours, not X's to free.
  XDestroyImage(image);
  XSync(connection_->display, False);
}

}  // namespace kestrow
