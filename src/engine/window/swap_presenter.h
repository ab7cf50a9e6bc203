#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/window/presenter.h"

struct SDL_Window;

namespace kestrow {

/// Shows frames in the window from a thread of its own, with the window's own context: this thread waits
/// for a frame to be filled, then copies it into the window and swaps, while the game's thread sleeps or
/// waits for it. On software GL a swap waits for everything sent before it, so a frame is still filled before
/// the game's thread goes on, but the copy and the swap fall in its sleep when a frame leaves time for one.
class SwapPresenter : public Presenter {
 public:
  /// Takes `context`, SDL's for `window`, which must not be current anywhere, for the life of the thread.
  /// Throws FatalError if it cannot be made current there.
  SwapPresenter(SDL_Window* window, void* context);
  /// Shows what was handed over before returning.
  ~SwapPresenter() override;
  SwapPresenter(const SwapPresenter&) = delete;
  SwapPresenter& operator=(const SwapPresenter&) = delete;

  /// Returns once the one before is on the screen, as well as copied.
  void Show(FinishedFrame frame) override;
  void AwaitShown() override;
  void Sleep(double seconds) override;

 private:
  /// Runs `wait`, which must not draw, while this thread may use the driver.
  void GiveWay(const std::function<void()>& wait);
  /// Nothing is handed over that this thread has not shown. Called with `mutex_` held.
  bool IsIdle() const { return !next_ && !showing_; }
  void Run();
  /// Makes the context current here; what went wrong, if it could not.
  std::optional<std::string> Start();
  void Copy(const FinishedFrame& frame);

  SDL_Window* window_;
  void* context_;
  void* display_ = nullptr;
  void* surface_ = nullptr;
  unsigned framebuffer_ = 0;  ///< Its own, to read the colours through: framebuffers are not shared.
  std::mutex mutex_;
  /// Software GL's two contexts must not be in the driver at once: a swap here, while the game's thread drew,
  /// read a list of what a batch of its work used from memory that by then held something else, and crashed.
  /// This thread copies and swaps only while it holds this turn, and the game's thread holds it (`drawing_`)
  /// whenever it is not waiting or asleep.
  std::mutex turn_;
  std::unique_lock<std::mutex> drawing_;
  std::condition_variable changed_;
  std::optional<FinishedFrame> next_;
  bool showing_ = false;
  bool stopping_ = false;
  bool started_ = false;
  std::optional<std::string> failure_;
  std::thread thread_;
};

}  // namespace kestrow
