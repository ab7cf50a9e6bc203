/*
 * Starts two chains from OnStart: a routine that brings up the features over several frames, and a
 * request for remote configuration whose response applies the settings and opens the menu. The
 * roadmap and the rank thresholds are first prepared from saved values, so the response finds
 * something to replace. Nothing orders the two chains against each other, so a step in one must
 * not count on the other having run.
 */
#include "shell/boot/start_up.h"

#include "core/localization/localizator_data_manager.h"
#include "core/persistence/data_model.h"
#include "core/util/bubble_wrap.h"
#include "core/util/debug_utils.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "platform/platform.h"
#include "services/analytics/event_catalogue.h"
#include "services/analytics/user_properties.h"
#include "services/startup/quor_sdk_manager.h"
#include "shell/boot/remote_settings.h"
#include "shell/boot/splash_screen.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"
#include "shell/needs/league.h"
#include "shell/needs/quests.h"
#include "shell/needs/wanted_posters.h"
#include "shell/network/internet_checker.h"
#include "shell/roadmap/roadmap_presenter.h"

namespace kestrow {
namespace {

using DebugUtils::MonitorAction;

constexpr int kLeastMegabytesForHighQuality = 3000;

void CountSession() {
  report::Update(report::Property::AppVersion);
  // Raised before it is reported, so that the session now starting is included.
  ++DataModel::TotalSessionCount;
  report::Update(report::Property::TotalSessions);
}

void StartLeagueAndTickets() {
  if (ILeague::current) {
    MonitorAction("GameManager_LeadManager_", "OnGameINIT", &ILeague::OnGameINIT, *ILeague::current);
  }
  GameLinks::Current().tickets->SetSkipItTicketCount(DataModel::OwnedSkipItCount);
}

void StartTexts() {
  MonitorAction("GameManager_LocalizatorDataManager_", "InitUILocalization",
                &LocalizatorDataManager::InitUILocalization, *LocalizatorDataManager::Instance);
}

void StartQuests() {
  if (IQuests::current) MonitorAction("GameManager_QuestSystem_", "Init", &IQuests::Init, *IQuests::current);
}

void StartWantedPosters() {
  if (IWantedPosters::current) {
    MonitorAction("GameManager_WantedPosterSystem_", "Init", &IWantedPosters::Init, *IWantedPosters::current);
  }
  GameManager::instance->SetWantedPosterButton();
}

// The zeros must not be sent over progress reported later, hence the saved flag. It is set after
// all three calls, so if one of them throws, the next start sends them again.
void SetFirstProperties() {
  if (DataModel::IsFirstPropertySet) return;
  AmplitudeManager::SetLevelPropertyBomb(0);
  AmplitudeManager::SetLevelPropertySwat(0);
  AmplitudeManager::SetLevelPropertyCity(0);
  DataModel::IsFirstPropertySet = true;
}

void InitAppsFlyer() {
  BubbleWrap::Execute([] { QuorSDKManager::Instance()->InitAppflyer(); });
}

}  // namespace

void StartUp::OnStart() {
  // A device that reports 2999 is given low quality; one that reports 3000 keeps the quality
  // already set.
  if (Platform::Current().device.MemoryMegabytes() < kLeastMegabytesForHighQuality) {
    Renderer::Current().quality = Quality::Low;
  }
  SetupMainPage();
  MonitorAction("GameManager_", "SetFirebaseRemoteConfig", &StartUp::SetFirebaseRemoteConfig, this);
  StartRoutine(InitSequence());
}

void StartUp::SetupMainPage() {
  roadmapPresenter->Setup();
  roadmapPresenter->Initialize();
  GameManager::SetRankXPs(DataModel::RankXPs.Value());
}

void StartUp::SetFirebaseRemoteConfig() {
  // The response may come after this component has gone, so the callback holds a handle and drops
  // the response when the handle is empty.
  QuorSDKManager::Instance()->Init(
      [self = Handle(this)](const FirebaseManager::RemoteConfigResponse& response) {
        if (self) self->SetFirebaseRemoteConfigDatas(response);
      });
}

// A step to a frame, so that the splash keeps moving.
Routine StartUp::InitSequence() {
  CountSession();
  const std::vector<Action> steps = {
      [] { GameManager::instance->CheckUnlocksAndAvailables(); },
      [this] {
        StartLeagueAndTickets();
        LightingOf(GetNode().GetScene()).fog.enabled = false;
      },
      StartTexts,
      StartQuests,
      [] {
        StartWantedPosters();
        SetFirstProperties();
      },
  };
  for (const Action& step : steps) {
    // Waiting before each step spreads the five steps over five frames. Each has its own barrier,
    // so one that fails does not stop those after it.
    co_await NextFrame();
    BubbleWrap::Execute(step);
  }
}

void StartUp::SetFirebaseRemoteConfigDatas(const FirebaseManager::RemoteConfigResponse& response) {
  if (!response.isSuccess || !response.remoteConfig) {
    Log::Warning("[GameManager] Firebase remote config failed or null; showing no-internet popup.");
    internetChecker->ShowStartUpFailure();
    return;
  }
  ApplyRemoteSettings(*response.remoteConfig, *roadmapPresenter);
  // Set before the menu opens, so whatever asks during PassToMenu is already told yes. It does not
  // mean that every key was usable, since ApplyRemoteSettings keeps such failures to itself.
  inRemoteConfig_ = true;
  MonitorAction("GameManager_", "InitAppsFlyer", InitAppsFlyer);
  BubbleWrap::Execute([this] { PassToMenu(); });
}

void StartUp::PassToMenu() {
  // Must precede the splash's turn: for a new player the splash hides the home layout to start
  // character creation, and showing it afterwards would undo that.
  homeLayout->SetActive(true);
  // The splash may load a level straight away, so the level manager is initialised before it is
  // told to go on.
  MonitorAction("GameManager-LevelManager_", "INIT", &LevelManager::INIT, *LevelManager::instance);
  report::Bootstrap(report::BootstrapStep::PassToMenu);
  splash->OnAnimationComplete();
  // For a returning player the home layout reports this step.
  if (DataModel::CurrentLevel == 0) report::Bootstrap(report::BootstrapStep::PassMenuCompleted);
}

}  // namespace kestrow
