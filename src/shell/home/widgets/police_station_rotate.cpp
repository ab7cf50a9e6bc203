/*
 * Turns the node with a horizontal drag, measuring from the yaw and pointer position stored at the
 * press.
 */
#include "shell/home/widgets/police_station_rotate.h"

#include "core/util/ui/ui_helpers.h"
#include "engine/input/input.h"

namespace kestrow {

void PoliceStationRotate::OnUpdate() {
  Node& station = GetNode();
  if (Pointer::WentDown() && Helper::EventCheck()) {
    startYaw_ = station.Euler().y;
    startX_ = Pointer::Position().x;
    isDown_ = true;
  }
  if (isDown_ && Pointer::IsHeld()) {
    // Dragging 250 units left at the default width adds 250 * 40 / 500 = 20 degrees.
    const float yaw = startYaw_ + (startX_ - Pointer::Position().x) * 40 / swipeWidth;
    station.SetRotation(Lerp(station.Rotation(), FromEuler({0, yaw, 0}), 0.4f));
  }
  if (Pointer::WentUp()) isDown_ = false;
}

}  // namespace kestrow
