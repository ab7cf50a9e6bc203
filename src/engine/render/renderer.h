#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/current.h"
#include "engine/math/vector.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/geometry.h"
#include "engine/render/gl/target.h"
#include "engine/render/paint/warm_up.h"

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
  /// Called once a frame, with the viewport over the virtual screen, for what lies over the world. Where
  /// software GL smooths the world, it is called first, into the frame or a layer of its own, and sees none
  /// of its pixels. It returns the rows at the window's edges that it covers wholly and opaquely.
  std::function<gl::HiddenParts()> paintOverlay;
  /// Draws nothing, but meets each kind of draw that `paintOverlay` uses, so that software GL has compiled
  /// them by its first frame. Called at most once, while a scene is built, on the thread that the context
  /// is lent to.
  std::function<void()> meetOverlayKinds;
  /// The context that frames are drawn with, set by whoever made it, for lending while a scene is built.
  gl::Context* context = nullptr;

  /// Draws into the bound framebuffer, which is `Screen::WindowPixels` large, RGBA8 (or RGB8) with a depth
  /// buffer and not multisampled, whatever it held before, and leaves it opaque.
  void Draw();
  /// Runs `build`, which makes no GL call: on software GL, the first time, with the context lent meanwhile
  /// to a thread that meets the overlay's kinds of draw.
  void WhileBuilding(const std::function<void()>& build);
  /// Whether a frame is being drawn now, so that what it asks for must be there at once.
  static bool IsDrawing() { return drawing_; }

  /// For the UI's painter: whether the texture has been painted, or this frame still has time for that. A
  /// picture that can be made in steps is queued instead, and made a few milliseconds at the start of each
  /// frame, before anything of the frame is sent, until it is done.
  bool Affords(const std::shared_ptr<Texture>& texture);

  /// False while the world, drawn out of sight beneath covers that warm, held back in the last frame kinds
  /// of draw that it has not met: a cover that is about to lift can wait for it. Frames that are not drawn,
  /// as off screen, wait for nothing.
  bool IsWorldWarm() const;

  /// Of the last frame: shadow map, world and UI together, without the pictures that it had to paint.
  gl::DrawTally Stats() const { return stats_; }

 private:
  static inline bool drawing_ = false;
  void PaintQueuedPictures();
  /// These return whether they drew `overlay` too, into the edge filter's layer.
  bool DrawWorld(const std::function<gl::HiddenParts()>& overlay);
  /// Beneath covers that all warm.
  bool WarmUpWorld(const std::function<gl::HiddenParts()>& overlay);
  /// `screen` is the part of the framebuffer, in pixels, that the virtual screen takes.
  void DrawCameras(const std::vector<Camera*>& cameras, Rect screen, WarmUp* warmUp);
  void DrawCamera(const Camera& camera, Rect screen, WarmUp* warmUp);

  /// One for each camera that shows, so that each keeps its own shadow map from frame to frame: the two
  /// cameras of a split screen would otherwise draw it again for each other every frame.
  std::vector<std::pair<const Camera*, std::unique_ptr<WorldPainter>>> painters_;
  WorldPainter& PainterFor(const Camera& camera);
  WarmUp warmUp_;
  std::int64_t warmedFrame_ = -1;
  gl::Target smooth_;
  gl::DrawTally stats_;
  bool hasPaintedPicture_ = false;
  bool hasMetOverlayKinds_ = false;
  /// Pictures under way, oldest first. One that nothing holds any more is dropped, half made.
  std::vector<std::weak_ptr<Texture>> queued_;
};

}  // namespace kestrow
