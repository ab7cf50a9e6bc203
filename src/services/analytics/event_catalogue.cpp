/*
 * Translates typed reports into the numbers and texts that AmplitudeManager sends. Enumeration
 * values index constant tables through Row, while level numbers, ranks, session data and game
 * context are fetched from the save and the running services. The functions keep no state of their
 * own, but some calls change saved data further down, such as the day recorded by a session report
 * or the end-of-FTUE flag.
 */
#include "services/analytics/event_catalogue.h"

#include <array>

#include <fmt/core.h>

#include "core/persistence/data_model.h"
#include "services/game_links.h"
#include "services/startup/quor_sdk_manager.h"

namespace kestrow::report {
namespace {

// Each table is in the order of its enumeration. Misspellings stay: the dashboards know them.

constexpr std::array kBootstrapSteps = {"", "get_sdk_config", "intiliaze_sdk", "pass_to_menu",
                                        "pass_menu_completed"};
constexpr std::array kGameModes = {"normal", "catch"};
// Indexed by the plain number that the level flow returns, not by an enumeration of the catalogue,
// so GameContext does its own range check.
constexpr std::array kGameContexts = {"main_menu", "in_level", "end_level_success", "end_level_fail"};
constexpr std::array kSideGameResults = {"Win", "Lose", "Lost", "back_button"};
constexpr std::array kGenders = {"male", "female"};
constexpr std::array kSkins = {"white", "black", "asian"};
constexpr std::array kResources = {"coin", "diamond", "star"};
constexpr std::array kHomeButtons = {"lucky_spinner", "ad_ladder", "tribune"};
constexpr std::array kLoginPrizes = {"coin", "diamond", "gorvath"};
constexpr std::array kSources = {"level_success_ui",  "skin_ui",      "buy_avatar",    "buy_frame",
                                 "avatar_ui",         "upgrade_shop", "bomb_ui",       "shooter_ui",
                                 "rank_up",           "user_rank_ui", "ad_ladder",     "lucky_spinner",
                                 "raceevent_reward",  "leaderboard",  "wanted_poster", "daily_quest_claim",
                                 "weekly_quest_claim"};
// Source ends at number 16, so 17 texts are required. This checks the count and not the order, and
// it relies on WeeklyQuestClaim staying last: an enumerator added after it would pass here and
// throw in Row.
static_assert(kSources.size() == static_cast<int>(Source::WeeklyQuestClaim) + 1);

struct FtueRow {
  int tutorialNumber;
  const char* tutorialName;
  int stepNumber;
  const char* stepName;
  bool isLastStep;
};

// A row is found by its position, not by its tutorial number: Level2Start is 10 and finds the row
// of tutorial 7. Insert a row and its enumerator at the same place, or all later steps report the
// wrong texts.
constexpr auto kFtueSteps = std::to_array<FtueRow>({
    {1, "Character Selection", 1, "character_select_screen", false},
    {1, "Character Selection", 2, "character_select_ok_pressed", true},
    {2, "Street Cop Level Start", 1, "level_streetcop_start", false},
    {2, "Street Cop Level Start", 2, "tutorial_captain_start", false},
    {2, "Street Cop Level Start", 3, "tutorial_captain_skipped", true},
    {3, "Street Cop Gameplay", 1, "streetcop_end_game_select", false},
    {3, "Street Cop Gameplay", 2, "tutorial_swipe_to_play_streetcop", true},
    {4, "Main Menu", 1, "mainmenu_enter", true},
    {5, "Main Menu", 1, "mainmenu_rank_tutorial", true},
    {6, "Rank Page", 1, "rank_page_open", false},
    {7, "Level 2 Start", 1, "level_2_start", false},
    {8, "Level 3 Start", 1, "level_3_start", false},
    {9, "Airport Jam Mission Entry", 1, "airport_jam_tap_open", true},
    {11, "Plane Jam Level 1", 1, "plane_jam_level_1_displayed", false},
    {11, "Plane Jam Level 1", 2, "plane_jam_level_1_tutorial", true},
    {12, "Airport Jam Level 1", 1, "airport_jam_level_1_displayed", false},
    {12, "Airport Jam Level 1", 2, "airport_Jam_level_1_press_to_move_tutorial", true},
});
static_assert(kFtueSteps.size() == static_cast<int>(FtueStep::AirportJamTutorial) + 1);

// Range-checked, so a value without a row throws std::out_of_range instead of reading past the
// table. BootstrapStep starts at 1, which is why its table has a filler at 0: InitializeSdk is 2
// and finds the third entry.
const auto& Row(const auto& table, auto value) { return table.at(static_cast<int>(value)); }

Params SessionParams() {
  const Handle<QuorSDKManager> sdk = QuorSDKManager::Instance();
  // Asking for the first session also records the day, so a SessionEnd on the same day as its
  // SessionStart reports false.
  return {{"first_daily_session", AmplitudeManager::isFirstSessionOfDay()},
          {"session_id", sdk ? sdk->SessionId() : ""}};
}

TimeSpan SessionLength() {
  const Handle<QuorSDKManager> sdk = QuorSDKManager::Instance();
  // Without the manager the length is a default TimeSpan, so reports still go out.
  return sdk ? sdk->SinceStart() : TimeSpan();
}

std::string GameContext() {
  const Handle<ILevelFlow> flow = GameLinks::Current().levelFlow;
  const int context = flow ? flow->GameContext() : -1;
  // A missing flow gives -1, which fails the test like any unknown number and yields an empty text
  // rather than an exception. A context of 2 gives "end_level_success".
  return context >= 0 && context < std::ssize(kGameContexts) ? kGameContexts[context] : "";
}

// The number is read from the save at the moment of the call and is raised by 1 further down. An
// end must be reported before the save moves on, or it carries another number than its start.
void SendLevel(const Level& level, bool isStart, const std::string& result) {
  AmplitudeManager::SendLevelEvent({.isStart = isStart,
                                    .levelNumber = DataModel::CurrentLevel,
                                    .levelType = level.sceneName,
                                    .levelId = std::to_string(level.id),
                                    .userRank = GameLinks::Current().RankNameOr("-"),
                                    .result = result,
                                    .gameMode = Row(kGameModes, level.mode),
                                    .levelTime = level.seconds});
}

// Unlike a main level, the index comes from the caller, and the rank is added by
// SendOperationLevelEvent.
void SendSideGame(const SideGame& game, bool isStart, const std::string& result) {
  AmplitudeManager::SendOperationLevelEvent({.isStart = isStart,
                                             .levelIndex = game.missionIndex,
                                             .levelName = game.name,
                                             .levelId = std::to_string(game.id),
                                             .isSeatJam = game.isSeatJam,
                                             .result = result,
                                             .levelTime = game.seconds});
}

}  // namespace

void Bootstrap(BootstrapStep step) {
  // The first two steps report 0 without asking for the session length.
  const double seconds = step >= BootstrapStep::PassToMenu ? SessionLength().TotalSeconds() : 0;
  AmplitudeManager::SendBoostrapEvent(static_cast<int>(step), Row(kBootstrapSteps, step),
                                      static_cast<float>(seconds));
}

void SessionStart() { AmplitudeManager::SendAmplitudeEvent("SessionStart", SessionParams()); }

void SessionEnd() {
  Params params = SessionParams();
  // Whole seconds here, while the bootstrap steps send fractions.
  params.push_back({"session_duration", SessionLength().WholeSeconds()});
  params.push_back({"session_end_reason", "-"});
  params.push_back({"game_context", GameContext()});
  AmplitudeManager::SendAmplitudeEvent("SessionEnd", params);
}

void LevelStart(const Level& level) { SendLevel(level, true, ""); }

void LevelEnd(const Level& level, bool won) { SendLevel(level, false, won ? "win" : "lost"); }

void SideGameStart(const SideGame& game) { SendSideGame(game, true, ""); }

// The text chosen for Win has a second use: SendOperationLevelEvent compares it with "Win" to
// decide whether to raise the player's side-game level.
void SideGameEnd(const SideGame& game, SideGameResult result) {
  SendSideGame(game, false, Row(kSideGameResults, result));
}

void StreetCopSpecial(bool heldConversation) {
  // Sent as lower-case text, not as a boolean; the FTUE event uses upper case for its own flag.
  AmplitudeManager::SendAmplitudeEvent("LevelSpecial", {{"street_cop", heldConversation ? "true" : "false"}});
}

// PlaneJamTutorial is 14, whose row is tutorial 11, step 2, the last one. Since 11 reaches the
// manager's limit, this call also marks the FTUE as finished in the save.
void Ftue(FtueStep step) {
  const FtueRow& row = Row(kFtueSteps, step);
  AmplitudeManager::SendFTUEEvent(row.tutorialNumber, row.tutorialName, row.stepNumber, row.stepName,
                                  row.isLastStep);
}

void CharacterSelection(Gender gender, Skin skin) {
  AmplitudeManager::CharacterSelectionEvent(Row(kGenders, gender), Row(kSkins, skin));
}

// Buying a skin for 50 with 200 coins gives a change of -50 and a balance of 150: the balance is
// the one after the change.
void ResourceChange(Resource resource, int change, int balance, Source source) {
  AmplitudeManager::SendResourceChangeEvent(Row(kResources, resource), change, balance,
                                            Row(kSources, source));
}

void ButtonPressed(HomeButton button) {
  AmplitudeManager::SendAmplitudeEvent(
      "ButtonPressed", {{"button_name", Row(kHomeButtons, button)}, {"context", "main_menu"}});
}

void LoginReward(LoginPrize prize, int amount, int day) {
  // Day 3 becomes "day_3" in the reward_source parameter.
  AmplitudeManager::DailyLoginEvents(Row(kLoginPrizes, prize), amount, fmt::format("day_{}", day));
}

void DailyQuest(int gold, int questIndex) {
  AmplitudeManager::DailyQuestEvents(Row(kResources, Resource::Coin), gold,
                                     fmt::format("daily_{}", questIndex));
}

// Shares the "DailyQuest" event with the daily quests; only the prefix of the source, "weekly_2"
// against "daily_2", tells them apart.
void WeeklyQuest(Resource resource, int amount, int questIndex) {
  AmplitudeManager::DailyQuestEvents(Row(kResources, resource), amount, fmt::format("weekly_{}", questIndex));
}

void Race(int gold, int place) {
  // The ranking is text with a full stop, so the winner is reported as "1.".
  AmplitudeManager::RaceEvents(Row(kResources, Resource::Coin), gold, fmt::format("{}.", place));
}

}  // namespace kestrow::report
