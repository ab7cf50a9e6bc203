/*
 * Moves its node along the path by a distance that grows with frame time, so two seconds at speed
 * 3 put the plane 6 units along.
 */
#include "minigames/airport/hijack/plane_path_follow.h"

#include "engine/frame/time.h"

namespace kestrow::Hijack {

void PlanePathFollow::Init() {
  isOn_ = true;
  distanceTravelled_ = 0;
  if (settings.path) settings.path->Place(GetNode(), 0, settings.endOfPath);
}

void PlanePathFollow::DeInit() {
  isOn_ = false;
  distanceTravelled_ = 0;
}

void PlanePathFollow::OnUpdate() {
  if (!isOn_ || !settings.path) return;
  distanceTravelled_ += settings.speed * Time::Delta();
  settings.path->Place(GetNode(), distanceTravelled_, settings.endOfPath);
}

}  // namespace kestrow::Hijack
