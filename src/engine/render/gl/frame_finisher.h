#pragma once

#include <array>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/math/vector.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/target.h"

namespace kestrow::gl {

/// The passes that end a frame by reading its world's pixels: the filter over the picture that the world was
/// drawn into, `width` x `height`, but for the rows below `first` and from `end` up, which the overlay hides.
struct FilterPasses {
  unsigned picture = 0;
  int width = 0;
  int height = 0;
  int first = 0;
  int end = 0;
};

/// Frames drawn on the game's thread and finished on a thread of its own, with a context that shares the
/// drawing one's objects. On software GL the game's thread places each triangle and the drawing threads fill
/// it afterwards, and a pass that reads what the world's pixels hold, or a swap, waits on the game's thread
/// until they are filled. Here the finishing thread waits instead, and the game's thread goes on to place the
/// next frame. There are two frames, one drawn into while the other is finished, and each is shown once the
/// next has been placed.
class FrameFinisher {
 public:
  /// Runs on the finishing thread once a frame is finished, with its colours bound to be read.
  using Show = std::function<void(glm::ivec2 size)>;

  /// `finishing` is made current on the finishing thread for its life, and must be current nowhere else.
  /// Throws FatalError if it cannot be.
  explicit FrameFinisher(Context& finishing, Show show = {});
  /// Finishes what was handed over before returning.
  ~FrameFinisher();
  FrameFinisher(const FrameFinisher&) = delete;
  FrameFinisher& operator=(const FrameFinisher&) = delete;

  /// Binds the frame to draw into next, at that size in pixels, with colours that have alpha and depth. Until
  /// it is handed over, the same frame.
  void Bind(glm::ivec2 size);
  /// The passes that end the frame being drawn, to draw once its world is filled.
  void FilterOnceFilled(const FilterPasses& passes);
  /// Hands the frame drawn over to be finished, and returns once the one before it is finished, so that its
  /// colours may be drawn into again. Nothing, if no frame has been bound since the last was handed over.
  void Hand();
  /// Returns once every frame handed over is finished.
  void Await();
  /// Binds the last frame handed over, once finished, to be read. It is then the frame drawn into.
  void BindLastFinished();

 private:
  struct Job {
    unsigned colors = 0;
    unsigned depth = 0;
    glm::ivec2 size{0};
    Fence filled;
    std::optional<FilterPasses> filter;
  };

  void Run();
  void Finish(const Job& job);

  Context& finishing_;
  Show show_;
  std::array<Target, 2> frames_;
  int drawing_ = 0;
  bool bound_ = false;  ///< Whether the frame drawn into has not been handed over since it was bound.
  glm::ivec2 size_{0};
  std::optional<FilterPasses> filter_;

  unsigned framebuffer_ = 0;  ///< The finishing thread's own: framebuffers are not shared between contexts.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Job> next_;
  bool busy_ = false;  ///< Whether the finishing thread is at work on a job.
  bool stopping_ = false;
  std::optional<bool> started_;
  std::thread thread_;
};

}  // namespace kestrow::gl
