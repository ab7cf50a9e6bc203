#include "engine/window/window.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include "engine/base/fatal_error.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/frame/screen.h"
#include "engine/render/gl/object.h"
#include "engine/render/gl/state.h"
#include "engine/window/swap_presenter.h"
#include "engine/window/window_input.h"
#include "engine/window/x11_presenter.h"

namespace kestrow {
namespace {

constexpr int kLargestHeight = 960;
constexpr int kRoomForTitleBar = 64;

/// Asked for no driver by name, SDL falls back on ones that show nothing.
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

int StartingHeight() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kLargestHeight;
  return std::clamp(std::min(desktop.h - kRoomForTitleBar, desktop.w * 16 / 9), 320, kLargestHeight);
}

SDL_Window* OpenPortraitWindow(const std::string& title) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  // Frames are drawn away from the window, with alpha and depth, and copied into it opaque, so that a desktop
  // that composes windows shows none of what lies behind.
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const int height = StartingHeight();
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16,
                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

Window::Window(const std::string& title) {
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Probing for a compositor that is not there makes its library print a complaint of its own.
  if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
    throw FatalError("cannot open a window: there is no display (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
  window_ = OpenPortraitWindow(title);
  windowContext_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
  try {
    if (!windowContext_) {
      throw FatalError(std::string("cannot open a window with OpenGL ES 3.0: ") + SDL_GetError());
    }
    OpenDrawingContext();
    OpenPresenter();
    // What is drawn before the first frame, such as the overlay's kinds of draw met while the first scene is
    // built, goes into a frame like those that follow: there is no other framebuffer to draw into.
    MeasureScreen();
    Bind();
  } catch (...) {
    Close();
    throw;
  }
  SDL_SetWindowMinimumSize(window_, 180, 320);
  SDL_StartTextInput();
}

Window::~Window() {
  gl::ForgetObjects();
  Close();
}

// SDL's context, which it leaves current here, is EGL's own. The drawing context shares its objects, and is
// made from the same configuration, as contexts that share objects should be.
void Window::OpenDrawingContext() {
  display_ = eglGetCurrentDisplay();
  EGLint configId = 0;
  EGLConfig config = nullptr;
  EGLint found = 0;
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  if (eglQueryContext(display_, windowContext_, EGL_CONFIG_ID, &configId)) {
    const EGLint wanted[] = {EGL_CONFIG_ID, configId, EGL_NONE};
    if (eglChooseConfig(display_, wanted, &config, 1, &found) && found == 1)
      context_ = eglCreateContext(display_, config, windowContext_, version);
  }
  const EGLint failure = eglGetError();
  SDL_GL_MakeCurrent(window_, nullptr);
  if (!context_) throw FatalError(fmt::format("cannot make a context to draw with ({:#x})", failure));
  if (!MakeCurrent()) {
    throw FatalError(
        fmt::format("cannot draw away from the window with OpenGL ES 3.0 ({:#x})", eglGetError()));
  }
}

// KESTROW_SWAP_FRAMES chooses the swap in an X window too, where it can be tried on any machine.
void Window::OpenPresenter() {
  if (!SDL_getenv("KESTROW_SWAP_FRAMES")) presenter_ = X11Presenter::For(window_);
  if (presenter_) {
    Log::Info("[Window] Frames are read back and put into the X window");
    return;
  }
  presenter_ = std::make_unique<SwapPresenter>(window_, windowContext_);
  Log::Info("[Window] Frames are copied into the window by its own context");
}

void Window::Close() {
  presenter_.reset();
  if (context_) {
    Release();
    eglDestroyContext(display_, context_);
  }
  if (windowContext_) SDL_GL_DeleteContext(windowContext_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::PumpEvents() {
  MeasureScreen();
  glm::ivec2 points;
  SDL_GetWindowSize(window_, &points.x, &points.y);
  const Vec2 pixelsPerPoint = Screen::WindowPixels() / Vec2(glm::max(points, 1));

  Engine& engine = Engine::Current();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) engine.RequestQuit();  // SIGINT and SIGTERM arrive this way too.
    if (event.type != SDL_WINDOWEVENT) {
      QueueInput(event, pixelsPerPoint);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      engine.SetFocus(true);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
               event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
      engine.SetFocus(false);
    }
  }
}

void Window::MeasureScreen() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  Screen::SetWindowPixels(width, height);
}

bool Window::IsVisible() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) == 0; }

void Window::Bind() {
  drawn_ = glm::ivec2(Screen::WindowPixels());
  frames_[drawing_].Bind(drawn_.x, drawn_.y, 0, &depth_);
}

// The next frame is bound at once, so that nothing drawn between frames goes into the one being shown; the
// one before it is on the screen once `Show` returns.
void Window::Present() {
  gl::Target& drawn = frames_[drawing_];
  presenter_->Show(FinishedFrame{drawn.Colors(), drawn.Framebuffer(), drawn_, gl::Fence()});
  drawing_ = 1 - drawing_;
  frames_[drawing_].Bind(drawn_.x, drawn_.y, 0, &depth_);
}

void Window::AwaitShown() { presenter_->AwaitShown(); }

void Window::Sleep(double seconds) { presenter_->Sleep(seconds); }

bool Window::MakeCurrent() {
  return eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) == EGL_TRUE;
}

void Window::Release() { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }

}  // namespace kestrow
