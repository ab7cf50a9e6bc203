#pragma once

#include <vector>

#include "core/util/motion/position_rotation_values.h"
#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/common/level_item.h"

namespace kestrow::CarCops {

class CarCopsCarController;

/// A thing in the trunk. Once the trunk is open a tap takes it out: it hops to one side of the car or the
/// other, and hides as it lands.
class CarCopsBaggageItem final : public Component, public ILevelItem, public MouseListener {
 public:
  struct Settings {
    std::vector<Handle<MeshRenderer>> myOutlines;  ///< Outlined while it waits to be tapped.
    float jumpPower = 1;                           ///< Height of the hop.
    float jumpDuration = 0.6f;                     ///< Seconds of the hop.
    Vec3 movePosLeft, movePosRight;                ///< Where it may land, in its parent's space.
    Handle<Collider> myCollider;                   ///< Its own when unset.
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;
  Handle<CarCopsCarController> carController;

  void OnLevelInit() override;
  void OnLevelReset() override;
  /// As the trunk opens: it can be tapped, unless it has been.
  void OnOpenBaggage();
  bool IsItemChecked() const { return isItemChecked; }
  bool IsTappable() const { return Own().IsEnabled() && !isItemChecked; }

 private:
  void OnMouseDown() override;
  Collider& Own() const { return settings.myCollider ? *settings.myCollider : GetNode().Require<Collider>(); }
  void SetOutlines(bool on);

  PositionRotationValues startPosRot;  ///< Local.
  bool isItemChecked = false;
};

}  // namespace kestrow::CarCops
