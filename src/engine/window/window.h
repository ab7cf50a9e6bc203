#pragma once

#include <string>

#include "engine/render/gl/context.h"

struct SDL_Window;

namespace kestrow {

/// The desktop window with its OpenGL ES 3.0 context: portrait, resizable and aware of dense screens.
class Window : public gl::Context {
 public:
  /// Throws FatalError when there is no display or no GL.
  explicit Window(const std::string& title);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Hands what has happened to the engine: input, size, focus, and closing or a signal to end.
  void PumpEvents();
  bool IsVisible() const;
  /// Makes the window the target of drawing.
  void Bind();
  void Present();

  bool MakeCurrent() override;
  void Release() override;

 private:
  void MeasureScreen();
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace kestrow
