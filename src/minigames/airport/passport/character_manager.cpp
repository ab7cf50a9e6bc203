/*
 * Plays clips on the pooled passengers and weights their arms, by character index. An index
 * outside the pool throws from `at`, while an entry left empty for this level is passed over by
 * the handle checks.
 */
#include "minigames/airport/passport/character_manager.h"

namespace kestrow::Passport {
namespace {

constexpr float kCrossFade = 0.05f;

}  // namespace

void CharacterManager::PlayAnimation(std::string_view name, int index) {
  if (const Handle<Animator>& animator = settings.passengers.at(index).animation)
    animator->CrossFade(name, kCrossFade);
}

void CharacterManager::SetRigWeight(int index, float weight) {
  if (const Handle<Rig>& rig = settings.passengers.at(index).rig) rig->weight = weight;
}

void CharacterManager::Reseting() {
  for (const PassengerParts& passenger : settings.passengers) {
    if (passenger.character) passenger.character->GetNode().SetActive(false);
    if (passenger.rig) passenger.rig->weight = 0;
  }
}

}  // namespace kestrow::Passport
