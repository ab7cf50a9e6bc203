#pragma once

#include <string>
#include <utility>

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
  /// What the scene gives an item once it has made its model and collider, which it owns; none of it changes
  /// as the level runs. All required.
  struct Settings {
    Handle<MeshRenderer> model;  ///< Outlined while the lens rests on it.
    Handle<Collider> mCollider;  ///< What the lens finds; on this node.
    int itemLocalId = 0;         ///< The text id of its name.
    /// Where it is held up, in the camera's space: world units and Euler degrees.
    PositionRotationHolder toCamPosRot;
    float moveToCamDuration = 1.5f;  ///< Seconds.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void OnLevelInit() override;

  std::string GetName() const;
  void SetOutline(bool shown);
  /// Whether the finder can find it.
  void SetContrabandActive(bool findable);
  void ChangeObjectToParent(Node& cam);
  void CloseObject();
};

}  // namespace kestrow::CopPatrol
