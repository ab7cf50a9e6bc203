#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/window/presenter.h"

struct SDL_Window;

namespace kestrow {

/// Turns `size` pixels read back from GL, the bottom row first, into an X window's order: the top row first,
/// each opaque and the bytes of a 32-bit word that holds red, green and blue from its top byte down.
void ToWindowOrder(std::span<Pixel> pixels, glm::ivec2 size);

/// Shows frames in an X window by putting their pixels into it, over a connection of its own and from a
/// thread of its own, so that only the game's thread ever calls the GL driver: it reads each frame back once
/// the drawing threads have filled it, while it goes on placing the next. Software GL crashed with a second
/// context showing frames while the first drew, and a swap there waits for all that was sent before it.
class X11Presenter : public Presenter {
 public:
  /// Null unless `window` is X's and keeps its pixels in 32 bits, red, green and blue from the top byte down.
  static std::unique_ptr<X11Presenter> For(SDL_Window* window);
  /// Shows what was handed over before returning.
  ~X11Presenter() override;
  X11Presenter(const X11Presenter&) = delete;
  X11Presenter& operator=(const X11Presenter&) = delete;

  void Show(FinishedFrame frame) override;
  void AwaitShown() override;
  void Sleep(double seconds) override;

 private:
  struct Connection;
  explicit X11Presenter(std::unique_ptr<Connection> connection);

  /// Reads the frame handed over last into `read_`, once it is filled and the thread has put the one before
  /// into the window.
  void ReadBack();
  /// Returns once the thread has put the frame in `read_` into the window.
  void AwaitPut();
  void Run();
  void Put();

  std::unique_ptr<Connection> connection_;
  std::optional<FinishedFrame> unread_;
  std::vector<Pixel> read_;  ///< Turned into the window's order where they lie, and put from there.
  glm::ivec2 readSize_{0};
  std::mutex mutex_;
  std::condition_variable changed_;
  bool readFull_ = false;  ///< `read_` holds a frame that the thread has not put into the window yet.
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace kestrow
