/*
 * Carries out what the controls of the older cheat window ask for. The handlers take no arguments:
 * they read their control through its handle, so the view must have stored that handle before the
 * first event. Saved values and levels go on to `CheatActions`, while the other tools write to
 * `DataModel` or call a manager directly. A bool result travels back to the view, which shows it
 * on the control.
 */
#include "debug/cheat/cheat_panel.h"

#include "core/persistence/data_model.h"
#include "core/util/text/text_helpers.h"
#include "debug/cheat/cheat_actions.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "liveops/boosts/boost_manager.h"
#include "services/ads/ad_manager.h"

namespace kestrow::cheat {
namespace {

// No range is checked here. Pressing the button beside an untouched gold box therefore calls
// `SetGold(0)`.
int NumberIn(const Handle<InputField>& input) { return Helper::ParseInteger(input->Value()).value_or(0); }

// Without a boost manager the press does nothing.
void StartBoost(BoostType type) {
  if (const auto boosts = BoostManager::Instance()) boosts->StartBoost(type);
}

}  // namespace

// Not at creation: remote configuration sets the flag later, and the switch would then read backwards.
void CheatPanel::OnShow() { IsAfterEndGameAdActive->SetValueSilently(DataModel::IsAfterEndGameAdActive); }

// ---- Saved values

void CheatPanel::OnDiamondCountChanged() { actions->SetDiamonds(NumberIn(diaInput)); }

void CheatPanel::OnGoldCountChanged() { actions->SetGold(NumberIn(goldInput)); }

void CheatPanel::OnTicketCountChanged() { CheatActions::SetTickets(NumberIn(ticketInput)); }

bool CheatPanel::OnLevelIndexChanged() { return actions->SetLevel(NumberIn(levelIndexInput)); }

void CheatPanel::OnCrimeIndexChanged() {
  CheatActions::SetCrimeLevel(NumberIn(crimeIndexInput), "OnCrimeIndexChanged");
}

bool CheatPanel::OnRankIndexChanged() { return actions->SetRank(NumberIn(rankIndexInput)); }

bool CheatPanel::OnCharSkinIndexChanged() {
  return CheatActions::Select(InventoryEnums::kCharacters, NumberIn(CharSkinIndexInput));
}

bool CheatPanel::OnDogSkinChanged() {
  return CheatActions::Select(InventoryEnums::kDogs, NumberIn(DogSkinIndexInput));
}

bool CheatPanel::OnCarSkinIndexChanged() {
  return CheatActions::Select(InventoryEnums::kCars, NumberIn(CarSkinIndexInput));
}

// ---- Levels

bool CheatPanel::LevelLoop() {
  const int option = levelDropDown->Value();
  // Option 0 is "none", so the level types sit one place too high: option 3, "border_check", is
  // level type 2.
  if (option > 0) return actions->LoopLevel(option - 1);
  actions->StopLooping();
  return true;
}

// The canvas stays up during levels, so the panel has to be hidden or it would cover the level
// just started.
void CheatPanel::PlayButtonPressed() {
  CheatActions::StartLevel();
  panel->SetActive(false);
}

// ---- Tools

void CheatPanel::OnOpenConsoleChanged() { ingamedebug->SetActive(inGameDebugToogle->Value()); }

// Flips the flag without reading the switch, so the two agree only if they did before the press.
// `OnShow` sees to that, and sets the switch silently because a change event would end up here and
// flip the flag.
void CheatPanel::OnIsAfterEndGameAdActiveToogleChanged() {
  DataModel::IsAfterEndGameAdActive = !DataModel::IsAfterEndGameAdActive;
}

// Any count other than 0 goes to 0 first: 3 becomes 0, and the next press makes it 1.
void CheatPanel::OnInLevelAdsCountChanged() { DataModel::InLevelAds = DataModel::InLevelAds == 0 ? 1 : 0; }

void CheatPanel::OnSection1LevelCountChanged() {
  DataModel::Section1LevelCount = static_cast<float>(NumberIn(Section1LevelCount));
}

void CheatPanel::OnCoinBoostCheatClick() { StartBoost(BoostType::Coin); }

void CheatPanel::OnExpBoostCheatClick() { StartBoost(BoostType::Exp); }

void CheatPanel::OnShowMaxDebugger() { AdManager::ShowMediationDebugger(); }

void CheatPanel::ClearPlayerPrefs() { CheatActions::WipeAndQuit(); }

}  // namespace kestrow::cheat
