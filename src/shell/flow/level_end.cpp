// GameManager: how a level ends, and what it may ask for while it runs.

#include "core/events/event_names.h"
#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "core/util/device/haptics.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/ad_context.h"
#include "services/analytics/event_catalogue.h"
#include "services/analytics/user_properties.h"
#include "shell/captain/captain_controller.h"
#include "shell/end_panels/end_game_selection.h"
#include "shell/end_panels/fail_panel_manager.h"
#include "shell/end_panels/success_panel_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/in_level/police_radio_feedback.h"
#include "shell/needs/race.h"
#include "shell/roadmap/roadmap_view.h"
#include "shell/toasts/in_game_noti_manager.h"

namespace kestrow {
namespace {

// Every end calls this first, at once and not after the panel's delay. From then on `game_context`
// is no longer `kInLevel`, which is how `OnCloseOperationButtonClicked` knows to ignore a press
// while the panel is still to come.
void MarkDecided(bool won) {
  LevelManager::instance->game_context = won ? LevelManager::kLevelWon : LevelManager::kLevelLost;
  HomeLayoutManager::PopupIsOpen = true;
  report::AdContext(won ? report::AdReason::SuccessNext : report::AdReason::FailNext);
}

// Only the ends of main levels and chases come here. The seconds are read once, so the event and
// the running total agree: an end after 95 seconds reports 95 and adds 95. The total is raised
// before its user property is updated.
void ReportLevelEnd(bool won) {
  const LevelScene& scene = LevelManager::instance->LoadedLevel();
  const int seconds = LevelManager::GetLevelTime();
  report::LevelEnd({.sceneName = scene.name, .id = scene.id, .seconds = seconds}, won);
  DataModel::BaseLevelTime += seconds;
  report::Update(report::Property::BaseLevelTotalTime);
}

// The transaction object lives to the end of the function, so all the writes below fall within it.
// The order matters: `CurrentLevel - 1` is worked out after `PassCurrentLevel` has run.
void PassMainLevel(SuccessPanelManager& panel, float successPercentage) {
  const SaveTransaction passed;
  panel.Owe(successPercentage);
  DataModel::PassCurrentLevel();
  RoadmapView::WriteLevelTypeBubbles(DataModel::CurrentLevel - 1, true);
  if (IRace::current) IRace::current->IncreaseCurrentCount();
}

/// An interstitial if one is due; then the level goes, and the panel takes its place.
template <class Panel, class Show>
void LeaveFor(Handle<Panel> panel, bool isSideGame, Show show) {
  // The handle and `show` are captured by value because the ad may call back after this function
  // has returned. The unload has to come before the panel, since `UnloadLevel` shows the home
  // page's nodes again, and the panel is active before `show` works on it.
  AdManager::ShowIntersititial({.isMission = isSideGame}, [panel, show] {
    LevelManager::instance->UnloadLevel();
    // An intro that the level ended in the middle of would stand over the panel and take its taps.
    if (const auto captain = CaptainController::Instance()) captain->Silence();
    panel->GetNode().SetActive(true);
    show(*panel);
  });
}

/// The place of a tool in `VideoButtonFreeStates`.
std::optional<int> FreeUseIndexOf(DailyReward::RewardType type) {
  using enum DailyReward::RewardType;
  // The tools with a free use lie between Detector and Spike, both included, and their index is
  // the distance from Detector, which itself gives 0. For any other type the callers get nothing
  // to index with.
  if (type < Detector || type > Spike) return std::nullopt;
  return static_cast<int>(type) - static_cast<int>(Detector);
}

}  // namespace

// What stands outside `EndAfter` happens at once, and what stands inside waits for the delay and
// is dropped if another end arrives first. So the level is passed only when its panel is really
// about to open.
void GameManager::ShowSuccessPanel(float successPercentage, float showDelay) {
  MarkDecided(true);
  ReportLevelEnd(true);
  EndAfter(showDelay, [=, this] {
    PassMainLevel(*successPanel, successPercentage);
    LeaveFor(successPanel, false, [=](SuccessPanelManager& panel) { panel.Show(successPercentage, true); });
  });
}

// Nothing is passed or owed here, so the same main level stays current. The answer callback is
// copied into both lambdas, as the level that supplied it is unloaded before the panel shows.
void GameManager::ShowFailPanel(float showDelay, bool isMainLevel, DialogResult onDialogResult) {
  MarkDecided(false);
  replayButton->SetActive(true);
  ReportLevelEnd(false);
  EndAfter(showDelay, [=, this] {
    LeaveFor(failPanel, false, [=](FailPanelManager& panel) { panel.Show(onDialogResult, isMainLevel); });
  });
}

// Unlike a main level's, this reward is owed before the delay, so it stands even if a later end
// replaces the panel. `ReportLevelEnd` is left out because the side game reports itself.
void GameManager::ShowOperationSuccessPanel(bool /*isShooting*/, float successPercentage, float showDelay) {
  MarkDecided(true);
  // The side game's mission has moved on already (in the level's own transaction, when it ends).
  successPanel->Owe(successPercentage);
  EndAfter(showDelay, [=, this] {
    LeaveFor(successPanel, true, [=](SuccessPanelManager& panel) { panel.Show(successPercentage, false); });
  });
}

void GameManager::ShowOperationFailPanel(bool isShooting, float showDelay, DialogResult onDialogResult) {
  MarkDecided(false);
  replayButton->SetActive(true);
  // This follows any headline the level has set before its end, so the slot decides: Weapon for
  // the shooting one, Injury for the other.
  SetNewspaperTitle(isShooting ? FailNewsTitle::Weapon : FailNewsTitle::Injury);
  EndAfter(showDelay, [=, this] {
    LeaveFor(failPanel, true,
             [=](FailPanelManager& panel) { panel.ShowOperation(isShooting, onDialogResult); });
  });
}

// At most one end is pending, because the earlier wait is stopped before the new one takes its
// place. The delay is in scaled seconds and does not run down while the time scale is 0.
void GameManager::EndAfter(float showDelay, Action end) {
  delayForPanelCor_.Stop();
  delayForPanelCor_ = After(showDelay, std::move(end));
}

void GameManager::SetNewspaperTitle(FailNewsTitle title, const std::string& specialTitle) {
  failPanel->SetNewspaper(title, specialTitle);
}

void GameManager::ShowRadioFeedback(RadioFeedback feedback) {
  policeRadio->StartFeedback(feedback);
  Helper::Vibrate(VibrationType::Light);
}

void GameManager::PlaceRadio(float belowTop) { policeRadio->PlaceBelowTop(belowTop); }

void GameManager::ShowRadioFeedback(const std::string& str, RadioFeedback feedback) {
  policeRadio->StartFeedback(str, feedback);
  Helper::Vibrate(VibrationType::Light);
}

void GameManager::RequestEndGame(bool isRunning) { endGameSelection->SetEndGame(isRunning); }

bool GameManager::IsCaptainSpeaking() const { return CaptainController::IsSpeaking(); }

void GameManager::ShowMessage(const std::string& message) {
  if (InGameNotiManager::instance) InGameNotiManager::instance->ShowMessage(message);
}

LevelPlay GameManager::Played() const {
  return {.id = LevelManager::instance->LoadedLevel().id, .seconds = LevelManager::GetLevelTime()};
}

void GameManager::EnterChase() {
  QuorBus::Publish(MenuEvents::HIDE_MAINMENU);
  HomeLayoutManager::Instance()->Close();
  // Comes last so that nodes of the main page stay hidden even if a listener to the event has
  // shown one.
  LevelManager::instance->CloseAfterEnter();
}

void GameManager::LeaveChase() { EndGameSelection::Instance()->isInLevel = false; }

// A tool without a free use reads as not free.
bool GameManager::GetButtonState(DailyReward::RewardType rewardType) {
  const std::optional<int> index = FreeUseIndexOf(rewardType);
  return index && DataModel::VideoButtonFreeStates[*index];
}

// Both giving and spending a free use send the event. A tool outside the range changes nothing and
// sends nothing.
void GameManager::SetButtonState(DailyReward::RewardType rewardType, bool itemState) {
  const std::optional<int> index = FreeUseIndexOf(rewardType);
  if (!index) return;
  DataModel::VideoButtonFreeStates.Set(*index, itemState);
  AmplitudeManager::SendDailyRewardEvent(itemState, rewardType);
}

// Returns a copy of the first entry with that name, so changing the result does not touch the
// table.
std::optional<VideoButtonState> GameManager::GetVideoButtonState(std::string_view btnName) const {
  const auto found = std::ranges::find(videoButtonStates, btnName, &VideoButtonState::btnName);
  return found == videoButtonStates.end() ? std::nullopt : std::optional(*found);
}

}  // namespace kestrow
