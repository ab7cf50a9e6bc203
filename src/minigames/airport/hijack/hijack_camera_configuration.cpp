/*
 * Switches the caller's camera between the whole screen and its part of the split, turns shots on
 * and off, and runs the push-in of the second shot as a routine. The push-in changes the shot's
 * own follow offset, so InitCams stores the starting depth and ResetCams stops the routine before
 * putting it back.
 */
#include "minigames/airport/hijack/hijack_camera_configuration.h"

namespace kestrow::Hijack {
namespace {

/// The officer's share of the split screen is what the caller's leaves above.
const Rect kCallerPart{{0, 0}, {1, 0.56f}};
const Rect kWhole{{0, 0}, {1, 1}};
constexpr float kPushAfter = 1;
constexpr float kPushEvery = 0.02f;
constexpr float kPushStep = 0.01f;
constexpr float kPushTo = -3;

}  // namespace

void HijackCameraConfiguration::InitCams() {
  Settings& s = settings;
  s.cameraBorder->SetActive(false);
  VirtualCamera& plane = *s.vCams[1];
  // Stored on the first call only: by a later one the push-in may already have moved z.
  if (!zOffsetDefault_) zOffsetDefault_ = plane.followOffset.z;
  SplitCamInit(false);
  SetStatusCam(4, false);
  pushIn_.Stop();
  pushIn_ = StartRoutine(PushIn());
}

Routine HijackCameraConfiguration::PushIn() {
  co_await Seconds(kPushAfter);
  // From a z of -5, say, it takes 200 steps of 0.01, whose waits add up to 4 s; a shot already at
  // -3 or nearer doesn't move.
  while (settings.vCams[1]->followOffset.z < kPushTo) {
    settings.vCams[1]->followOffset.z += kPushStep;
    co_await Seconds(kPushEvery);
  }
}

void HijackCameraConfiguration::SplitCamInit(bool on) {
  Settings& s = settings;
  // Turning the split off leaves the border as it is; InitCams and SetStatusCam(3) hide it.
  if (on) s.cameraBorder->SetActive(true);
  s.cam1->viewport = on ? kCallerPart : kWhole;
  s.cam2->GetNode().SetActive(on);
}

void HijackCameraConfiguration::SetStatusCam(int number, bool on) {
  // Shots count from 1 and the array from 0; other numbers are ignored.
  if (number < 1 || number > 4) return;
  settings.director->blendTime = 0;
  settings.vCams[number - 1]->GetNode().SetActive(on);
  if (number == 3) settings.cameraBorder->SetActive(false);
}

void HijackCameraConfiguration::SetSplitCam2Position() {
  settings.cam2->GetNode()
      .SetLocalPosition(settings.lastPositionCam2.position)
      .SetLocalEuler(settings.lastPositionCam2.euler);
}

void HijackCameraConfiguration::ResetCams() {
  Settings& s = settings;
  pushIn_.Stop();
  if (zOffsetDefault_) s.vCams[1]->followOffset.z = *zOffsetDefault_;
  SplitCamInit(false);
  s.cam2->GetNode().SetLocalPosition(s.startPositionCam2.position).SetLocalEuler(s.startPositionCam2.euler);
}

void HijackCameraConfiguration::SetCameraTargetAndLookAt(int number, Node* follow, Node* lookAt) {
  if (number < 1 || number > 4) return;
  VirtualCamera& first = *settings.vCams[0];
  // A null leaves that target as it was.
  if (follow) first.follow = *follow;
  if (lookAt) first.lookAt = *lookAt;
}

void HijackCameraConfiguration::SetV1CameraTargetSelf() {
  settings.vCams[0]->follow = settings.startPositionV1;
  settings.vCams[0]->lookAt = settings.startPositionV1;
}

}  // namespace kestrow::Hijack
