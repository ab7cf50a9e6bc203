/*
 * Opens, starts and closes the scenes of main levels, chases and side games. Each way in sets
 * `loaded_` first and then goes through `SceneLoader`, which covers the screen and has the scene
 * loaded; `StartLevel` then sets the level going and `RevealLevel` tells the curtain. `loaded_` is
 * kept after the unload, because replaying, reporting and reopening a ladder still read it.
 * `game_context` is shared with `GameManager`, which marks the level won or lost before its panel
 * opens.
 */
#include "shell/flow/level_manager.h"

#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "core/persistence/side_models.h"
#include "core/util/quor_date_utils.h"
#include "core/util/timing/fps_counter.h"
#include "core/util/timing/timer.h"
#include "engine/frame/time.h"
#include "services/ads/ad_manager.h"
#include "services/ads/gadsme_ads_bootstrap.h"
#include "services/analytics/event_catalogue.h"
#include "services/analytics/first_time.h"
#include "shell/captain/captain_controller.h"
#include "shell/flow/level.h"
#include "shell/flow/level_scene_loader.h"
#include "shell/flow/transition.h"
#include "shell/needs/ladders.h"

namespace kestrow {
namespace {

constexpr float kPhysicsStep = 0.02f;
constexpr int kTribuneId = 21;

/// What analytics call the games of the two operation slots, whichever scene a slot opens.
std::string SlotGameType(bool isShooting) { return isShooting ? "seat_jam" : "plane_jam"; }

void SetShown(const Handle<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void StartFpsRecording() {
  if (FpsCounter::Instance) FpsCounter::Instance->StartFpsRecording();
}

// `CurrentLevel` counts from 0, so 1 is the second level and 2 the third. Replays do not pass
// through here.
void ReportEarlyLevelStarts() {
  if (DataModel::CurrentLevel == 1) ReportOnce(DataModel::FtueLevel2Start, report::FtueStep::Level2Start);
  if (DataModel::CurrentLevel == 2) ReportOnce(DataModel::FtueLevel3Start, report::FtueStep::Level3Start);
}

// The last line serves the boarding puzzle and also a scene that belongs to no ladder.
int MissionIndexOf(std::optional<SideGame> game) {
  if (game == SideGame::SeatPuzzle) return ShooterUIDataModel::StadCurrentMissionIndex;
  if (game == SideGame::Tribune) return TribuneUIDataModel::TribuneCurrentMissionIndex;
  return BombUIDataModel::BusCurrentMissionIndex;
}

}  // namespace

// The first manager created stays the instance. A later one returns before it can take over the
// link.
void LevelManager::OnCreate() {
  if (instance) return;
  instance = this;
  GameLinks::Current().levelFlow = this;
  dateTimeNow_ = QuorDateUtils::Now();
}

// The start is stamped in `StartLevel`, not when loading is asked for. A level started at 10:00:00
// and asked at 10:01:30 gives 90, whatever the time scale was in between. Until the next scene has
// started, the count still runs from the previous one.
int LevelManager::GetLevelTime() {
  const DateTime loadedAt = DataModel::LastLevelTime;
  return loadedAt == DateTime() ? 0 : (QuorDateUtils::Now() - loadedAt).WholeSeconds();
}

Node* LevelManager::GetCurrentLevel() const { return currentILevel_ ? &currentILevel_->levelObj() : nullptr; }

// The loader sets this flag as soon as a load is requested, so it is already true while the scene
// is on its way.
bool LevelManager::IsLevelPlaying() const { return LevelSceneLoader::Instance->isLevelCurrentlyOpen; }

// Goes by the scene's name, so it still answers after the unload, and gives nothing for a main
// level or a chase.
std::optional<SideGame> LevelManager::LoadedSideGame() const {
  for (const SideGame game : kSideGames) {
    if (loaded_.name == SceneNameOf(game)) return game;
  }
  return std::nullopt;
}

// ---- Main levels

void LevelManager::LoadLevel(Action extraAction) {
  CloseAfterEnter();
  SetTimeScaleTOOne();
  // An empty action leaves one that is already waiting in place.
  if (extraAction) singleExtraAction_ = std::move(extraAction);
  ReportEarlyLevelStarts();
  QuorBus::Publish(MenuEvents::HIDE_MAINMENU);

  currentLevelIndex_ = SlotOf(GetLevelOrderValue());
  loaded_ = levelNames.at(currentLevelIndex_);
  loadedGameType_ = "normal";
  // `LastLevelTime` is not rewritten until the scene has started, so these seconds are counted
  // from the previous level's start.
  report::LevelStart({.sceneName = loaded_.name, .id = loaded_.id, .seconds = GetLevelTime()});
  EnterLevel();
}

void LevelManager::ReplayLevel() {
  if (loaded_.name.empty()) return LoadLevel();
  CloseAfterEnter();
  SetTimeScaleTOOne();
  QuorBus::Publish(MenuEvents::HIDE_MAINMENU);
  EnterLevel();
  // `UnloadLevel` has hidden the button, so a replayed side game needs it shown again.
  if (IsLoadedSceneMiniEvent()) SetShown(closeMiniEventButton, true);
}

void LevelManager::EnterLevel() {
  SceneLoader();
  StartFpsRecording();
  SetShown(radioPanel, true);
  // Again, in case a listener to the menu's hiding has shown something.
  CloseAfterEnter();
  AdManager::ShowBanner();
}

// Reads `loaded_`, which must be set before the call. A scene without roots makes `at(0)` throw.
void LevelManager::SceneLoader() {
  game_context = kInLevel;
  Transition::Instance()->CoverAtOnce();
  const Handle<LevelManager> self = this;
  LevelSceneLoader::Instance->LoadLevelScene(
      loaded_.name, [self](const std::vector<Node*>& roots) { self->StartLevel(*roots.at(0)); },
      [self] { self->RevealLevel(); });
}

// The time is stamped before `OnLevelInit`, so a level that asks for its seconds there counts from
// its own start. The extra action comes last and is taken out of the member before it runs, so it
// runs once and may itself queue another load with a new action.
void LevelManager::StartLevel(Node& root) {
  currentILevel_ = root.Require<ILevel>();
  root.SetActive(true);
  DataModel::LastLevelTime = QuorDateUtils::Now();
  currentILevel_->OnLevelInit();
  GadsmeAdsBootstrap::SetLevelCameraFrom(GetCurrentLevel());
  game_context = kInLevel;
  CallIfSet(std::exchange(singleExtraAction_, {}));
}

void LevelManager::RevealLevel() {
  Transition::Instance()->OnSceneLoaded();
  // A chase or a side game has no slot. It passes the last main level's, whose intro has been heard.
  if (const auto captain = CaptainController::Instance())
    captain->LoadCaptainCaptainFromLevel(currentLevelIndex_);
}

// The loader clears the open flag, so a second call returns at the first line.
void LevelManager::UnloadLevel() {
  if (!IsLevelPlaying()) return;
  SetTimeScaleTOOne();
  SetShown(closeMiniEventButton, false);
  LevelSceneLoader::Instance->UnloadLevel(loaded_.name, currentILevel_);
  SetShown(radioPanel, false);
  OpenAfterExit();
  GadsmeAdsBootstrap::ResetToMainCamera();
}

void LevelManager::CloseAfterEnter() {
  for (const Handle<Node>& node : mainPageObjs) SetShown(node, false);
}

void LevelManager::OpenAfterExit() {
  for (const Handle<Node>& node : mainPageObjs) SetShown(node, true);
}

// Called on the way in and on the way out, so slow motion or a pause from one level does not carry
// over into the next or to the home page.
void LevelManager::SetTimeScaleTOOne() {
  Time::SetScale(1);
  Time::SetPhysicsStep(kPhysicsStep);
}

// ---- Chases

void LevelManager::SetCatchLevelData(int index, bool isIncremental) {
  catchIndex_ = index;
  catchIsIncremental_ = isIncremental;
}

// The index and flag are copied into the routine, so setting new ones does not disturb a chase
// that is already loading.
void LevelManager::LoadCatchLevel() { StartRoutine(LoadCatch(catchIndex_, catchIsIncremental_)); }

Routine LevelManager::LoadCatch(int index, bool isIncremental) {
  SetTimeScaleTOOne();
  if (isIncremental) {
    // Goes to the loader directly rather than through `UnloadLevel`, which would show the home
    // page's nodes between the main level and its chase.
    LevelSceneLoader::Instance->UnloadLevel(levelNames.at(currentLevelIndex_).name, currentILevel_);
  }
  co_await NextFrame();

  // An index outside the table opens the first chase: with three rows, both -1 and 3 become 0. An
  // empty table throws.
  loaded_ = catchLevelNames.at(index >= 0 && index < std::ssize(catchLevelNames) ? index : 0);
  loadedGameType_ = "catch";
  report::LevelStart({.sceneName = loaded_.name,
                      .id = loaded_.id,
                      .mode = report::GameMode::Catch,
                      .seconds = GetLevelTime()});
  SceneLoader();
  co_await NextFrame();
  StartFpsRecording();
}

// ---- Side games

void LevelManager::LoadOperationLevel(bool isShooting) {
  const SideGame game = isShooting ? SideGame::SeatPuzzle : SideGame::BoardingPuzzle;
  // The enum's value is the row, so the table must keep the order of `SideGame`.
  LoadSideGame(operationLevelNames.at(static_cast<int>(game)), SlotGameType(isShooting));
}

void LevelManager::LoadOperationTribune() {
  LoadSideGame({std::string(SceneNameOf(SideGame::Tribune)), kTribuneId}, "tribune_cleanup");
}

void LevelManager::LoadOperationScene(std::string_view scene, bool isShooting) {
  const auto found = std::ranges::find(operationLevelNames, scene, &LevelScene::name);
  LoadSideGame(found == operationLevelNames.end() ? operationLevelNames.front() : *found,
               SlotGameType(isShooting));
}

// Sends no level start and publishes no menu event, unlike a main level.
void LevelManager::LoadSideGame(LevelScene scene, std::string gameType) {
  loaded_ = std::move(scene);
  loadedGameType_ = std::move(gameType);
  SceneLoader();
  StartFpsRecording();  // A side game's end reports its frame rate too.
  SetTimeScaleTOOne();
  SetShown(radioPanel, false);
  SetShown(closeMiniEventButton, true);
  CloseAfterEnter();
}

void LevelManager::OnCloseOperationButtonClicked() {
  const bool isDecided = game_context == kLevelWon || game_context == kLevelLost;
  // The Back key reaches the button through the curtain, where the scene may still be on its way.
  if (!IsLevelPlaying() || isDecided || Transition::Instance()->onTransition) return;
  // Unloading comes before the ladder opens. The report can wait until the end because the scene's
  // row and start time outlive the unload.
  UnloadLevel();
  game_context = kAtHome;
  QuorBus::Publish(MenuEvents::SHOW_MAINMENU);
  AfterLevelEndMiniEventPanelOpenCheck();
  report::SideGameEnd({.name = loaded_.name,
                       .id = loaded_.id,
                       .missionIndex = MissionIndexOf(LoadedSideGame()),
                       .seconds = GetLevelTime()},
                      report::SideGameResult::BackButton);
}

void LevelManager::AfterLevelEndMiniEventPanelOpenCheck() {
  const std::optional<SideGame> game = LoadedSideGame();
  if (game && IMissionLadder::Of(*game)) IMissionLadder::Of(*game)->OpenLadder();
}

}  // namespace kestrow
