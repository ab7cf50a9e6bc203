#include "minigames/airport/passport/passport_ui_manager.h"

#include "core/localization/localizator.h"
#include "minigames/airport/passport/passport_game_manager.h"
#include "minigames/airport/passport/passport_level_manager.h"
#include "minigames/common/level_hud.h"

namespace kestrow::Passport {

void PassportUIManager::ArrestButtonClicked(bool isArrest) {
  if (isArrest) return gameManager->Arrest();
  gameManager->Release();
}

void PassportUIManager::Tint(int button, const kit::Tone& tone) { buttons.at(button)->style.tone = tone; }

void PassportUIManager::SetSuspiciousPanel(bool shown) {
  suspiciousPanel->SetActive(shown);
  buttonTexts[0]->SetText(Localizator::Localize(kTextSuspicious));
  buttonTexts[1]->SetText(Localizator::Localize(kTextApprove));
  Tint(0, badButton);
  Tint(1, goodButton);
  for (const Handle<Node>& pointer : tutorials) pointer->SetActive(false);
  Tint(2, levelManager->IsSusTutorial() ? inactive : goodButton);
}

void PassportUIManager::SetArrestPanel(bool shown) {
  arrestPanel->SetActive(shown);
  buttonTexts[2]->SetText(Localizator::Localize(kTextArrest));
  buttonTexts[3]->SetText(Localizator::Localize(kTextLetGo));
}

void PassportUIManager::ShowButtonTutorial(int index) {
  Tint(index, inactive);
  tutorials.at(index)->SetActive(true);
}

void PassportUIManager::CloseUIWhenDecisionEnded() {
  arrestPanel->SetActive(false);
  passport->SetActive(false);
  talkBubble->SetActive(false);
  suspiciousPanel->SetActive(false);
}

void PassportUIManager::Reseting() {
  SetSuspiciousPanel(false);
  SetArrestPanel(false);
}

}  // namespace kestrow::Passport
