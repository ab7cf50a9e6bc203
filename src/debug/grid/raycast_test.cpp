/*
 * Casts from the sensor every frame, keeps the outcome in lastHit_ and then draws it. The sensor
 * must be set, while either drawing target may be absent.
 */
#include "debug/grid/raycast_test.h"

#include "engine/base/log.h"

namespace kestrow {

namespace Vorn_RaycastUtils {
namespace {

bool Keep(const std::optional<CastHit>& found, CastHit& hit) {
  // Clearing first means that a miss leaves no result from an earlier cast behind.
  hit = {};
  if (!found) return false;
  hit = *found;
  return true;
}

}  // namespace

bool CastSphere(Vec3 origin, float radius, Vec3 direction, CastHit& hit, float maxDst) {
  // Normalizing makes the reach independent of the vector's length: (0, 0, 5) casts as (0, 0, 1).
  return Keep(Physics::SphereCast({origin, Normalized(direction)}, radius, {.maxDistance = maxDst}), hit);
}

bool CastRay(Vec3 origin, Vec3 direction, CastHit& hit, float maxDst) {
  return Keep(Physics::Raycast({origin, Normalized(direction)}, {.maxDistance = maxDst}), hit);
}

}  // namespace Vorn_RaycastUtils

void RaycastTest::OnUpdate() {
  CastHit hit;
  const Vec3 origin = sensor->Position(), forward = sensor->Forward();
  lastHit_ = SphereOrRay ? Vorn_RaycastUtils::CastSphere(origin, sensorRange, forward, hit, sensorRange)
                         : Vorn_RaycastUtils::CastRay(origin, forward, hit, sensorRange);
  if (!lastHit_) {
    Log::Info("Did not hit");
    if (SphereOrRay) drawSphere = false;
  }
  // False whenever the sphere is in use, so switching to it also turns the ray's line off.
  const bool missedRay = !SphereOrRay && !lastHit_;
  if (debugRay) {
    debugRay->SetEnabled(missedRay);
    debugRay->points = {origin, origin + forward * sensorRange};
  }
  // Comes after drawSphere is updated, so the first miss turns the sphere green in the same frame.
  DrawGizmos();
}

void RaycastTest::DrawGizmos() const {
  if (!wireSphere) return;
  wireSphere->SetActive(SphereOrRay);
  if (!SphereOrRay) return;
  wireSphere->SetPosition(sensor->Position()).SetLocalScale(sensorRange);
  const Color color = drawSphere ? Color(1, 0, 0) : Color(0, 1, 0);
  for (LineRenderer* line : wireSphere->FindAll<LineRenderer>()) line->startColor = line->endColor = color;
}

}  // namespace kestrow
