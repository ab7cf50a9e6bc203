#pragma once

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

  NodeTemplate referenceObj = [](Node&) {};  ///< The holders and the rigs are made from it.
  Handle<ResisterHitManager> hitManager;
  Template KelepceRef{.name = "Handcuffs"};
  std::vector<Handle<Node>> menToAdd;

  /// Each man keeps where he stands in the world.
  void AddMen() const;
};

}  // namespace kestrow
