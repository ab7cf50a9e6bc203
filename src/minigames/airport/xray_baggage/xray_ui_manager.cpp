/*
 * Routes the player's verdict to the game's rules and shows the state of play. Both buttons go
 * through Decide, which puts the ad gate between the tap and the rules.
 */
#include "minigames/airport/xray_baggage/xray_ui_manager.h"

#include "core/localization/localizator.h"
#include "minigames/airport/xray_baggage/xray_game_manager.h"

namespace kestrow::XrayBaggage {

void XrayUIManager::Reseting() {
  adGate_.Reset();
  settings.arrestPanel->SetActive(false);
  settings.dailyQuataPanel->SetActive(false);
}

void XrayUIManager::ArrestButtonEvent() { Decide(&XrayBaggageGameManager::OnArrestPressed); }

void XrayUIManager::LetGoButtonEvent() { Decide(&XrayBaggageGameManager::OnLetGoPressed); }

void XrayUIManager::Decide(void (XrayBaggageGameManager::*decision)()) {
  // The handle is copied and tested when the call runs, since an ad can come first and the game
  // may be gone by then.
  const auto decide = [game = settings.gameManager, decision] {
    if (game) ((*game).*decision)();
  };
  // A second tap before the ad has opened would judge the same passenger again.
  adGate_.Decide(decide, [this] { SetActiveArrestCanvas(false); });
}

void XrayUIManager::SetObjectNames(int index) {
  if (index < 0 || index >= std::ssize(settings.pictures)) return;
  std::string names;
  for (const int id : settings.pictures[index].contents)
    names += (names.empty() ? "" : "<br>") + Localizator::Localize(id);
  settings.objectsName->SetText(names);
}

void XrayUIManager::UpdateRoadMap(int step) {
  // Steps 0 to 2 move the marker; a step of 3 is ignored, which leaves marker 2 lit.
  if (step < kPassengersPerLevel) settings.quataImages->SetCurrent(step);
}

}  // namespace kestrow::XrayBaggage
