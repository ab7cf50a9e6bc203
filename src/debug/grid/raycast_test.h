#pragma once

#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"

namespace kestrow {

/// Each clears `hit`, and fills it in and returns true when the cast meets something within `maxDst`.
namespace Vorn_RaycastUtils {
bool CastSphere(Vec3 origin, float radius, Vec3 direction, CastHit& hit, float maxDst);
bool CastRay(Vec3 origin, Vec3 direction, CastHit& hit, float maxDst);
}  // namespace Vorn_RaycastUtils

/// Casts from `sensor` along its forward direction every frame and says so when nothing is there: a sphere
/// of radius `sensorRange` as far as `sensorRange`, or else a ray as far. The sphere is drawn red until its
/// first miss and green from then on, whatever it meets later; a missing ray is drawn green for that frame.
class RaycastTest final : public Component {
 public:
  bool SphereOrRay = false;
  Handle<Node> sensor;
  float sensorRange = 1;
  bool drawSphere = true;

  /// Where the drawing goes; either may be missing.
  Handle<LineRenderer> debugRay;
  Handle<Node> wireSphere;  ///< Its lines are coloured and it is scaled to the range.

  /// Whether this frame's cast met something.
  bool LastHit() const { return lastHit_; }

 private:
  void OnUpdate() override;
  void DrawGizmos() const;

  bool lastHit_ = false;
};

}  // namespace kestrow
