#include "engine/window/presenter.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/base/fatal_error.h"

namespace kestrow {

Presenter::Presenter(SDL_Window* window, void* context) : window_(window), context_(context) {
  thread_ = std::thread([this] { Run(); });
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return started_.has_value(); });
  if (*started_) return;
  lock.unlock();
  thread_.join();
  throw FatalError(std::string("cannot show frames in the window: ") + SDL_GetError());
}

Presenter::~Presenter() {
  AwaitShown();
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void Presenter::Show(FinishedFrame frame) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !next_ && !showing_; });
  next_.emplace(std::move(frame));
  lock.unlock();
  changed_.notify_all();
}

void Presenter::AwaitShown() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !next_ && !showing_; });
}

void Presenter::Run() {
  const bool current = SDL_GL_MakeCurrent(window_, context_) == 0;
  if (current) {
    SDL_GL_SetSwapInterval(1);
    glGenFramebuffers(1, &framebuffer_);
  }
  {
    const std::lock_guard lock(mutex_);
    started_ = current;
  }
  changed_.notify_all();
  if (!current) return;
  MeetTheCopy();

  for (;;) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return next_ || stopping_; });
    if (!next_) break;
    showing_ = true;
    const FinishedFrame frame = std::move(*next_);
    next_.reset();
    lock.unlock();
    Copy(frame);
    SDL_GL_SwapWindow(window_);
    lock.lock();
    showing_ = false;
    lock.unlock();
    changed_.notify_all();
  }
  glDeleteFramebuffers(1, &framebuffer_);
  SDL_GL_MakeCurrent(window_, nullptr);
}

// Software GL compiles the code for a kind of copy the first time that a context meets it. Met here, while
// the game's thread builds the first scene, it is ready by the time the first frame is filled.
void Presenter::MeetTheCopy() {
  GLuint pixel = 0;
  glGenRenderbuffers(1, &pixel);
  glBindRenderbuffer(GL_RENDERBUFFER, pixel);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1, 1);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixel);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glFinish();
  glDeleteRenderbuffers(1, &pixel);
}

void Presenter::Copy(const FinishedFrame& frame) {
  frame.filled.Wait();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // Attached afresh each time: the drawing context gives the colours new storage when the window is resized.
  glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frame.colors);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const glm::ivec2 size = frame.size;
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace kestrow
