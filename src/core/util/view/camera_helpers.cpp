/*
 * Finds cameras and uses them to place or turn nodes. The shared lookup keeps one handle for all
 * its callers, while each billboard keeps its own and looks again once that camera is gone or no
 * longer running.
 */
#include "core/util/view/camera_helpers.h"

#include "core/persistence/data_model.h"
#include "engine/scene/scenes.h"

namespace kestrow {

Handle<Camera> MHelper::Camera() {
  static Handle<kestrow::Camera> camera;
  if (!camera) camera = kestrow::Camera::Main();
  return camera;
}

Vec2 MHelper::GetWorldPositionOfCanvasElement(const Node& element) {
  const Ray ray = Camera()->ScreenRay(element.Position());
  const float approach = Dot(ray.direction, element.Forward());
  // A ray parallel to the plane never meets it, and would make the division below one by zero.
  if (Approximately(approach, 0)) return {};
  // For a plane at z = 10 facing along +z and a ray from z = 0 along +z, this is 10 / 1 = 10. A
  // plane behind the ray's origin gives a negative distance.
  const float distance = Dot(element.Position() - ray.origin, element.Forward()) / approach;
  return distance < 0 ? Vec2() : Vec2(ray.At(distance));
}

// When no node carries the tag, the handle stays as it was.
void FaceToCam::FindCamera() {
  if (!inDrone) {
    mainCamera_ = Camera::Main();
  } else if (const Node* drone = Scenes::FindTagged("Drone/Cam")) {
    mainCamera_ = drone->Get<Camera>();
  }
}

void FaceToCam::OnLateUpdate() {
  // The level's own camera may have woken after this did, and taken over from the one that was found.
  if (!mainCamera_ || !mainCamera_->IsRunning()) FindCamera();
  if (mainCamera_) GetNode().SetRotation(mainCamera_->GetNode().Rotation());
}

bool CameraPositionByCharacter::IsActiveForSelectedCharacter() const {
  return IsRunning() && DataModel::SelectedCharacter == targetCharacterId;
}

void CameraPositionByCharacter::OnStart() {
  if (!IsActiveForSelectedCharacter()) return;
  useLocalPosition ? GetNode().SetLocalPosition(cameraPosition) : GetNode().SetPosition(cameraPosition);
}

}  // namespace kestrow
