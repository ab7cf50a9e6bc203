#include "minigames/airport/hijack/plane_path_follow.h"

#include "engine/frame/time.h"

namespace kestrow::Hijack {

void PlanePathFollow::Init() {
  isOn_ = true;
  distanceTravelled_ = 0;
  if (path) path->Place(GetNode(), 0, endOfPath);
}

void PlanePathFollow::DeInit() {
  isOn_ = false;
  distanceTravelled_ = 0;
}

void PlanePathFollow::OnUpdate() {
  if (!isOn_ || !path) return;
  distanceTravelled_ += speed * Time::Delta();
  path->Place(GetNode(), distanceTravelled_, endOfPath);
}

}  // namespace kestrow::Hijack
