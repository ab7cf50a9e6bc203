#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "minigames/airport/passport/paint_receiver.h"

namespace kestrow::Passport {

/// What the scene gives a painter, once: its page, its camera and pen, and the brush.
struct PainterSettings {
  bool usePen = false;  ///< Cast from the pen along its forward axis rather than through the pointer.
  Handle<Node> pen;     ///< The stylus; it follows the line's end.
  Handle<Camera> cam;   ///< For rays through the pointer.
  Handle<PaintReceiver> reciever;  ///< The page to draw on, which the painter takes as it starts.

  float m_RaycastLength = 500;   ///< World units.
  float m_PaintingDistance = 2;  ///< Half the brush, in texels.
  float m_Strength = 0.8f;       ///< 0 to 1; the stamps paint in full whatever it says.
  float m_Spacing = 1;           ///< Between a line's stamps, in brush widths; above 0.
};

/// Turns the held pointer into strokes on a `PaintReceiver`, casting against its collider alone: a touch
/// stamps, and moving while touching draws a line from the last point. Leaving the surface or lifting the
/// finger ends the stroke. Only while it may paint.
class Painter final : public Component {
 public:
  void Configure(PainterSettings given) { settings = std::move(given); }
  PainterSettings settings;

  void Initialize(PaintReceiver& receiver);
  void CanPaint(bool can);
  bool IsPainting() const { return canPaint_; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  std::optional<Ray> RayNow() const;

  Handle<PaintReceiver> m_PaintReceiver;
  Handle<Collider> m_PaintReceiverCollider;
  std::optional<Vec2> m_LastDrawPosition;
  bool canPaint_ = false;
};

}  // namespace kestrow::Passport
