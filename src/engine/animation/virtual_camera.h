#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace kestrow {

/// A place from which the scene could be seen; a CameraDirector takes the real camera there. Its node's pose
/// is the shot, as far as `follow` and `lookAt` do not move it.
class VirtualCamera final : public Component {
 public:
  /// The running one with the highest is live; among equals, the one activated last.
  int priority = 10;

  Handle<Node> follow;
  Vec3 followOffset;
  /// Measures the offset in the axes of `follow`, not the world's, and without a `lookAt` faces as it does.
  bool turnsWithTarget = false;
  /// Seconds in which it makes up two thirds of its lag behind `follow`; 0 is rigid.
  float damping = 0;

  Handle<Node> lookAt;
  Vec3 lookOffset;  ///< From `lookAt`, in the world's axes.

  std::optional<float> fieldOfView;  ///< Degrees; without it, the camera's own.

 private:
  friend class CameraDirector;

  void OnEnable() override;
  void OnDisable() override;
  /// Moves its node, once a frame however many directors ask.
  void Track();

  std::optional<std::int64_t> trackedFrame_;
};

/// Drives the Camera on its node to the live virtual camera of its scene, in the late hooks. The first shot
/// is a cut and later ones are blended. With none running it leaves the camera alone.
class CameraDirector final : public Component {
 public:
  float blendTime = 1;  ///< Seconds; 0 cuts.

  VirtualCamera* Live() const;

 private:
  struct Shot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 0;
  };

  void OnLateUpdate() override;
  void OnDisable() override { shown_.reset(); }
  void SwitchTo(VirtualCamera& next);
  Shot ShotOf(VirtualCamera& camera) const;
  Shot Blend(const Shot& to);

  float ownFieldOfView_ = 0;
  float writtenFieldOfView_ = 0;
  std::optional<Shot> shown_;
  Handle<VirtualCamera> live_;
  Handle<VirtualCamera> outgoing_;
  Shot from_;
  float blendLeft_ = 0;
  float blendLength_ = 0;
};

}  // namespace kestrow
