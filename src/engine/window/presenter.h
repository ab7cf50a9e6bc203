#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/math/vector.h"
#include "engine/render/gl/state.h"

struct SDL_Window;

namespace kestrow {

/// A frame drawn and handed over to be shown: its colours, in a renderbuffer of a context that shares its
/// objects with the window's, and the mark after the last of them.
struct FinishedFrame {
  unsigned colors = 0;
  glm::ivec2 size{0};  ///< In pixels.
  gl::Fence filled;
};

/// Shows frames in the window from a thread of its own, with the window's own context: this thread waits
/// for a frame to be filled, then copies it into the window and swaps, while the game's thread sleeps or
/// waits for it. On software GL a swap waits for everything sent before it, so a frame is still filled before
/// the game's thread goes on, but the copy and the swap fall in its sleep when a frame leaves time for one.
class Presenter {
 public:
  /// Takes `context`, SDL's for `window`, which must not be current anywhere, for the life of the thread.
  /// Throws FatalError if it cannot be made current there.
  Presenter(SDL_Window* window, void* context);
  /// Shows what was handed over before returning.
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  /// Hands `frame` over, once the one before is on the screen and copied, so that the caller may draw into
  /// that one's colours again.
  void Show(FinishedFrame frame);
  /// Returns once all that was handed over is on the screen.
  void AwaitShown();
  /// Software GL's two contexts must not be in the driver at once: a swap here, while the game's thread drew,
  /// read a list of what a batch of its work used from memory that by then held something else, and crashed.
  /// This thread copies and swaps only while it holds this turn, and the game's thread holds it whenever it
  /// is not waiting or asleep.
  std::mutex& Turn() { return turn_; }

 private:
  void Run();
  /// Makes the context current here; what went wrong, if it could not.
  std::optional<std::string> Start();
  void MeetTheCopy();
  void Copy(const FinishedFrame& frame);

  SDL_Window* window_;
  void* context_;
  void* display_ = nullptr;
  void* surface_ = nullptr;
  unsigned framebuffer_ = 0;  ///< Its own, to read the colours through: framebuffers are not shared.
  std::mutex mutex_;
  std::mutex turn_;
  std::condition_variable changed_;
  std::optional<FinishedFrame> next_;
  bool showing_ = false;
  bool stopping_ = false;
  bool started_ = false;
  std::optional<std::string> failure_;
  std::thread thread_;
};

}  // namespace kestrow
