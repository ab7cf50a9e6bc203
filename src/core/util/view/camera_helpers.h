#pragma once

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace MHelper {

/// The main camera as first looked up, until that one is destroyed. Empty when none runs.
Handle<kestrow::Camera> Camera();

/// x and y on the virtual screen, and z the depth in front of the camera.
inline Vec3 GetCanvasPositionOfWorldObject(const kestrow::Camera& cam, Vec3 position) {
  return cam.WorldToScreen(position);
}

/// Takes the element's position as a screen point, and gives x and y of where the main camera's ray
/// through that point meets the element's plane; (0, 0) when it misses.
Vec2 GetWorldPositionOfCanvasElement(const Node& element);

}  // namespace MHelper

/// A billboard: turns its node as the camera is turned, roll included.
class FaceToCam : public Component {
 public:
  bool inDrone = false;  ///< Follows the camera tagged "Drone/Cam" instead of the main one.

 private:
  void OnCreate() override { FindCamera(); }
  void OnLateUpdate() override;
  void FindCamera();

  Handle<Camera> mainCamera_;
};

/// Gives a camera its own spot when the player has chosen a certain character.
class CameraPositionByCharacter : public Component {
 public:
  int targetCharacterId = 0;
  Vec3 cameraPosition;
  bool useLocalPosition = false;

  bool IsActiveForSelectedCharacter() const;
  Vec3 CameraPosition() const { return cameraPosition; }

 private:
  void OnStart() override;
};

}  // namespace kestrow
