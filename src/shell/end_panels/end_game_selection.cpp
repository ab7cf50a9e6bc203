/*
 * Turns a press on the chase offer into the level that follows. SetEndGame dresses the buttons and
 * opens the panel; each way out then writes ChaseLevelIndex before it sets the catch level data
 * and closes the panel. The paid way first waits for its ad, and an unfinished ad leaves the panel
 * open for another choice.
 */
#include "shell/end_panels/end_game_selection.h"

#include "core/localization/localized_text.h"
#include "core/persistence/data_model.h"
#include "engine/ui/image.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/ad_context.h"
#include "shell/flow/level.h"
#include "shell/flow/level_manager.h"
#include "shell/flow/transition.h"
#include "shell/toasts/in_game_noti_manager.h"

namespace kestrow {
namespace {

/// Of the catch table. That one scene plays either chase, by `DataModel::ChaseLevelIndex`.
constexpr int kChaseSlot = 2;
constexpr int kNoChase = -1, kCarChase = 0, kTankChase = 1;

}  // namespace

void EndGameSelection::SetEndGame(bool isRun) {
  isRunning_ = isRun;
  for (const Choice& choice : buttons) {
    // Compared by address, so only the first button gets the on-foot look. With `isRun` false it
    // gets back its own label and sprite.
    const bool onFoot = isRun && &choice == &buttons.front();
    BindText(*choice.text, onFoot ? runLocalID : choice.localID);
    choice.image->sprite = onFoot ? runSprite() : choice.sprite;
  }
  panel->SetActive(true);
}

void EndGameSelection::GetEndGameButtonEVENT(int index) {
  // Drops presses while an ad is pending, so that the free chase cannot start before the ad's
  // answer arrives.
  if (awaitingAd_) return;
  if (index == 0 && isRunning_) {
    ContinueOnFoot();
  } else if (index == 0) {
    StartChase(kCarChase, false);
  } else if (index == 1) {
    OfferTank();
  }
}

void EndGameSelection::CloseEndGameSelectionPanel() { panel->SetActive(false); }

void EndGameSelection::ContinueOnFoot() {
  DataModel::ChaseLevelIndex = kNoChase;
  LevelManager::instance->GetCurrentLevel()->Require<IFootChase>().OnLevelContinue();
  LevelManager::instance->SetCatchLevelData(0, false);
  CloseEndGameSelectionPanel();
}

void EndGameSelection::OfferTank() {
  DataModel::EnteredChaseLevel = true;
  awaitingAd_ = true;
  report::AdContext(report::AdReason::GetTank);
  // The answer comes later, when this component may be gone, hence the handle and its test.
  AdManager::ShowRewarded([self = Handle(this)](const RewardedResponse& response) {
    if (self) self->OnTankAnswered(response);
  });
}

void EndGameSelection::OnTankAnswered(const RewardedResponse& response) {
  awaitingAd_ = false;
  if (response.isRewardedCompleted) {
    StartChase(kTankChase, true);
  } else {
    ShowToast(kTextToolAdFailed);
  }
}

void EndGameSelection::StartChase(int chaseLevelIndex, bool unloadWithLoad) {
  DataModel::ChaseLevelIndex = chaseLevelIndex;
  // The free chase unloads the old level here. The paid one leaves it loaded and passes true to
  // SetCatchLevelData instead.
  if (!unloadWithLoad) LevelManager::instance->UnloadLevel();
  LevelManager::instance->SetCatchLevelData(kChaseSlot, unloadWithLoad);
  Transition::Instance()->Show(Transition::LoadType::Catch);
  CloseEndGameSelectionPanel();
}

}  // namespace kestrow
