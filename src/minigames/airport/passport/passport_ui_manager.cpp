/*
 * Passes the desk's decisions to the game manager and switches the two button panels. Everything
 * runs through `settings`, so Configure must come before any other call.
 */
#include "minigames/airport/passport/passport_ui_manager.h"

#include "core/localization/localizator.h"
#include "minigames/airport/passport/passport_game_manager.h"
#include "minigames/airport/passport/passport_level_manager.h"
#include "minigames/common/level_hud.h"

namespace kestrow::Passport {

void PassportUIManager::ArrestButtonClicked(bool isArrest) {
  if (isArrest) return settings.gameManager->Arrest();
  settings.gameManager->Release();
}

void PassportUIManager::Tint(int button, const kit::Tone& tone) {
  settings.buttons.at(button)->style.tone = tone;
}

void PassportUIManager::SetSuspiciousPanel(bool shown) {
  settings.suspiciousPanel->SetActive(shown);
  settings.buttonTexts[0]->SetText(Localizator::Localize(kTextSuspicious));
  settings.buttonTexts[1]->SetText(Localizator::Localize(kTextApprove));
  Tint(0, settings.badButton);
  Tint(1, settings.goodButton);
  // Pointers and tints are reset even when the panel is being hidden, so ShowButtonTutorial has to
  // come after this call to last.
  for (const Handle<Node>& pointer : settings.tutorials) pointer->SetActive(false);
  // Release sits on the other panel but gets its colour here; SetArrestPanel leaves it as it is.
  Tint(2, settings.levelManager->IsSusTutorial() ? settings.inactive : settings.goodButton);
}

void PassportUIManager::SetArrestPanel(bool shown) {
  settings.arrestPanel->SetActive(shown);
  settings.buttonTexts[2]->SetText(Localizator::Localize(kTextArrest));
  // Text 3 labels the plate at `buttons[2]`, as Arrest has no plate in that array.
  settings.buttonTexts[3]->SetText(Localizator::Localize(kTextLetGo));
}

void PassportUIManager::ShowButtonTutorial(int index) {
  // Takes 0 or 1: index 2 has a plate but no pointer, so `at` would throw.
  Tint(index, settings.inactive);
  settings.tutorials.at(index)->SetActive(true);
}

void PassportUIManager::CloseUIWhenDecisionEnded() {
  settings.arrestPanel->SetActive(false);
  settings.passport->SetActive(false);
  settings.talkBubble->SetActive(false);
  settings.suspiciousPanel->SetActive(false);
}

void PassportUIManager::Reseting() {
  SetSuspiciousPanel(false);
  SetArrestPanel(false);
}

}  // namespace kestrow::Passport
