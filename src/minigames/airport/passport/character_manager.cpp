#include "minigames/airport/passport/character_manager.h"

namespace kestrow::Passport {
namespace {

constexpr float kCrossFade = 0.05f;

}  // namespace

void CharacterManager::PlayAnimation(std::string_view name, int index) {
  if (const Handle<Animator>& animator = animations.at(index)) animator->CrossFade(name, kCrossFade);
}

void CharacterManager::SetRigWeight(int index, float weight) {
  if (const Handle<Rig>& rig = rigs.at(index)) rig->weight = weight;
}

void CharacterManager::Reseting() {
  for (const Handle<Figure>& character : characters) {
    if (character) character->GetNode().SetActive(false);
  }
  for (int i = 0; i < std::ssize(rigs); ++i) SetRigWeight(i, 0);
}

}  // namespace kestrow::Passport
