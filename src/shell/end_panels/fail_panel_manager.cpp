/*
 * Runs the panel shown after a lost level, from its opening to the return home or the replay. Show
 * or ShowOperation arms the buttons through Open, and the first press disarms both and gives the
 * level its answer. Continue settles the level and the rank, shows an ad and goes home; Replay
 * needs a completed ad. Both ways end in HideFailScreen, whose transition resets the panel's state
 * at its midpoint.
 */
#include "shell/end_panels/fail_panel_manager.h"

#include "core/events/quor_bus.h"
#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/ad_context.h"
#include "shell/flow/level_manager.h"
#include "shell/flow/transition.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/main_page_manager.h"
#include "shell/needs/race.h"
#include "shell/needs/ranks.h"
#include "shell/roadmap/roadmap_view.h"
#include "shell/toasts/in_game_noti_manager.h"

namespace kestrow {
namespace {

/// The transition hides the menu as it ends, which is within this time.
constexpr float kAnnounceAgainSeconds = 0.55f;

void ShowRank(const RankLook& rank, Image& icon, Label& name) {
  icon.sprite = rank.icon;
  name.SetText(Localizator::Localize(rank.localID));
}

}  // namespace

void FailPanelManager::SetNewspaper(FailNewsTitle title, const std::string& specialTitle) {
  // A kind without headlines yields an empty string, which SetHeadline turns into the neutral
  // title.
  SetHeadline(specialTitle.empty() ? GetRandomTitle(title) : specialTitle);
}

std::string FailPanelManager::GetRandomTitle(FailNewsTitle title) const {
  const auto ids = headlineIds.find(title);
  return ids == headlineIds.end() ? "" : Localizator::Localize(Random().Pick(ids->second));
}

void FailPanelManager::SetHeadline(const std::string& headline) {
  newTitle->SetText(headline);
  neutralTitle->SetActive(headline.empty());
}

void FailPanelManager::Show(DialogResult onDialogResult, bool isMainLevel) {
  Open(isMainLevel ? GameLevelType::MainLevel : GameLevelType::ChaseOrDailyLevel, std::move(onDialogResult));
  // Published for main levels and chases only; ShowOperation opens the same panel without it.
  QuorBus::Publish(EndPanelEvents::ON_LEVEL_END_SCREEN, false);
}

void FailPanelManager::ShowOperation(bool isShooting, DialogResult onDialogResult) {
  Open(isShooting ? GameLevelType::ShootLevel : GameLevelType::BombLevel, std::move(onDialogResult));
}

void FailPanelManager::Open(GameLevelType type, DialogResult onDialogResult) {
  levelType = type;
  onDialogResult_ = std::move(onDialogResult);
  // `mainPage` is used without a test, so it has to be wired before the panel is opened.
  mainPage->sendRewards = false;
  canDown_ = true;
  SetRank();
}

void FailPanelManager::SetRank() {
  const Handle<IRanks> ranks = IRanks::current;
  // At the first rank there is nothing to lose, so no demotion is threatened, nor a rank kept by Replay.
  const bool threatened = ranks && ranks->CurrentRankLook().localID != ranks->OldRankLook().localID;
  // Set before the early return below, so that a game without ranks hides the preview and the
  // caption too.
  rankPreview->SetActive(threatened);
  if (keepRankCaption) keepRankCaption->SetActive(threatened);
  if (!ranks) return;
  ShowRank(ranks->CurrentRankLook(), *currentRank, *currentRankText);
  ShowRank(ranks->OldRankLook(), *targetRank, *targetRankText);
}

bool FailPanelManager::AcceptPress(bool replay) {
  // Reads and clears the flag in one step, so a second press on either button is refused. Only
  // Open and an uncompleted replay ad set it again.
  if (!std::exchange(canDown_, false)) return false;
  // Guarded, since the level is gone by now: were its callback to throw, both buttons would stay dead.
  if (onDialogResult_) Guard("the fail panel's answer", this, [&] { onDialogResult_(replay); });
  return true;
}

void FailPanelManager::OnContinueButtonClick() {
  // The level, with the rank that it costs and whatever the level's own answer moves on.
  const SaveTransaction passed;
  // A refused press must leave before anything below, or one lost level would be passed twice and
  // cost two ranks.
  if (!AcceptPress(false)) return;
  if (levelType == GameLevelType::MainLevel) {
    DataModel::PassCurrentLevel();
  } else if (IRace::current) {
    IRace::current->IncreaseCurrentCount();
  }
  RoadmapView::WriteLevelTypeBubbles(DataModel::CurrentLevel - 1);
  if (IRanks::current) IRanks::current->ReduceRank();
  Transition::Instance()->isFromReplay = false;
  // By now the level and rank are settled, so the callback only has to close the panel, if it
  // still exists.
  AdManager::ShowIntersititial({.fromButton = true}, [self = Handle(this)] {
    if (self) self->HideFailScreen(false);
  });
}

void FailPanelManager::OnReplayButtonClick() {
  if (!AcceptPress(true)) return;
  report::AdContext(report::AdReason::FailReplay);
  AdManager::ShowRewarded([self = Handle(this)](const RewardedResponse& response) {
    if (self) self->OnReplayAnswered(response);
  });
}

void FailPanelManager::OnReplayAnswered(const RewardedResponse& response) {
  if (!response.isRewardedCompleted) {
    // Without a completed ad the panel stays up, so both buttons are armed again and the player
    // can still continue.
    canDown_ = true;
    return ShowToast(kTextAdFailed);
  }
  QuorBus::Publish(EndPanelEvents::FAIL_SCREEN_REPLAY, true);
  LevelManager::instance->ReplayLevel();
  // A replay takes the panel down at once, while Continue leaves it up until the transition's
  // midpoint. Either way OnDisable clears the headline.
  GetNode().SetActive(false);
  HideFailScreen(true);
}

void FailPanelManager::HideFailScreen(bool fromReplay) {
  HomeLayoutManager::PopupIsOpen = false;
  if (!fromReplay) AnnounceMainMenu();
  Transition::Instance()->Show(Transition::LoadType::Unload,
                               [this, fromReplay] { OnTransitionMidpoint(!fromReplay); });
}

void FailPanelManager::AnnounceMainMenu() {
  QuorBus::Publish(MenuEvents::SHOW_MAINMENU);
  roadmap->SetActive(true);
  // Cancels an earlier repeat, so that at most one is pending. OnDestroy disposes of it as well.
  showMainMenuTask_.Dispose();
  // Captures the roadmap's handle instead of `this`, as the repeat needs nothing else from the
  // panel.
  showMainMenuTask_ = TimerUtils::Delay(kAnnounceAgainSeconds).OnComplete([roadmap = roadmap] {
    QuorBus::Publish(MenuEvents::SHOW_MAINMENU);
    roadmap->SetActive(true).Child(0).SetActive(true);
  });
}

void FailPanelManager::OnTransitionMidpoint(bool goingToMainMenu) {
  levelType = GameLevelType::None;
  GetNode().SetActive(false);
  LevelManager::instance->AfterLevelEndMiniEventPanelOpenCheck();
  LevelManager::instance->game_context = LevelManager::kAtHome;
  // Replay skips this call; the lines above run for both ways out.
  if (goingToMainMenu) LevelManager::OnLevelEnded(false);
}

}  // namespace kestrow
