/*
 * Turns game events into named parameter lists and hands them to the analytics client, with copies
 * of the level, resource and daily reward events going to FirebaseManager. Client events and user
 * properties pass through SendAmplitudeEvent and SetUserProperty, which do nothing until InitSDK
 * has raised the shared isInit flag. Ad events also draw on a context that LogAdEvent stored
 * earlier for the same kind of ad. Reports that look up item ids run inside BubbleWrap, because a
 * number outside the id table throws.
 */
#include "services/analytics/amplitude_manager.h"

#include <array>
#include <map>

#include "core/persistence/data_model.h"
#include "core/util/bubble_wrap.h"
#include "core/util/timing/fps_counter.h"
#include "engine/base/log.h"
#include "platform/analytics/analytics.h"
#include "platform/device/guid.h"
#include "platform/platform.h"
#include "services/analytics/derived_properties.h"
#include "services/analytics/event_catalogue.h"
#include "services/analytics/inventory_items_base_map.h"
#include "services/analytics/user_properties.h"
#include "services/game_links.h"
#include "services/remote_config/firebase_manager.h"

namespace kestrow {
namespace {

using Items = InventoryItemsBaseMap;

// Compared with the tutorial number, not the step: in the catalogue's FTUE table, tutorials 11 and
// 12 reach it and 1 to 9 do not.
constexpr int kFirstEndOfFtueTutorialNb = 11;
// Indexed by the number of AdTypeParam, so Rewarded is reported as "video". The size is also the
// range check in LogAdEvent, so a new kind needs its name here before it can have a context.
constexpr std::array kAdTypeNames = {"video", "interstitial", "banner"};

struct State {
  bool isInit = false;
  // Written by LogAdEvent and read by SendAdEvent, whether or not isInit is set. A kind holds one
  // context at a time.
  std::map<AdTypeParam, Params> adContexts;
};

State& Run() { return RunState<State>(); }
Analytics& Client() { return Platform::Current().analytics; }

// Appends without looking for equal names, so the two lists must not share a parameter name.
Params Joined(Params first, const Params& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The stored context comes first, then the event's own parameters. For a kind that has no context
// yet, the map lookup creates an empty one and the event goes out with its own parameters alone.
void SendAdEvent(const std::string& name, AdTypeParam kind, const Params& params) {
  AmplitudeManager::SendAmplitudeEvent(name, Joined(Run().adContexts[kind], params));
}

// Common to starts and ends. EquippedItems throws when a saved selection has no id, so this must
// be called inside BubbleWrap, as SendLevelEvent does.
Params LevelParams(const LevelEvent& level) {
  const Params identity = {{"level_id", level.levelId},
                           {"level_number", level.levelNumber + 1},
                           {"level_type", level.levelType},
                           {"user_rank", level.userRank},
                           {"game_mode", level.gameMode}};
  return Joined(Joined(identity, EquippedItems()), {{"level_time", level.levelTime}});
}

/// Also stops the frame-rate recording.
Params LevelEndParams(const LevelEvent& level) {
  // Without a counter instance the pair comes from Unmeasured, so both fps parameters are present
  // in each end report. Reading the values has a side effect on the counter, so call this for ends
  // only.
  const auto [average, lowest] = FpsCounter::Instance ? FpsCounter::Instance->GetFpsValues() : Unmeasured();
  return {{"result", level.result}, {"average_fps", average}, {"lowest_fps", lowest}};
}

/// This sink has always counted levels from 0, and its reports are built on that.
Params LevelCopyParams(const LevelEvent& level) {
  // With levelNumber 4 the copy says 4, while LevelParams reports 5 to the client. Integers are
  // widened to 64 bits here, and a start gets a fixed result text in place of whatever the caller
  // passed.
  return {{"level_number", std::int64_t{level.levelNumber}},
          {"level_type", level.levelType},
          {"user_rank", level.userRank},
          {"game_mode", level.gameMode},
          {"result", level.isStart ? "X" : level.result},
          {"level_time", std::int64_t{level.levelTime}}};
}

// Login, quest and race rewards share the first two parameters; the last one carries what sets
// each event apart.
Params RewardParams(const std::string& type, int amount, Param last) {
  return {{"reward_type", type}, {"reward_amount", amount}, std::move(last)};
}

}  // namespace

void AmplitudeManager::InitSDK(const std::string& key) {
  Client().Init({.key = key, .logging = true, .sessionEvents = true});
  const std::string accountId = GetOrCreateAccountId();
  // The user id is set before the flag goes up, so the first event that passes the gate already
  // belongs to this account.
  Client().SetUserId(accountId);
  Log::Info("[Amplitude] setUserId: {}", accountId);
  // Must come before the next two calls: the bootstrap event and the base properties pass through
  // the gate and would be dropped while this is false.
  Run().isInit = true;
  report::Bootstrap(report::BootstrapStep::InitializeSdk);
  BubbleWrap::Execute(SetBaseUserProperties);
}

std::string AmplitudeManager::GetOrCreateAccountId() {
  // Two saved texts count as having no id yet. Any other value is kept, so the account stays the
  // same from run to run.
  if (DataModel::AccountID == "" || DataModel::AccountID == "X") DataModel::AccountID = NewGuid();
  return DataModel::AccountID;
}

// With 13 saved and today the 14th, the first call saves 14 and returns true, and a second call
// that day returns false. Asking is therefore not free of effect: an extra call uses up the day's
// one true answer.
bool AmplitudeManager::isFirstSessionOfDay() {
  const int today = Platform::Current().clock->Now().Day();
  if (today == DataModel::PreviousDayIndex) return false;
  DataModel::PreviousDayIndex = today;
  return true;
}

void AmplitudeManager::OnEndSession() {
  if (Run().isInit) Client().UploadEvents();
}

// The gate for all client events in this class. An event that arrives before initialisation is not
// queued for later.
void AmplitudeManager::SendAmplitudeEvent(const std::string& name, const Params& params) {
  if (Run().isInit) Client().LogEvent(name, params);
}

void AmplitudeManager::SendBoostrapEvent(int stepNumber, const std::string& stepName, float seconds) {
  SendAmplitudeEvent(
      "Bootstrap",
      {{"bootstrap_step_nb", stepNumber}, {"bootstrap_step_name", stepName}, {"duration", seconds}});
}

void AmplitudeManager::SendLevelEvent(const LevelEvent& level) {
  // A selection outside the id table must cost the report, not the level.
  BubbleWrap::Execute([&] {
    const std::string name = level.isStart ? "LevelStart" : "LevelEnd";
    // Built before anything is sent, so a failed id lookup leaves out the properties, the event
    // and the copy together. The conditional also keeps LevelEndParams from running at a start.
    const Params params = Joined(LevelParams(level), level.isStart ? Params() : LevelEndParams(level));
    // Goes ahead of the event so that the user's progress is up to date when the event is logged.
    SetLevelUserProperties();
    SendAmplitudeEvent(name, params);
    // Stands outside the isInit gate, so this copy does not depend on InitSDK.
    FirebaseManager::SendFireBaseEvent(name, LevelCopyParams(level));
  });
}

void AmplitudeManager::SendOperationLevelEvent(const OperationLevelEvent& level) {
  SendLevelEvent({.isStart = level.isStart,
                  .levelNumber = level.levelIndex,
                  .levelType = level.levelName,
                  .levelId = level.levelId,
                  .userRank = GameLinks::Current().RankNameOr("-"),
                  .result = level.result,
                  .gameMode = level.isSeatJam ? "seat_jam" : "plane_jam",
                  .levelTime = level.levelTime});
  // Only a side game's exact "Win" goes on from here; main levels spell it "win" but call
  // SendLevelEvent directly.
  if (level.isStart || level.result != "Win") return;
  // Comes after SendLevelEvent, which has just written the same property from the save, so the
  // number of the level won is the value that stays. Winning index 2 leaves 3.
  if (level.isSeatJam) return SetLevelPropertySwat(level.levelIndex + 1);
  SetLevelPropertyBomb(level.levelIndex + 1);
}

void AmplitudeManager::SendResourceChangeEvent(const std::string& resource, int change, int balance,
                                               const std::string& context) {
  // Generic over the number type so that one list of names serves both sinks: plain int for the
  // client, 64-bit for the copy. A parameter added here reaches both.
  const auto params = [&](auto changeAmount, auto newBalance) -> Params {
    return {{"resource_name", resource},
            {"change_amount", changeAmount},
            {"balance", newBalance},
            {"context", context}};
  };
  SendAmplitudeEvent("ResourceChange", params(change, balance));
  FirebaseManager::SendFireBaseEvent("ResourceChange", params(std::int64_t{change}, std::int64_t{balance}));
}

void AmplitudeManager::SendFTUEEvent(int tutorialNumber, const std::string& tutorialName, int stepNumber,
                                     const std::string& stepName, bool isLastStep) {
  // Set before the status property is refreshed on the next line, so the refresh can already see
  // it. Any step of such a tutorial sets it, not just the last, and nothing here clears it.
  if (tutorialNumber >= kFirstEndOfFtueTutorialNb) DataModel::IsLastFtueShowed = true;
  report::Update(report::Property::FtueStatus);
  SendAmplitudeEvent("FTUE", {{"tutorial_nb", tutorialNumber},
                              {"tutorial_name", tutorialName},
                              {"tutorial_step_nb", stepNumber},
                              {"tutorial_step_name", stepName},
                              {"tutorial_end", isLastStep ? "TRUE" : "FALSE"}});
}

void AmplitudeManager::SendDailyRewardEvent(bool claimed, DailyReward::RewardType type) {
  // The lookup is range-checked and throws for a type without a name, so RewardType and kTypeNames
  // must grow together and in the same order.
  const Params params = {{"item_type", std::string(DailyReward::kTypeNames.at(static_cast<int>(type)))},
                         {"status", claimed ? "claimed" : "used"}};
  SendAmplitudeEvent("DAILYREWARD", params);
  FirebaseManager::SendFireBaseEvent("DAILYREWARD", params);
}

void AmplitudeManager::DailyLoginEvents(const std::string& rewardType, int amount,
                                        const std::string& source) {
  SendAmplitudeEvent("LoginRewards", RewardParams(rewardType, amount, {"reward_source", source}));
}

void AmplitudeManager::DailyQuestEvents(const std::string& rewardType, int amount,
                                        const std::string& source) {
  SendAmplitudeEvent("DailyQuest", RewardParams(rewardType, amount, {"reward_source", source}));
}

void AmplitudeManager::RaceEvents(const std::string& rewardType, int amount, const std::string& ranking) {
  SendAmplitudeEvent("Race", RewardParams(rewardType, amount, {"ranking", ranking}));
}

void AmplitudeManager::RankUpEvent(const std::string& rankName) {
  SendAmplitudeEvent("RankUp", {{"Rank", rankName}});
}

void AmplitudeManager::AvatarChangeEvents(int avatar, int frame) {
  SendAmplitudeEvent("AvatarChange", {{"avatar_name", avatar}, {"frame_name", frame}});
}

void AmplitudeManager::InventoryChangeEvents(int character, int dog, int car, int gun) {
  BubbleWrap::Execute([&] {
    // A number without an id throws while the list is being built, and the whole event is then
    // left out.
    SendAmplitudeEvent("Inventory", {{"character", Items::MapValue(Items::kCharacters, character)},
                                     {"dog", Items::MapValue(Items::kDogs, dog)},
                                     {"car", Items::MapValue(Items::kCars, car)},
                                     {"gun", Items::MapValue(Items::kGuns, gun)}});
  });
  // Kept outside the wrapped block so that the properties are refreshed even when the event fails.
  // It reads the selection from the save, not from the arguments, so the save must already hold
  // the new choice.
  UpdateInventoryDatas();
}

void AmplitudeManager::CharacterSelectionEvent(const std::string& gender, const std::string& skin) {
  SendAmplitudeEvent("CharacterSelection", {{"character_gender", gender}, {"character_skin", skin}});
}

void AmplitudeManager::SendNotifOpenEvent(const std::string& notificationId) {
  // The id is sent twice, also as the type, and the status is constant because the event itself
  // says that the notification was opened.
  SendAmplitudeEvent("NotificationReceived", {{"notification_id", notificationId},
                                              {"notification_status", true},
                                              {"notification_type", notificationId}});
}

void AmplitudeManager::LogAdEvent(const std::string& context, const ParamValue& reward, AdTypeParam kind) {
  const auto index = static_cast<std::size_t>(kind);
  // A negative number becomes a huge index in the cast, so this one test covers both ends of the
  // range and protects the array access below.
  if (index >= kAdTypeNames.size()) return;
  // Replaces the earlier context of this kind as a whole; nothing is merged.
  Run().adContexts[kind] = {{"context", context}, {"reward", reward}, {"ad_type", kAdTypeNames[index]}};
}

void AmplitudeManager::SendAdShowEvent(const std::string& provider, const std::string& adUnitId,
                                       AdTypeParam kind) {
  // The impression id and the duration are fixed values in the ad events, not measurements.
  SendAdEvent(
      "AdShow", kind,
      {{"provider", provider}, {"ad_unit_id", adUnitId}, {"ad_impression_id", -1}, {"duration", -1.0f}});
}

void AmplitudeManager::SendAdClickRCompleteEvent(bool isClick, const std::string& provider, float revenue,
                                                 const std::string& adUnitId, AdTypeParam kind) {
  // Clicks and completions differ in name only, so a change to this list affects both events.
  SendAdEvent(isClick ? "AdClick" : "AdComplete", kind,
              {{"provider", provider},
               {"revenue", revenue},
               {"ad_unit_id", adUnitId},
               {"ad_impression_id", -1},
               {"duration", -1.0f}});
}

void AmplitudeManager::SendAdFailedEvent(const std::string& provider, int reason, AdTypeParam kind) {
  SendAdEvent("AdFail", kind, {{"provider", provider}, {"duration", -1.0f}, {"reason", reason}});
}

// The same gate as for events: a property set too early is lost and must be set again after
// InitSDK.
void AmplitudeManager::SetUserProperty(const std::string& name, const ParamValue& value) {
  if (Run().isInit) Client().SetUserProperty(name, value);
}

void AmplitudeManager::SendAppslyerProperties(const std::string& name, const std::string& value) {
  SetUserProperty(name, value);
}

void AmplitudeManager::SendRemoteGroupEvent(const std::string& group) {
  SetUserProperty("ab_test_group", group);
}

// Sends the number as given. Level callers add 1 to a zero-based index first, while a new install
// passes a plain 0.
void AmplitudeManager::SetLevelPropertySwat(int index) { SetUserProperty("current_seat_jam_level", index); }

void AmplitudeManager::SetLevelPropertyBomb(int index) { SetUserProperty("current_plane_jam_level", index); }

void AmplitudeManager::SetLevelPropertyCity(int index) { SetUserProperty("current_city", index); }

// Wrapped because an owned or selected item without an id throws during the lookup.
void AmplitudeManager::UpdateInventoryDatas() { BubbleWrap::Execute(SetInventoryUserProperties); }

}  // namespace kestrow
