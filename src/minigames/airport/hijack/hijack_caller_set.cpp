/*
 * Stages the caller on the plane: hides all the men and phones, shows the man at the current level
 * index and plays the intro, then moves him to his talking place once it is stopped. AwakeMen
 * comes first, since StopDirector doesn't activate the man itself.
 */
#include "minigames/airport/hijack/hijack_caller_set.h"

#include "minigames/airport/hijack/hijack_game_controller.h"

namespace kestrow::Hijack {

// `at` throws if the list has no entry for the level, and that entry must be set: the null test in
// AwakeMen's loop doesn't cover it.
Animator& HijackCallerSet::Caller() const {
  return *settings.menAnimsPlane.at(HijackGameController::Level());
}

void HijackCallerSet::AwakeMen() {
  for (const Handle<Animator>& man : settings.menAnimsPlane) {
    if (man) man->GetNode().SetActive(false);
  }
  for (const Handle<Node>& phone : settings.mobilePhones) {
    if (phone) phone->SetActive(false);
  }
  Node& caller = Caller().GetNode();
  caller.SetLocalPosition(settings.startPosition.position)
      .SetLocalEuler(settings.startPosition.euler)
      .SetActive(true);
  settings.director->Play();
}

void HijackCallerSet::StopDirector() {
  settings.director->Stop();
  Caller()
      .GetNode()
      .SetLocalPosition(settings.talkPosition.position)
      .SetLocalEuler(settings.talkPosition.euler);
  if (const Handle<Node>& phone = settings.mobilePhones.at(HijackGameController::Level()))
    phone->SetActive(true);
  Caller().CrossFade("Idle", 0.1f);
}

}  // namespace kestrow::Hijack
