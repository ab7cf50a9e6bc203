/*
 * Shakes a camera by adding a fading swing to its rotation late in each frame, through a component
 * that removes itself when the time is up.
 */
#include "art/effects/camera_shake.h"

#include "engine/frame/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

/// Added at the shake and removed after it, so that its late hook follows those that aim the camera.
class CameraShake final : public Component {
 public:
  void Begin(float degrees, float seconds) {
    // A weaker shake never cuts short what is left of a stronger one.
    if (degrees < Strength()) return;
    degrees_ = degrees;
    left_ = seconds_ = seconds;
  }

 private:
  float Strength() const { return degrees_ * InverseLerp(0, seconds_, left_); }

  void OnLateUpdate() override {
    Node& node = GetNode();
    // A rotation other than the one last written means that something has aimed the camera anew.
    // Otherwise the old aim is kept, so swings do not pile up.
    if (node.LocalRotation() != written_) aim_ = node.LocalRotation();
    left_ -= Time::UnscaledDelta();
    const float t = seconds_ - left_;
    const Vec3 swing{std::cos(t * 67), 0.7f * std::sin(t * 53), 0.6f * std::sin(t * 41)};
    written_ = node.SetLocalRotation(aim_ * FromEuler(swing * Strength())).LocalRotation();
    if (left_ <= 0) RemoveNow();
  }

  float degrees_ = 0, seconds_ = 0, left_ = 0;
  Quat aim_;
  std::optional<Quat> written_;
};

}  // namespace

void ShakeCamera(Camera& camera, float degrees, float seconds) {
  camera.GetNode().GetOrAdd<CameraShake>().Begin(degrees, seconds);
}

}  // namespace kestrow
