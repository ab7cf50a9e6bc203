#pragma once

#include <string>

#include "engine/scene/component.h"
#include "minigames/common/level_item.h"
#include "minigames/common/position_rotation_holder.h"

namespace kestrow {
class Collider;
class MeshRenderer;
}  // namespace kestrow

namespace kestrow::CopPatrol {

/// Something that a suspect carries, guilty or not. It shares its node with its collider.
class ContrabandItemController final : public Component, public ILevelItem {
 public:
  Handle<MeshRenderer> model;
  Handle<Collider> mCollider;
  int itemLocalId = 0;
  PositionRotationHolder toCamPosRot;  ///< Where it is held up, before the camera.
  float moveToCamDuration = 1.5f;

  void OnLevelInit() override;

  std::string GetName() const;
  void SetOutline(bool shown);
  /// Whether the finder can find it.
  void SetContrabandActive(bool findable);
  void ChangeObjectToParent(Node& cam);
  void CloseObject();
};

}  // namespace kestrow::CopPatrol
