/*
 * Runs the game while its outside services fail, and checks that the player can go on, or is held
 * at the right panel. Most outages are rows of JSON settings: a fixture hands them to the driver
 * service by service before the test body runs, and the body then plays through screens and
 * compares what is shown and saved. Two fixture aliases give the same class separate suites, so
 * survivable and final outages each have their own table. The remaining tests change a service in
 * their own body, because there the moment of the failure matters.
 */
#include "core/persistence/data_model.h"
#include "engine/scene/scenes.h"
#include "play/shell_fixture.h"
#include "shell/creation/character_selection.h"
#include "shell/network/internet_checker.h"

namespace kestrow::playtest {
namespace {

/// Settings as in services.json. Services that do not depend on one another fail together.
struct Outage {
  std::string name;
  std::string settings;
  // Read by the tests that play through ads or the permission prompt; the start-up suite ignores
  // it, so its rows leave the default.
  bool stillShows = true;  ///< Whether the player is still shown what the service offers.
};

// GoogleTest finds this by argument type, and PrintToStringParamName uses its output as the test's
// name. An outage's name may therefore hold only letters, digits and underscores, and must be
// unique in its table.
void PrintTo(const Outage& outage, std::ostream* out) { *out << outage.name; }

class FailingServices : public ShellFixture, public testing::WithParamInterface<Outage> {
 protected:
  // Each top-level key of the settings names a service, and its value is passed on as that
  // service's own JSON. A service that the row does not mention is left as it was.
  FailingServices() {
    for (const auto& [service, settings] : Record::Parse(GetParam().settings, "outage").Fields()) {
      driver.Service(service, settings.Dump());
    }
  }
};

// Gives one reply to five services and also closes the JSON object that the caller opened: the
// doubled brace at the end comes out as a single one. It must therefore come last in a row's
// settings, after a comma. The braces within `reply` are untouched, since format arguments are not
// parsed again.
std::string EveryWebService(std::string_view reply) {
  return fmt::format(R"("server_time": {0}, "geo_ip": {0}, "experiments": {0}, "online_time": {0},
                        "exchange_rate": {0}}})",
                     reply);
}

using PlayGoesOn = FailingServices;

TEST_P(PlayGoesOn, ThroughALevelAnAdAndASpellInTheBackground) {
  StartAtHome(4);
  EnterLevel();
  driver.Wait(2);
  Hub().ShowSuccessPanel(1, 0);
  driver.Until("NextButton");
  driver.Wait(0.5f);
  driver.Tap("MultiplyButton");
  driver.Wait(1);
  // Where the ad does show, it is still covering the panel a second after the tap, so the button
  // must not respond; where it fails, the button must be free again by then.
  EXPECT_EQ(CanTouch("NextButton"), !GetParam().stillShows) << "a failed ad gives the buttons back";
  driver.Home();
  EXPECT_EQ(DataModel::CurrentLevel, 5);
  // Compares two truths: XP exceeds the plain reward exactly when the ad was there to multiply it.
  // A failed ad must not pay out.
  EXPECT_EQ(DataModel::XP > DataModel::SuccessXPReward, GetParam().stillShows);

  // The outage is still in force when the game comes back after the clock has jumped, and home
  // must be reachable again.
  driver.SetFocus(false);
  driver.AdvanceClock(3600);
  driver.SetFocus(true);
  driver.Home();
}

// The last row alone keeps `stillShows` true: it leaves the ad service untouched and upsets other
// services, so the multiplying ad is still expected.
const Outage kSurvivable[] = {
    {"NothingStarts",
     R"({"ads": {"initialises": false}, "attribution": {"throws": "init"}, "social": {"init_throws": true},
         "notifications": {"request_throws": true}, "rate_prompt": {"suppressed": true}, )" +
         EveryWebService(R"({"timeout": true})"),
     false},
    {"NothingToShow",
     R"({"ads": {"no_fill": ["banner", "interstitial", "rewarded", "app_open"]},
         "attribution": {"throws": "start"}, "social": {"init_fails": true},
         "notifications": {"settings_throw": true}, )" +
         EveryWebService(R"({"status": 500})"),
     false},
    {"ErrorsAtTheLastMoment",
     R"({"ads": {"display_error": -1, "consent_form": "errors"}, "attribution": {"throws": "event"},
         "notifications": {"permission": "Authorized", "schedule_fails": true}, )" +
         EveryWebService(R"({"body": "<html>"})"),
     false},
    {"Refusals",
     R"({"ads": {"auto": "skip", "consent_form": "unsupported"}, "notifications": {"permission": "Denied"}, )" +
         EveryWebService(R"({"body": ""})"),
     false},
    {"OddAnswers", R"({"remote_config": {"token_fails": true, "latency_frames": 200},
                       "billboards": {"gdpr_applies": 1, "consent_string": ""}, )" +
                       EveryWebService(R"({"body": "[null]"})")},
};
INSTANTIATE_TEST_SUITE_P(, PlayGoesOn, testing::ValuesIn(kSurvivable), testing::PrintToStringParamName());

using StartUpGivesUp = FailingServices;

TEST_P(StartUpGivesUp, OnTheNoConnectionPanel) {
  // Also false while no checker is in a scene yet, so it can be polled from the first moment of
  // start-up.
  const auto showsNoInternet = [] {
    const InternetChecker* checker = Scenes::Find<InternetChecker>();
    return checker && checker->NoInternetPanel->IsActive();
  };
  EXPECT_TRUE(driver.WaitFor(showsNoInternet, 5));
  // The second look shows that the panel stays, and that start-up has not moved on to the
  // character selection behind it.
  driver.Wait(5);
  EXPECT_TRUE(showsNoInternet());
  EXPECT_FALSE(Scenes::Find<CharacterSelection>());
}

const Outage kFinal[] = {
    {"Unavailable", R"({"remote_config": {"check": "unavailable"}})"},
    {"CheckThrows", R"({"remote_config": {"check": "throws"}})"},
};
INSTANTIATE_TEST_SUITE_P(, StartUpGivesUp, testing::ValuesIn(kFinal), testing::PrintToStringParamName());

using LosingTheNetwork = ShellFixture;

TEST_F(LosingTheNetwork, CoversTheGameUntilItComesBackAndLosesNothing) {
  StartAtHome(4);
  EnterLevel();
  // The network goes only once the level is running, so the success panel below is raised during
  // the outage and has to survive it.
  driver.Service("device", R"({"reachable": false})");
  driver.Wait(4);
  Hub().ShowSuccessPanel(1, 0);
  driver.Wait(1);
  EXPECT_TRUE(Scenes::FindNamed("NoInternetPanel"));
  EXPECT_FALSE(CanTouch("NextButton")) << "the panel takes every touch";

  driver.Service("device", R"({"reachable": true})");
  // The same panel must become usable without a restart, and going from level 4 to 5 proves that
  // the win was kept.
  driver.Until("NextButton", 5);
  EXPECT_FALSE(Scenes::FindNamed("NoInternetPanel"));
  driver.Tap("NextButton");
  driver.Home();
  EXPECT_EQ(DataModel::CurrentLevel, 5);
}

/// After the second level the game asks to send notifications, and the calendar follows, whatever the answer.
/// The outage's settings are the notification service's; what it still shows is the permission prompt.
class APermissionThatFails : public PlayFixture, public testing::WithParamInterface<Outage> {
 protected:
  Driver& driver = Launch();
};

TEST_P(APermissionThatFails, StillLeadsToTheCalendar) {
  // The service is changed after launch but before the level is won, which is what leads to the
  // request.
  driver.Service("notifications", GetParam().settings);
  driver.Set("CurrentLevel", "1");
  driver.Set("CharacterSelectionEnded", "true");
  driver.Home();
  driver.Tap("PlayButton");
  driver.Play(Goal::Win);
  driver.Tap("NextButton");
  // Only the row with unreadable settings gets here. The prompt is shown and allowed, yet
  // `NotiPermission` must still end up false, as in the rows where no prompt appears.
  if (GetParam().stillShows) {
    driver.Until("AllowButton", 10);
    driver.Tap("AllowButton");
  }
  driver.Until("Calendar/CloseButton", 10);
  EXPECT_FALSE(Scenes::FindNamed("PermissionPrompt"));
  driver.Home();
  EXPECT_EQ(DataModel::CurrentLevel, 2);
  EXPECT_FALSE(DataModel::NotiPermission) << "no reminder is planned without a granted permission";
}

const Outage kFailingPermissions[] = {
    {"CannotBeAsked", R"({"request_throws": true})", false},
    {"SettingsUnreadable", R"({"settings_throw": true})"},
    {"Denied", R"({"permission": "Denied"})", false},
};
INSTANTIATE_TEST_SUITE_P(, APermissionThatFails, testing::ValuesIn(kFailingPermissions),
                         testing::PrintToStringParamName());

class AConsentFormThatCannotShow : public ShellFixture, public testing::WithParamInterface<const char*> {};

TEST_P(AConsentFormThatCannotShow, WithdrawsTheConsentAndLeavesTheSettingsOpen) {
  // Doubled braces are literal ones, so the parameter "errors" gives {"consent_form": "errors"}.
  driver.Service("ads", fmt::format(R"({{"consent_form": "{}"}})", GetParam()));
  StartAtHome();
  driver.Tap("SettingsButton");
  driver.Until("ConsentButton");
  driver.Wait(1);  // Until the popup has grown to its size.
  driver.Tap("ConsentButton");
  driver.Wait(1);
  // The consent counts as withdrawn although no form appeared. The button goes with it, while the
  // settings popup stays, or its close button could not be tapped below.
  EXPECT_TRUE(DataModel::IsUserRemoveAdConsent);
  EXPECT_FALSE(Scenes::FindNamed("ConsentButton"));
  EXPECT_FALSE(Scenes::FindNamed("ConsentForm"));
  driver.Tap("Settings/CloseButton");
  driver.Home();
}

// With no name generator given, the tests are numbered: 0 is "errors" and 1 is "unsupported".
INSTANTIATE_TEST_SUITE_P(, AConsentFormThatCannotShow, testing::Values("errors", "unsupported"));

using StartUpKeepsTrying = ShellFixture;

TEST_F(StartUpKeepsTrying, UntilTheRemoteValuesCome) {
  // The three failures follow one another in a single session, so each starts from whatever state
  // the previous one left. The title card must outlast them all before a successful fetch lets the
  // first recruit appear.
  for (const char* failure : {"error", "invalid", "pending"}) {
    driver.Service("remote_config", fmt::format(R"({{"fetch": "{}"}})", failure));
    driver.Wait(7);
    EXPECT_TRUE(Scenes::FindNamed("TitleCard")) << failure;
  }
  driver.Service("remote_config", R"({"fetch": "success"})");
  driver.Until("Recruit1", 5);
}

}  // namespace
}  // namespace kestrow::playtest
