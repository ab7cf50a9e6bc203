#pragma once

#include <span>
#include <string>
#include <vector>

#include "minigames/common/arrest/resister_hit_manager.h"

namespace kestrow {

/// On a suspect's model: hands the knife's "Hit" of its animation on to the fight.
class MenEvent final : public Component {
 public:
  Handle<ResisterHitManager> hitManager;

  void Hit();
  /// Makes the animator's "Hit" call `Hit`, once however often it is asked.
  void Relay(Animator& animator);

 private:
  bool relayed_ = false;
};

/// Wraps suspects' models for an arrest scene: each goes into a holder of its own name under this node,
/// beside a pair of handcuffs, and gets an animator, a `MenEvent` for the fight and an empty rig "Rig 1".
class MenAdder final : public Component {
 public:
  /// A copy of an object, as it stands under its parent.
  struct Template {
    std::string name;
    Pose pose;
    NodeTemplate build = [](Node&) {};
  };

  /// What the scene gives the adder once, before the first `AddMen`.
  struct Settings {
    NodeTemplate referenceObj = [](Node&) {};  ///< The holders and the rigs are made from it.
    /// The fight that the men's knives hit; left out, their hits reach no one.
    Handle<ResisterHitManager> hitManager;
    Template KelepceRef{.name = "Handcuffs"};  ///< Set beside each man, in his holder's space.
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  /// Moves `menToAdd` under the adder, each in a holder named like him; each keeps where he stands in the
  /// world.
  void AddMen(std::span<const Handle<Node>> menToAdd) const;
};

}  // namespace kestrow
