#include "engine/window/swap_presenter.h"

#include <chrono>
#include <utility>

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/base/fatal_error.h"

namespace kestrow {

SwapPresenter::SwapPresenter(SDL_Window* window, void* context)
    : window_(window), context_(context), drawing_(turn_) {
  thread_ = std::thread([this] { Run(); });
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return started_; });
  if (!failure_) return;
  lock.unlock();
  drawing_.unlock();
  thread_.join();
  throw FatalError("cannot show frames in the window: " + *failure_);
}

SwapPresenter::~SwapPresenter() {
  AwaitShown();
  drawing_.unlock();
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void SwapPresenter::Show(FinishedFrame frame) {
  GiveWay([&] {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return IsIdle(); });
    next_.emplace(std::move(frame));
    lock.unlock();
    changed_.notify_all();
  });
}

void SwapPresenter::AwaitShown() {
  GiveWay([this] {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return IsIdle(); });
  });
}

void SwapPresenter::Sleep(double seconds) {
  GiveWay([seconds] { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); });
}

void SwapPresenter::GiveWay(const std::function<void()>& wait) {
  drawing_.unlock();
  wait();
  drawing_.lock();
}

void SwapPresenter::Run() {
  std::optional<std::string> failure = Start();
  {
    const std::lock_guard lock(mutex_);
    started_ = true;
    failure_ = std::move(failure);
  }
  changed_.notify_all();
  if (failure_) return;

  for (;;) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return next_ || stopping_; });
    if (!next_) break;
    showing_ = true;
    std::optional<FinishedFrame> frame = std::exchange(next_, std::nullopt);
    lock.unlock();
    {
      // The wait for the frame and the end of its mark are the driver's calls too. On software GL the swap
      // waits for all that was sent before it anyway.
      const std::lock_guard turn(turn_);
      frame->filled.Wait();
      Copy(*frame);
      eglSwapBuffers(display_, surface_);
      // Drawn into again by the game's thread once this returns: on a graphics card the copy may still be
      // reading it after the swap.
      gl::Fence().Wait();
      frame.reset();
    }
    lock.lock();
    showing_ = false;
    lock.unlock();
    changed_.notify_all();
  }
  glDeleteFramebuffers(1, &framebuffer_);
  SDL_GL_MakeCurrent(window_, nullptr);
}

// SDL's errors are kept for each thread. Its context is EGL's, and from here on this thread swaps by EGL
// itself, which reads nothing of the window that the game's thread may be changing meanwhile.
std::optional<std::string> SwapPresenter::Start() {
  if (SDL_GL_MakeCurrent(window_, context_) != 0) return SDL_GetError();
  display_ = eglGetCurrentDisplay();
  surface_ = eglGetCurrentSurface(EGL_DRAW);
  if (surface_ == EGL_NO_SURFACE) return "the window's context has no surface";
  // The pacer keeps the frames' time. A swap that waited for the display would wait without end for a window
  // that some displays leave hidden, with the game's thread waiting for its turn meanwhile.
  eglSwapInterval(display_, 0);
  glGenFramebuffers(1, &framebuffer_);
  return std::nullopt;
}

// Once the frame is filled, waited for on the processor: a wait in this context's own stream would let the
// copy start before the frame is filled.
void SwapPresenter::Copy(const FinishedFrame& frame) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // Attached afresh each time: the drawing context gives the colours new storage when the window is resized.
  glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frame.colors);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const glm::ivec2 size = frame.size;
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace kestrow
