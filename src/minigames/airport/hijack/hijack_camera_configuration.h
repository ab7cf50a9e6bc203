#pragma once

#include <array>

#include "engine/animation/virtual_camera.h"
#include "engine/render/camera.h"

namespace kestrow::Hijack {

/// The level's two cameras and four shots. During the call the screen is split: `cam1` shows the caller in
/// the lower 56 % and `cam2` the officer above it, with a border between. Shots 1 to 4 are the caller in the
/// cabin, the flying plane of the intro, the landing, and the arrest on the runway.
class HijackCameraConfiguration final : public Component {
 public:
  struct Settings {
    Handle<Camera> cam1;
    Handle<CameraDirector> director;  ///< Of `cam1`.
    Handle<Camera> cam2;              ///< The officer's, in the upper part of the split.
    Handle<Node> cameraBorder;
    std::array<Handle<VirtualCamera>, 4> vCams;
    Handle<Node> startPositionV1;
    Pose startPositionCam2, lastPositionCam2;
  };
  explicit HijackCameraConfiguration(Settings settings) : settings(std::move(settings)) {}
  Settings settings;

  /// Split off, the landing's shot off, and the intro's slow push-in along the plane started.
  void InitCams();
  void ResetCams();
  void SetStatusCam(int number, bool on);
  void SplitCamInit(bool on);
  void SetSplitCam2Position();
  /// Always the first shot's, whichever number is given, as the call's cameras have it.
  void SetCameraTargetAndLookAt(int number, Node* follow, Node* lookAt);
  void SetV1CameraTargetSelf();

  bool IsSplit() const { return settings.cam2->GetNode().IsActive(); }

 private:
  Routine PushIn();

  std::optional<float> zOffsetDefault_;
  RoutineHandle pushIn_;
};

}  // namespace kestrow::Hijack
