#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/util/motion/position_rotation_values.h"
#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "minigames/common/level_item.h"
#include "minigames/common/take_down_moves.h"
#include "shell/needs/wanted_posters.h"

namespace kestrow::CarPlateCheck {

class CarPlateSearchManager;

/// A driver's body, hidden until its driver's talk. At the talk it sits in the stopped car, looks at the
/// camera (its rig's aim) and talks on the animator's layer 1; at an arrest it steps out of the car and
/// takes the capture officer's move.
class CarPlateSelectableNpc final : public Component, public ILevelItem {
 public:
  struct Settings {
    float arrestPos = 6.25f;     ///< World x of the arrest spot, which the body stands two forward of.
    Handle<Node> handCuffs;      ///< On the body, hidden until the arrest.
    Handle<Animator> mAnimator;  ///< "Idle", a silent first state on layer 1, "A_L_Talk" there, and the
                                 ///< capture officer's move names.
    Handle<Rig> mRig;            ///< Its first child holds the head's aim.
    Handle<CarPlateSearchManager> searchManager;     ///< Picks the capture officer's move, and brings him.
    std::optional<WantedPersonEnum> wantedPersonID;  ///< On the wanted board; none for most drivers.
  };
  static constexpr const char* kQuietLayer = "Quiet";
  static constexpr const char* kTalkState = "A_L_Talk";

  explicit CarPlateSelectableNpc(Settings given) : settings(std::move(given)) {}
  Settings settings;

  void OnLevelInit() override;
  void OnLevelReset() override;
  /// Shown at the talk, with a random line's sound, idle and talking.
  void OnNPCSelected();
  void SetRigLayer(bool on);
  /// Once the capture officer has come to the car: out of it, turned to the road, beside him, and the move
  /// that he plays with it, whose name it returns.
  std::string PlayArrest();
  bool IsWanted() const { return settings.wantedPersonID.has_value(); }

 private:
  void StepOut(Vec3 at, TakeDownMove move);

  Handle<Node> mParent;
  PositionRotationValues startPosRot;  ///< Local.
  bool rigPrepared_ = false;
};

/// Where a blow of the capture officer's move lands: the animation's step event.
class FightCharAnimEvent final : public Component {
 public:
  /// A random punch and a medium buzz.
  void OnStepAnimationEvent();
};

/// Hands the level's start and reset on to every driver's body.
class CarPlateSelectableNpcsManager final : public Component, public ILevelItem {
 public:
  std::vector<Handle<CarPlateSelectableNpc>> selectableNpcs;

  void OnLevelInit() override;
  void OnLevelReset() override;
};

}  // namespace kestrow::CarPlateCheck
