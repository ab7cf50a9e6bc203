#pragma once

#include <vector>

#include "art/people/figure.h"
#include "core/util/scene/resetable.h"
#include "engine/animation/constraints.h"

namespace kestrow::Passport {

/// One passenger as the cast makes him, all below his figure's node.
struct PassengerParts {
  Handle<Figure> character;
  Handle<Animator> animation;  ///< His body's.
  Handle<Node> rigTarget;      ///< The right hand's target, in the passenger's space.
  Handle<Rig> rig;             ///< The arm's constraints, weighted only while he hands his passport over.
};

/// What the cast gives the pool, once, when it has made the passengers of the level in play.
struct CharacterSettings {
  /// By the records' character index, one for each of the records' characters: those that the level in play
  /// does not send are left empty.
  std::vector<PassengerParts> passengers;
};

/// The pool of passengers, by the records' character index.
class CharacterManager final : public Component, public IResetable {
 public:
  void Configure(CharacterSettings given) { settings = std::move(given); }
  CharacterSettings settings;

  Figure& GetCharacter(int id) const { return *settings.passengers.at(id).character; }
  Node& GetRigTargets(int index) const { return *settings.passengers.at(index).rigTarget; }
  void PlayAnimation(std::string_view name, int index);
  void SetRigWeight(int index, float weight);

  /// Hides every passenger and lets go of every arm.
  void Reseting() override;
};

}  // namespace kestrow::Passport
