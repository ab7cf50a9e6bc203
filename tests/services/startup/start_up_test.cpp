/*
 * Checks the services from start to quit: the frame in which each one begins, how they carry on
 * when a backend fails, and what survives into another run. Choose sets a backend's reply, Start
 * or Boot runs the services against it, and the recorded calls and config answers are compared.
 * Cases that loop over backend failures call Restart first, so that each outcome meets a new run.
 * The retry cases use Start and count the seconds themselves, because the answer comes late.
 */
#include "core/events/event_names.h"
#include "core/events/quor_bus.h"
#include "core/util/quor_date_utils.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/event_catalogue.h"
#include "services/attribution/facebook_manager.h"
#include "services/consent/lgpd_manager.h"
#include "services/rating/quor_rate_me.h"
#include "services/services_fixture.h"
#include "services/services_nodes.h"

namespace kestrow {
namespace {

using StartUp = ServicesFixture;

TEST_F(StartUp, StartsEachServiceInItsFrame) {
  Start();
  std::vector<std::string> firsts;
  const auto note = [&](int frame, const std::string& what, bool happened) {
    // The text ends in a space and the frame is appended to it, so a prefix match finds an earlier
    // note whatever its frame, and the first frame is the one kept.
    const auto known = [&](const std::string& first) { return first.starts_with(what); };
    if (happened && std::ranges::none_of(firsts, known)) firsts.push_back(what + std::to_string(frame));
  };
  for (int frame = 1; frame <= 12; ++frame) {
    RunFrames();
    note(frame, "social ", !Calls("social").empty());
    note(frame, "ads ", !Calls("ads").empty());
    note(frame, "copies ", FirebaseManager::initialized());
    note(frame, "answer ", !responses.empty());
  }
  EXPECT_THAT(firsts, ElementsAre("social 1", "ads 3", "copies 9", "answer 10"));
  EXPECT_THAT(Calls("social"), ElementsAre("init", "activate", "advertiser_tracking(enabled=true)"));
  EXPECT_TRUE(QuorDateUtils::IsSynced());
  EXPECT_THAT(*platform->files.Read("calls.jsonl"), Not(HasSubstr("placeholder")));
}

TEST_F(StartUp, AFailingSocialServiceDoesNotHoldUpAds) {
  for (const char* outcome : {R"({"init_throws": true})", R"({"init_fails": true})"}) {
    Restart();
    Choose("social", outcome);
    Boot();
    // Boot has forgotten the calls of the start itself, so an empty list means that this event was
    // dropped.
    FacebookManager::SendAdImpressionEvent({});
    EXPECT_TRUE(Local().ads.IsInitialized()) << outcome;
    EXPECT_THAT(Calls("social"), IsEmpty()) << outcome;
  }
}

TEST_F(StartUp, TheSocialServiceStopsTimeWhileItHidesTheGame) {
  Boot();
  for (const bool shown : {false, true}) {
    Choose("social", fmt::format(R"({{"game_shown": {}}})", shown));
    RunFrames();
    EXPECT_EQ(Time::Scale(), shown ? 1 : 0);
  }
}

TEST_F(StartUp, MalformedRepliesLeaveTheDeviceInCharge) {
  for (const char* body :
       {R"("")", R"("<html>")", "[1]", R"({"serverTime": 7})", R"({"serverTime": "soon"})"}) {
    Restart();
    // The same body answers both the time and the region lookup. It goes in as JSON, so wrong
    // types such as [1] or a numeric serverTime are tried too.
    for (const char* endpoint : {"server_time", "geo_ip"})
      Choose(endpoint, fmt::format(R"({{"body": {}}})", body));
    Boot();
    EXPECT_EQ(QuorDateUtils::UtcNow(), DeviceClock().UtcNow()) << body;
    EXPECT_TRUE(AdManager::IsAdSdkInitialized() && responses.at(0).isSuccess) << body;
  }
}

TEST_F(StartUp, ASecondManagerLeavesTheSessionAlone) {
  Boot();
  const std::string session = QuorSDKManager::Instance()->SessionId();
  Scenes::Open("Again", BuildServices);
  RunFrames();
  EXPECT_EQ(Scenes::FindAll<QuorSDKManager>().size(), 1u);
  EXPECT_EQ(QuorSDKManager::Instance()->SessionId(), session);
}

TEST_F(StartUp, CountsActiveDaysByTheDayOfTheMonth) {
  std::vector<int> days;
  for (const DateTime date :
       {DateTime(2025, 3, 5), DateTime(2025, 3, 5, 9), DateTime(2025, 4, 5), DateTime(2025, 4, 6)}) {
    Restart();
    DeviceClock().SetUtc(date);
    Start();
    days.push_back(DataModel::NumberOfActiveDays);
  }
  // 5 March at midnight, 5 March at 9:00 and 5 April share the day number 5 and count once; 6
  // April adds one. The first count is the base, whatever it starts from.
  EXPECT_THAT(days, ElementsAre(days[0], days[0], days[0], days[0] + 1));
}

TEST_F(StartUp, QuittingEndsTheSessionAndUploads) {
  LinkGame().context = 1;
  Boot();
  report::SessionStart();
  // Thirteen hours are the 46800 seconds reported by SessionEnd; the daily flag turns true over
  // the same stretch.
  DeviceClock().Advance(TimeSpan::FromHours(13));
  engine.Quit();
  const std::string id = "session_id='" + QuorSDKManager::Instance()->SessionId() + "'";
  EXPECT_THAT(Calls("analytics"),
              ElementsAre("event SessionStart(first_daily_session=false, " + id + ")",
                          "event SessionEnd(first_daily_session=true, " + id +
                              ", session_duration=46800, session_end_reason='-', game_context='in_level')",
                          "upload"));
  EXPECT_THAT(Calls("attribution", "event"), ElementsAre("quittime_600_9999(time='600_9999')"));
}

using RemoteConfiguration = ServicesFixture;

TEST_F(RemoteConfiguration, AnswersOnceWithAFailureWhenItCannotGoOn) {
  // The throttled reply fails once and would succeed on a second try, so a single failed answer
  // after 7 seconds shows that none was made.
  for (const char* outcome :
       {R"({"check": "throws"})", R"({"check": "unavailable"})", R"({"fetch": "throttled", "times": 1})"}) {
    SCOPED_TRACE(outcome);
    Restart();
    Choose("remote_config", outcome);
    Start();
    RunSeconds(7);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_FALSE(responses[0].isSuccess || responses[0].remoteConfig || FirebaseManager::initialized());
  }
}

TEST_F(RemoteConfiguration, RetriesOtherFailuresEveryThreeRealSeconds) {
  // The waits must run on real time, so the game's time is stopped.
  Time::SetScale(0);
  for (const char* outcome : {"error", "invalid", "pending"}) {
    SCOPED_TRACE(outcome);
    Restart();
    Choose("remote_config", fmt::format(R"({{"fetch": "{}", "times": 2}})", outcome));
    Start();
    // Two failures cost two waits of 3 seconds, so the third attempt falls just after 6 seconds
    // and succeeds before 10; that makes three token requests.
    RunSeconds(6);
    EXPECT_THAT(responses, IsEmpty());
    RunSeconds(4);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_TRUE(responses[0].isSuccess);
    EXPECT_EQ(Calls("remote_config", "request_token").size(), 3u);
  }
}

TEST_F(RemoteConfiguration, WaitsForTheNetworkBeforeFetchingAgain) {
  // Static, because the handler is passed as a plain function pointer and cannot capture.
  static std::vector<std::string> tokens;
  QuorBus::Subscribe(
      FirebaseEvents::ON_GET_FIREBASE_TOKEN, +[](std::string token) { tokens.push_back(token); });
  Choose("device", R"({"reachable": false})");
  Start();
  RunSeconds(10);
  // Ten seconds would have held three retries; while the device is offline there is no second
  // fetch.
  EXPECT_EQ(Calls("remote_config", "fetch").size(), 1u);
  Choose("device", R"({"reachable": true})");
  RunSeconds(3.5f);
  EXPECT_EQ(responses.size(), 1u);
  EXPECT_EQ(tokens.size(), 1u);
}

TEST_F(RemoteConfiguration, RemembersValuesAcrossRunsButNeverThePassword) {
  Local().remoteConfig.Override("ladder", Record::Parse("[1, 2]", "test"));
  Local().remoteConfig.Override("cheat_password", Record::Parse(R"("hunter2")", "test"));
  EXPECT_EQ(FirebaseManager::GetValue("ladder").Text(), "");
  Boot();
  EXPECT_EQ(responses.at(0).remoteConfig->at("cheat_password").Text(), "hunter2");
  Restart();
  // Read before the new run is started, so the value comes from the saved copy, with its spacing
  // normalised.
  EXPECT_EQ(FirebaseManager::GetValue("ladder").Text(), "[1,2]");
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_THAT(*platform->files.Read(file.path().filename().string()), Not(HasSubstr("hunter2"))) << file;
  }
}

TEST_F(StartUp, GivesConsentOnlyInBrazil) {
  struct Case {
    const char* geoIp;
    const char* region;
    bool isBrazil;
  };
  // An answered lookup outranks the device's region, and its first loc line counts, trimmed and in
  // either case. Without a loc line, or after a timeout, the region decides, as for br and BR. A
  // body sent with status 500 is ignored, and an empty region is not Brazil.
  for (const auto& [geoIp, region, isBrazil] :
       {Case{"{}", "BR", false}, Case{R"({"body": "ip=1\r\nloc= br \r\nloc=US\r\n"})", "US", true},
        Case{R"({"body": "colo=BR\n"})", "br", true}, Case{R"({"body": "loc=BR", "status": 500})", "", false},
        Case{R"({"timeout": true})", "BR", true}}) {
    SCOPED_TRACE(geoIp);
    Restart();
    Choose("geo_ip", geoIp);
    Choose("device", fmt::format(R"({{"region": "{}"}})", region));
    Boot();
    EXPECT_EQ(Local().ads.UserConsent().value_or(false), isBrazil);
    RunSeconds(2);
    EXPECT_TRUE(LGPDManager::IsGeoIpReady());
  }
}

TEST_F(StartUp, AsksForARatingOnceAfterTheLevelAndTheCooldown) {
  Boot();
  const auto asksAfter = [&](float seconds) {
    RunSeconds(seconds);
    QuorRateMe::Instance()->ShowRateBox();
    return Calls("rate_prompt", "request").size();
  };
  EXPECT_EQ(asksAfter(5), 0u);
  DataModel::CurrentLevel = 1;
  EXPECT_EQ(asksAfter(3), 0u);
  EXPECT_EQ(asksAfter(3.1f), 1u);
  Restart();
  Boot();
  // Restart cleared the calls, so zero means no new request: having asked is remembered across
  // runs.
  EXPECT_EQ(asksAfter(7), 0u);
}

}  // namespace
}  // namespace kestrow
