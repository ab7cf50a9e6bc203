/*
 * Drives the plane and judges what it touches. The slider sets throttle and heading, the late
 * update moves the plane by them, and trigger contacts light areas, push the plane back or end the
 * play. All of it goes through `state_`, whose `win` flag stops both movement and contacts once
 * the play is won or lost.
 */
#include "minigames/border/plane_park/parking_plane_controller.h"

#include "core/util/device/haptics.h"
#include "engine/frame/time.h"
#include "minigames/border/plane_park/park_controller_man.h"
#include "minigames/border/plane_park/parking_level_controller.h"
#include "minigames/border/plane_park/parking_level_ui.h"
#include "minigames/border/plane_park/parking_tags.h"
#include "minigames/common/variants.h"

namespace kestrow::PlanePark {
namespace {

/// The push-back is three times as fast as taxiing.
constexpr float kPushBackSpeed = 3;
/// Its heading is this, less the slider's angle: it faces -z.
constexpr float kStraight = -180;

}  // namespace

void ParkingPlaneController::Init() {
  state_ = {};
  const int counter = settings.levelController->CounterValue();
  const PositionRotationHolder& start = settings.startPosition.at(settings.levelController->LayoutIndex());
  start.ApplyTo(GetNode());
  state_.lerpPosition = start.position;
  for (const Handle<Node>& model : settings.planeModels) model->SetActive(false);
  // Picked from the counter and the number of models, not from the layout's index, so the two
  // lists may differ in length.
  model_ = VariantIndex(static_cast<int>(settings.planeModels.size()), counter);
  Model().SetActive(true);
}

void ParkingPlaneController::DeInit() {
  const Vec3 here = GetNode().LocalPosition();
  // Throttle, areas, bumps and the end flag are cleared, while the heading and the place are kept.
  state_ = {.angleVal = state_.angleVal, .lerpPosition = here};
}

void ParkingPlaneController::SetOn(float angle) {
  state_.isOn = true;
  state_.angleVal = angle;
}

void ParkingPlaneController::OnLateUpdate() {
  if (state_.win) return;
  const float dt = Time::Delta();
  // At 60 frames a second and a `lerpSpeed` of 60 the share is 1, so a speed of 3 moves 0.05 units
  // a frame. At 30 frames the share would be 2 and is held at 1, for 0.1 units.
  const float share = Clamp01(dt * settings.lerpSpeed);
  const Vec3 forward = GetNode().Forward();
  // The push-back comes before the throttle, so a held slider neither drives nor turns the plane
  // meanwhile. At a speed of 3 it backs away at 9 units a second.
  if (state_.crash) {
    MoveTowards(state_.lerpPosition - forward * settings.speed * kPushBackSpeed * dt, share);
  } else if (state_.isOn) {
    MoveTowards(state_.lerpPosition + forward * settings.speed * dt, share);
    GetNode().SetLocalEuler({0, kStraight - state_.angleVal, 0});
  }
}

void ParkingPlaneController::MoveTowards(Vec3 target, float share) {
  Node& plane = GetNode();
  plane.SetLocalPosition(Lerp(plane.LocalPosition(), target, share));
  state_.lerpPosition = plane.LocalPosition();
}

// Once the play is over nothing that the plane touches counts: not a second contact of the same step, nor a
// bystander who strays into a plane that has stopped.
void ParkingPlaneController::OnTriggerEnter(Collider& other) {
  if (state_.win) return;
  Node& touched = other.GetNode();
  for (int area = 0; area < std::ssize(kParkAreaTags); ++area) {
    if (touched.tag == kParkAreaTags[area]) Touch(area);
  }
  if (touched.tag == kPersonTag) Lose(true, touched);
  // Obstacles met during the push-back do not count, so a knock against two at once costs one
  // bump. Bumps one to three are forgiven; with the counter at 3, the next contact loses.
  if (touched.tag == kObstacleTag && !state_.crash) {
    if (state_.crashCounter == kForgivenBumps) return Lose(false, touched);
    Bump();
  }
  CheckWinStatus();
}

void ParkingPlaneController::Touch(int area) {
  bool& touched = area == 0 ? state_.p1 : area == 1 ? state_.p2 : state_.p3;
  if (touched) return;
  touched = true;
  areaTouched.Fire(area);
}

void ParkingPlaneController::Bump() {
  state_.crash = true;
  ++state_.crashCounter;
  Helper::Vibrate(VibrationType::Fail);
  bumped.Fire(state_.crashCounter);
  After(kPushBackSeconds, [this] { state_.crash = false; });
}

void ParkingPlaneController::Lose(bool person, Node& touched) {
  // Set before the calls below, and it also keeps `CheckWinStatus`, which runs after a touched
  // person, from adding a win to the loss.
  state_.win = true;
  settings.levelController->EndLevel(false);
  settings.uiCont->WinLossStatus(false);
  if (person) {
    settings.parkMark->GetLoss();
  } else {
    settings.parkMark->GetSad();
  }
  Helper::Vibrate(person ? VibrationType::Fail : VibrationType::Click);
  crashed.Fire(person, touched);
}

void ParkingPlaneController::CheckWinStatus() {
  if (!state_.p1 || !state_.p2 || !state_.p3 || state_.win) return;
  state_.win = true;
  settings.levelController->EndLevel(true);
  settings.uiCont->WinLossStatus(true);
  settings.parkMark->GetWin();
}

}  // namespace kestrow::PlanePark
