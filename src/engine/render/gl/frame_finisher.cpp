#include "engine/render/gl/frame_finisher.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/base/fatal_error.h"
#include "engine/render/gl/edge_filter.h"

namespace kestrow::gl {

FrameFinisher::FrameFinisher(Context& finishing, Show show) : finishing_(finishing), show_(std::move(show)) {
  thread_ = std::thread([this] { Run(); });
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return started_.has_value(); });
  if (*started_) return;
  lock.unlock();
  thread_.join();
  throw FatalError("cannot finish frames on a thread of their own: no second context");
}

FrameFinisher::~FrameFinisher() {
  Hand();
  Await();
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void FrameFinisher::Bind(glm::ivec2 size) {
  if (!std::exchange(bound_, true)) drawing_ = 1 - drawing_;
  size_ = size;
  frames_[drawing_].Bind(size.x, size.y);
}

void FrameFinisher::FilterOnceFilled(const FilterPasses& passes) {
  GLint framebuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  // The passes are drawn into this frame whatever the caller had bound.
  if (!bound_ || static_cast<unsigned>(framebuffer) != frames_[drawing_].Framebuffer()) {
    throw std::logic_error("only the frame bound to be finished can be filtered once filled");
  }
  filter_ = passes;
}

void FrameFinisher::Hand() {
  if (!bound_) return;
  Job job{frames_[drawing_].Colors(), frames_[drawing_].Depth(), size_, Fence(), std::exchange(filter_, {})};
  bound_ = false;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !next_ && !busy_; });
  next_.emplace(std::move(job));
  lock.unlock();
  changed_.notify_all();
}

void FrameFinisher::Await() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !next_ && !busy_; });
}

void FrameFinisher::BindLastFinished() {
  Await();
  bound_ = true;
  frames_[drawing_].Bind(size_.x, size_.y);
}

void FrameFinisher::Run() {
  const bool current = finishing_.MakeCurrent();
  if (current) glGenFramebuffers(1, &framebuffer_);
  {
    const std::lock_guard lock(mutex_);
    started_ = current;
  }
  changed_.notify_all();
  if (!current) return;

  for (;;) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return next_ || stopping_; });
    if (!next_) break;
    busy_ = true;
    const Job job = std::move(*next_);
    next_.reset();
    lock.unlock();
    Finish(job);
    lock.lock();
    busy_ = false;
    lock.unlock();
    changed_.notify_all();
  }
  glDeleteFramebuffers(1, &framebuffer_);
  finishing_.Release();
}

void FrameFinisher::Finish(const Job& job) {
  // On the processor: a wait in this context's own stream would let the filter read the world half filled.
  job.filled.Wait();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // Attached afresh each time, since the drawing context gives a frame new storage when its size changes.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, job.colors);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, job.depth);
  glViewport(0, 0, job.size.x, job.size.y);
  if (const std::optional<FilterPasses>& filter = job.filter) {
    DrawWithSmoothEdges(filter->picture, 0, filter->width, filter->height, filter->first, filter->end);
  }
  if (show_) show_(job.size);
  // The drawing context draws into these colours again next, and knows nothing of what this one has sent.
  Fence().Wait();
}

}  // namespace kestrow::gl
