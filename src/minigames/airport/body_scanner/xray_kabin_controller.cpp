/*
 * Runs a play from opening to end and tallies the decisions made in it. Opening begins the
 * skeleton first, since the stage is picked through it, then hands that stage to the men, who send
 * the first passenger in. Winning and losing both clear the ready flag before they end the level.
 */
#include "minigames/airport/body_scanner/xray_kabin_controller.h"

#include <fmt/core.h>

#include "minigames/airport/body_scanner/xray_kabin_men_manager.h"
#include "minigames/airport/body_scanner/xray_kabin_ui.h"

namespace kestrow::XrayKabin {

void XrayKabinController::OnLevelInit() {
  level_.Begin(kPassengersPerLevel);
  if (settings.airportScenery) settings.airportScenery->SetActive(true);
  for (const Handle<Node>& model : settings.itemModels) model->SetActive(false);
  settings.ui->Reset();
  settings.menManager->Init(SelectedStage());
  isGameReady_ = true;
}

void XrayKabinController::OnLevelClose() {
  if (settings.airportScenery) settings.airportScenery->SetActive(false);
  level_.Close();
}

bool XrayKabinController::SelectedResisterPattern() const {
  return settings.resisterPatterns[level_.VariantIndexAmong(kResisterPatterns)];
}

const Item& XrayKabinController::GetItem(FindItem kind) const {
  const auto item = std::ranges::find(settings.itemSet, kind, &Item::itemType);
  // `IndexOf` subtracts the list's start from the returned reference, so a missing kind has to
  // throw here.
  if (item == settings.itemSet.end())
    throw std::out_of_range(fmt::format("no item of kind {}", static_cast<int>(kind)));
  return *item;
}

void XrayKabinController::Decide(bool right) {
  // Tallied before `decided` fires: the step markers colour step `Decided() - 1`, so the first
  // decision must already count as 1 to reach step 0.
  level_.Tally(right);
  LevelSkeleton::Radio(right);
  decided.Fire(right);
}

void XrayKabinController::Win(float showDelay) {
  isGameReady_ = false;
  level_.End(true, {.showDelay = showDelay});
}

void XrayKabinController::Lose() {
  isGameReady_ = false;
  level_.End(false);
}

}  // namespace kestrow::XrayKabin
