#pragma once

#include <vector>

#include "art/people/figure.h"
#include "core/util/scene/resetable.h"
#include "engine/animation/constraints.h"

namespace kestrow::Passport {

/// The pool of passengers, by the records' character index. Only those that the level in play sends are
/// made; the others stay empty.
class CharacterManager final : public Component, public IResetable {
 public:
  std::vector<Handle<Figure>> characters;
  std::vector<Handle<Animator>> animations;
  std::vector<Handle<Node>> rigTargets;  ///< The right hand's target, in the passenger's space.
  std::vector<Handle<Rig>> rigs;         ///< The arm's layer of constraints.

  Figure& GetCharacter(int id) const { return *characters.at(id); }
  Node& GetRigTargets(int index) const { return *rigTargets.at(index); }
  void PlayAnimation(std::string_view name, int index);
  void SetRigWeight(int index, float weight);

  /// Hides every passenger and lets go of every arm.
  void Reseting() override;
};

}  // namespace kestrow::Passport
