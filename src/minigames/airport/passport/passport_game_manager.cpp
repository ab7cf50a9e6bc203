#include "minigames/airport/passport/passport_game_manager.h"

#include "minigames/airport/passport/passport_level_manager.h"
#include "minigames/airport/passport/passport_manager.h"
#include "minigames/airport/passport/passport_ui_manager.h"

namespace kestrow::Passport {

void PassportGameManager::OnStart() {
  takeDowns->finished.Add(*this, [this] {
    levelManager->CloseCurrentCharacter();
    levelManager->SendNewCharacter();
  });
}

void PassportGameManager::OnSuspiciousButtonPressed() {
  LevelSkeleton::ButtonClick();
  if (levelManager->IsApproveTutorial()) return;
  if (levelManager->IsFirstLevel()) passport->ShowDrawTutorial();
  levelManager->SetPainting(true);
  uiManager->SetSuspiciousPanel(false);
}

void PassportGameManager::Arrest() {
  LevelSkeleton::ButtonClick();
  if (levelManager->IsApproveTutorial()) return;
  levelManager->CheckIsGuilty(true);
  uiManager->CloseUIWhenDecisionEnded();
  PlayTakeDown();
}

void PassportGameManager::Release() {
  LevelSkeleton::ButtonClick();
  if (levelManager->IsSusTutorial()) return;
  levelManager->CheckIsGuilty(false);
  uiManager->CloseUIWhenDecisionEnded();
  levelManager->SendCharacterToExit();
}

// `AnimationOne` (the kick, odd) and `AnimationTwo` (the knee, even) are the take-down kit's moves, and the
// kit moves the saved counter on; the end step follows its `finished`.
void PassportGameManager::PlayTakeDown() {
  takeDowns->PlayNext({.body = levelManager->GetCurrentCharacter().BodyAnimator()});
}

void PassportGameManager::HideDrawTutorial() { passport->HideTutorial(); }

}  // namespace kestrow::Passport
