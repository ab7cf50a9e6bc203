#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/current.h"
#include "engine/render/gl/geometry.h"
#include "engine/render/gl/target.h"

namespace kestrow {

class Camera;
class Texture;
class WorldPainter;

enum class Quality {
  Low,  ///< No antialiasing and no shadows.
  High,
};

/// Draws frames. The engine owns it, and it touches GL only inside `Draw`.
class Renderer : public CurrentInstance<Renderer> {
 public:
  Renderer();
  ~Renderer();

  Quality quality = Quality::High;
  /// Lets a screen full of new pictures fill in over a few frames from the frame after a scene is loaded,
  /// instead of holding up its first: one painted on the processor a frame, and model pictures in steps.
  bool spreadsPictures = false;

  /// Called after each camera's world, with its viewport set and its depth there to test against.
  std::function<void(const Camera&)> paintInWorld;
  /// Called last, with the viewport over the virtual screen.
  std::function<void()> paintOverlay;

  /// Draws into the bound framebuffer, which is `Screen::WindowPixels` large, RGBA8 with a depth buffer and
  /// not multisampled.
  void Draw();

  /// For the UI's painter: whether the texture has been painted, or this frame still has time for that. A
  /// picture that can be made in steps is queued instead, and made a few milliseconds at the start of each
  /// frame, before anything of the frame is sent, until it is done.
  bool Affords(const std::shared_ptr<Texture>& texture);

  /// Of the last frame: shadow map, world and UI together, without the pictures that it had to paint.
  gl::DrawTally Stats() const { return stats_; }

 private:
  void PaintQueuedPictures();
  void DrawCameras(const std::vector<Camera*>& cameras);
  void DrawCamera(const Camera& camera);

  std::unique_ptr<WorldPainter> painter_;
  gl::Target smooth_;
  gl::DrawTally stats_;
  bool hasPaintedPicture_ = false;
  /// Pictures under way, oldest first. One that nothing holds any more is dropped, half made.
  std::vector<std::weak_ptr<Texture>> queued_;
};

}  // namespace kestrow
