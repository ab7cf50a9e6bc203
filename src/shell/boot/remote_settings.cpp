/*
 * Copies fetched key and value pairs into saved values and live managers, one topic at a time.
 * ApplyRemoteSettings wraps the values in a Remote, and each topic function reads its keys through
 * it: plain values go straight to their target, while JSON is parsed into a Record and handed to
 * an apply function. A value that cannot be read is logged and passed over, so the keys after it
 * still get their turn. GameManager, its main page manager and LevelManager are used through their
 * instance pointers without a check, so they have to exist before the call.
 */
#include "shell/boot/remote_settings.h"

#include "core/persistence/data_model.h"
#include "core/persistence/side_models.h"
#include "core/util/bubble_wrap.h"
#include "core/util/debug_utils.h"
#include "core/util/text/text_helpers.h"
#include "engine/base/log.h"
#include "platform/platform.h"
#include "services/analytics/amplitude_experiment_manager.h"
#include "services/analytics/event_catalogue.h"
#include "services/analytics/user_properties.h"
#include "services/startup/quor_sdk_manager.h"
#include "shell/boot/remote_records.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"
#include "shell/home/main_page_manager.h"
#include "shell/needs/inventory.h"
#include "shell/roadmap/roadmap_presenter.h"

namespace kestrow {
namespace {

/// The remote values, read forgivingly.
class Remote {
 public:
  explicit Remote(const ConfigValues& values) : values_(values) {}

  // Null means that the key is absent, which is not an error here. The pointer leads into the map
  // behind values_, so it is good only while that map stands unchanged.
  const ConfigValue* Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
  }

  // For the keys whose absence is a failure: throwing lets a missing key take the same path as an
  // unusable one.
  const std::string& Require(std::string_view key) const {
    if (const ConfigValue* value = Find(key)) return value->Text();
    throw std::out_of_range(fmt::format("there is no key \"{}\"", key));
  }

  void Text(std::string_view key, auto& target) const { Copy(key, &ConfigValue::Text, target); }
  void Number(std::string_view key, auto& target) const { Copy(key, &ConfigValue::Int, target); }
  void Switch(std::string_view key, auto& target) const { Copy(key, &ConfigValue::Bool, target); }

  // The apply function is a plain pointer without captures, so it reaches its targets through
  // globals. Lookup, parsing and applying share one try block: an absent key ends in the log as an
  // error too, whereas Copy passes over it in silence.
  void Json(std::string_view key, void (*apply)(const Record&)) const {
    try {
      apply(Record::Parse(Require(key), std::string(key)));
    } catch (const std::exception& error) {
      Log::Error("[GameManager] Failed to parse {}: {}", key, error.what());
    }
  }

  /// Whether this version of the game is in a list of versions separated by commas.
  bool ListsThisVersion(std::string_view key, bool trimmed) const {
    const ConfigValue* list = Find(key);
    const std::string version = Platform::Current().device.AppVersion();
    // An absent list matches nothing. Entries are compared whole, so a version that merely begins
    // like an entry is no match. In the list "a, b" the second entry is " b" with its space, which
    // equals "b" only when trimmed is set.
    return list && std::ranges::any_of(stored_form::Split(list->Text(), ','), [&](std::string_view entry) {
             return (trimmed ? Helper::Trim(entry) : entry) == version;
           });
  }

 private:
  // The assignment happens after the read has returned, so a read that throws leaves the target
  // untouched. The target's type is left open because both saved values and plain manager fields
  // are filled this way.
  void Copy(std::string_view key, auto read, auto& target) const {
    try {
      if (const ConfigValue* value = Find(key)) target = (value->*read)();
    } catch (const std::exception& error) {
      Log::Warning("[GameManager] Ignoring remote key {}: {}", key, error.what());
    }
  }

  // Borrowed, so a Remote must not outlive the values that it was built from.
  const ConfigValues& values_;
};

// Require comes first: without a key it throws before either manager has been started. The
// experiment manager needs its key before variants can be fetched.
void InitAmplitudeSdk(const Remote& remote) {
  BubbleWrap::Execute([&] {
    const std::string& key = remote.Require("amplitude_key");
    AmplitudeManager::InitSDK(key);
    AmplitudeExperimentManager::Init(key);
    AmplitudeExperimentManager::FetchVariants();
  });
}

// A version on the list leaves at once, with no SDK, no session start and no test group. For the
// others, InitAmplitudeSdk has a barrier of its own, so a missing key does not hold back the
// reports that follow it.
void StartAnalytics(const Remote& remote) {
  if (remote.ListsThisVersion("amplitute_vers", true)) return;
  DebugUtils::MonitorAction("GameManager_", "InitAmplitudeSdk", InitAmplitudeSdk, remote);
  if (QuorSDKManager::Instance()->IsFirstSession()) report::Update(report::Property::ActiveDays);
  report::Bootstrap(report::BootstrapStep::GetSdkConfig);
  report::SessionStart();
  if (const ConfigValue* group = remote.Find("ABTestGroup"))
    AmplitudeManager::SendRemoteGroupEvent(group->Text());
}

void ApplyVideoButtons(const Record& list) {
  GameManager::instance->videoButtonStates = ReadVideoButtonStates(list);
}

void ApplyEconomy(const Record& record) {
  // The whole record is read before the first assignment, so one that throws changes nothing. A
  // field that the record leaves out arrives as the default of GameEconomy: without a gold reward,
  // 100 is stored and not the value saved earlier.
  GameEconomy economy = GameEconomy::Read(record);
  DataModel::SuccessGoldReward = economy.successGoldReward;
  DataModel::SuccessDiamondReward = economy.successDiamondReward;
  DataModel::SuccessXPReward = economy.successXPReward;

  // Every rank needs a threshold, so those that a short list leaves out keep theirs.
  std::vector<int>& thresholds = economy.rankXPTargets;
  // If 10 thresholds arrive and 13 are saved, entries 10, 11 and 12 are taken from the saved list;
  // a longer list is kept whole. This has to run before RankXPs is overwritten, since that is
  // where the missing ones come from.
  while (std::ssize(thresholds) < DataModel::RankXPs.Size())
    thresholds.push_back(DataModel::RankXPs[thresholds.size()]);
  DataModel::RankXPs = thresholds;
  // StartUp has already handed over the saved thresholds, so the new ones must be handed over
  // again.
  GameManager::SetRankXPs(thresholds);
  if (IInventory::current) IInventory::current->SetSkinPrices();
}

void ApplyDailyRewards(const Record& list) {
  if (list.Exists()) GameManager::instance->DailyRewards = ReadDailyRewards(list);
}

// The captain is kept from a place by marking him as already seen there, which nothing undoes.
void ApplyCaptainPlaces(const Record& record) {
  // Every field of CaptainSave defaults to false, so a place that the record does not mention is
  // closed to him just like one that is set to false.
  const CaptainSave mayAppear = CaptainSave::Read(record);
  if (!mayAppear.roadMap) DataModel::IsCaptainShowedRoadMap = true;
  if (!mayAppear.crimeboard) DataModel::IsCaptainShowedCrimeboard = true;
  if (!mayAppear.islandFirstBuildOpened) DataModel::IsCaptainIslandFirstBuildOpened = true;
  if (!mayAppear.island) DataModel::IsCaptainShowedIsland = true;
  if (!mayAppear.islandState) DataModel::IsCaptainShowedIslandState = true;
  for (int type = 0; type < kLevelTypeCount; ++type) {
    if (type >= std::ssize(mayAppear.levels)) record["levels"].Fail("there are too few entries");
    // LoadCaptainCaptainFromLevel passes over a level whose flag is set. An entry of true leaves
    // the flag alone, so it does not bring back an intro that has been shown.
    if (!mayAppear.levels[type]) DataModel::IsCaptainShowedLevels.Set(type, true);
  }
}

void ApplyGameTuning(const Remote& remote) {
  remote.Json("lockvidBtn_enabled", ApplyVideoButtons);
  remote.Json("game_economy", ApplyEconomy);
  remote.Number("wanted_show_level", DataModel::ShowWantedButtonLevelIndex);
  remote.Json("daily_reward", ApplyDailyRewards);
  remote.Json("captain_showplace", ApplyCaptainPlaces);
  remote.Number("race_showlevel", RaceEventDataModel::CheckCount);
  remote.Switch("is_bomb_free", BombUIDataModel::BusMissionIsFree);
  remote.Switch("is_shooter_free", ShooterUIDataModel::StadMissionIsFree);
  remote.Number("bomb_show_level", BombUIDataModel::BusMissionShowLevelIndex);
  remote.Number("swat_show_level", ShooterUIDataModel::StadMissionShowLevelIndex);
  remote.Number("noti_target_hour", DataModel::NotiTargetHour);
  remote.Number("noti_check_every_hour", DataModel::NotiCheckEveryHour);
  remote.Number("rateme_show_level", DataModel::RateMeShowLevel);
}

void ApplyLinks(const Remote& remote) {
  remote.Text("link_discord", DataModel::DiscordLink);
  remote.Text("link_instagram", DataModel::InstagramLink);
  remote.Text("link_tiktok", DataModel::TiktokLink);
  remote.Text("remote_privacy", DataModel::RemotePrivacyPolicy);
  remote.Text("remote_tos", DataModel::RemoteTermOfUse);

  MainPageManager& mainPage = *GameManager::instance->mainPageManager;
  remote.Number("crosspromo_showlevel", mainPage.crossPromoShowLevel);
  remote.Text("crosspromo_link", mainPage.crossPromoLink);
  // Comes after both reads, so that it works with the new link and level; it runs even when
  // neither key was sent.
  mainPage.SetCrossPromo();
}

void ApplyAdPacing(const Remote& remote) {
  remote.Number("ads_time", DataModel::AdsTime);
  remote.Number("mission_ads_time", DataModel::MissionAdsTime);
  remote.Number("ad_starts_from", DataModel::AdsStartsFrom);
  remote.Number("show_ads_inlevel", DataModel::InLevelAds);
  remote.Number("section1_ads_time", DataModel::Section1AdsTime);
  remote.Number("section2_ads_time", DataModel::Section2AdsTime);
  remote.Number("section1_level_count", DataModel::Section1LevelCount);
  remote.Switch("showad_after_endgame", DataModel::IsAfterEndGameAdActive);
  remote.Switch("showbanner_atbeginning", DataModel::ShowBannerAtBeggining);
  remote.Switch("is_interstitial_on_button", DataModel::OnNextLevelButtonClickInterstitialAd);
  // Assigned outright: an absent list makes this false, whereas the keys above leave their targets
  // alone when absent.
  DataModel::IsAdDeactiveActive = remote.ListsThisVersion("ad_deactive_builds_android", false);
}

void ApplyCheatAccess(const Remote& remote) {
  remote.Text("cheat_password", DataModel::CheatPassword);
  DataModel::CheatPanel = remote.ListsThisVersion("cheat_deactive_builds_android", false);
}

// StartUp sets the roadmap up before any settings arrive, so a new order means setting it up a
// second time, once the levels have been loaded in that order. Without an order nothing is
// rebuilt.
void ApplyLevelOrder(const Remote& remote, RoadmapPresenter& roadmap) {
  const ConfigValue* order = remote.Find("roadmap_level_arrange");
  if (!order) return;
  LevelManager::instance->LoadLevelsFromFirebase(order->Text());
  DebugUtils::MonitorAction("GameManager_RoadmapPresenter_", "Setup", &RoadmapPresenter::Setup, roadmap);
}

}  // namespace

void ApplyRemoteSettings(const ConfigValues& values, RoadmapPresenter& roadmap) {
  const Remote remote(values);
  // Each behind a barrier: the player gets in whichever of them fails.
  for (const auto apply : {StartAnalytics, ApplyGameTuning, ApplyLinks, ApplyAdPacing, ApplyCheatAccess}) {
    BubbleWrap::Execute([&] { apply(remote); });
  }
  // Stands outside the loop because it needs the roadmap as well.
  BubbleWrap::Execute([&] { ApplyLevelOrder(remote, roadmap); });
}

}  // namespace kestrow
