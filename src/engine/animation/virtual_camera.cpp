#include "engine/animation/virtual_camera.h"

#include "engine/animation/animation_system.h"
#include "engine/frame/time.h"
#include "engine/render/camera.h"

namespace kestrow {

void VirtualCamera::OnEnable() { AnimationSystem::Current().virtualCameras.Join(*this); }

void VirtualCamera::OnDisable() { AnimationSystem::Current().virtualCameras.Leave(*this); }

void VirtualCamera::Track() {
  if (trackedFrame_ == Time::Frame()) return;
  // One that has not been in use has no lag to make up.
  const bool lags = damping > 0 && trackedFrame_ == Time::Frame() - 1;
  trackedFrame_ = Time::Frame();
  Node& node = GetNode();
  if (follow) {
    const float share = lags ? 1 - std::exp(-Time::Delta() / damping) : 1;
    const Quat axes = turnsWithTarget ? follow->Rotation() : Quat();
    node.SetPosition(Lerp(node.Position(), follow->Position() + axes * followOffset, share));
    if (turnsWithTarget && !lookAt) node.SetRotation(Slerp(node.Rotation(), axes, share));
  }
  if (lookAt) node.LookAt(lookAt->Position() + lookOffset);
}

VirtualCamera* CameraDirector::Live() const {
  VirtualCamera* live = nullptr;
  for (VirtualCamera* camera : AnimationSystem::Current().virtualCameras.Members()) {
    if (&camera->GetNode().GetScene() != &GetNode().GetScene()) continue;
    if (!live || camera->priority >= live->priority) live = camera;
  }
  return live;
}

void CameraDirector::OnLateUpdate() {
  VirtualCamera* live = Live();
  if (!live) return shown_.reset();
  Camera& camera = GetNode().Require<Camera>();
  // A value that the director did not write is the camera's own, so it can still be tweened.
  if (camera.fieldOfView != writtenFieldOfView_) ownFieldOfView_ = camera.fieldOfView;
  if (!shown_ || live != live_.Get()) SwitchTo(*live);

  shown_ = Blend(ShotOf(*live));
  GetNode().SetPosition(shown_->position).SetRotation(shown_->rotation);
  camera.fieldOfView = writtenFieldOfView_ = shown_->fieldOfView;
}

// The outgoing camera goes on tracking through the blend. A blend that is interrupted starts from the
// picture.
void CameraDirector::SwitchTo(VirtualCamera& next) {
  outgoing_ = blendLeft_ > 0 ? nullptr : live_;
  live_ = next;
  from_ = shown_.value_or(Shot());
  blendLeft_ = blendLength_ = shown_ ? blendTime : 0;
}

CameraDirector::Shot CameraDirector::ShotOf(VirtualCamera& camera) const {
  camera.Track();
  return {camera.GetNode().Position(), camera.GetNode().Rotation(),
          camera.fieldOfView.value_or(ownFieldOfView_)};
}

CameraDirector::Shot CameraDirector::Blend(const Shot& to) {
  blendLeft_ -= Time::Delta();
  if (blendLeft_ <= 0) return to;
  if (outgoing_) from_ = ShotOf(*outgoing_);
  const float t = SmoothStep(blendLength_, 0, blendLeft_);
  // Angle by angle, since the shortest turn between two downward views tilts the horizon on the way.
  const Vec3 a = ToEuler(from_.rotation), b = ToEuler(to.rotation);
  return {Lerp(from_.position, to.position, t),
          FromEuler({LerpAngle(a.x, b.x, t), LerpAngle(a.y, b.y, t), LerpAngle(a.z, b.z, t)}),
          Lerp(from_.fieldOfView, to.fieldOfView, t)};
}

}  // namespace kestrow
