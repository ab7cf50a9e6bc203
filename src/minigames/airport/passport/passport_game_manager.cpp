/*
 * Turns the HUD's buttons into calls on the level, the passport and the panels. A release sends
 * the passenger out and calls the next one at once, whereas an arrest only starts a take-down,
 * whose `finished` event then brings the next. Both judge the passenger first, while the level
 * still points at him.
 */
#include "minigames/airport/passport/passport_game_manager.h"

#include "minigames/airport/passport/passport_level_manager.h"
#include "minigames/airport/passport/passport_manager.h"
#include "minigames/airport/passport/passport_ui_manager.h"

namespace kestrow::Passport {

void PassportGameManager::OnStart() {
  settings.takeDowns->finished.Add(*this, [this] {
    // Hidden before the next is sent, as the current passenger is looked up by an index that
    // `SendNewCharacter` moves on.
    settings.levelManager->CloseCurrentCharacter();
    settings.levelManager->SendNewCharacter();
  });
}

void PassportGameManager::OnSuspiciousButtonPressed() {
  LevelSkeleton::ButtonClick();
  // The tutorial passenger to approve blocks Suspicious and Arrest; the suspicious one blocks
  // Release.
  if (settings.levelManager->IsApproveTutorial()) return;
  if (settings.levelManager->IsFirstLevel()) settings.passport->ShowDrawTutorial();
  settings.levelManager->SetPainting(true);
  settings.uiManager->SetSuspiciousPanel(false);
}

void PassportGameManager::Arrest() {
  LevelSkeleton::ButtonClick();
  if (settings.levelManager->IsApproveTutorial()) return;
  settings.levelManager->CheckIsGuilty(true);
  settings.uiManager->CloseUIWhenDecisionEnded();
  PlayTakeDown();
}

void PassportGameManager::Release() {
  LevelSkeleton::ButtonClick();
  if (settings.levelManager->IsSusTutorial()) return;
  settings.levelManager->CheckIsGuilty(false);
  settings.uiManager->CloseUIWhenDecisionEnded();
  settings.levelManager->SendCharacterToExit();
}

// `AnimationOne` (the kick, odd) and `AnimationTwo` (the knee, even) are the take-down kit's moves, and the
// kit moves the saved counter on; the end step follows its `finished`.
void PassportGameManager::PlayTakeDown() {
  settings.takeDowns->PlayNext({.body = settings.levelManager->GetCurrentCharacter().BodyAnimator()});
}

void PassportGameManager::HideDrawTutorial() { settings.passport->HideTutorial(); }

}  // namespace kestrow::Passport
