/*
 * Fetches the time from a loopback server and checks the clock that QuorDateUtils then gives.
 * FetchFrom spawns the service and runs the engine in real time until the clock is synced or
 * something is logged, so success and failure both end the wait.
 */
#include "core/util/quor_date_utils.h"
#include "core/util/server_time_service.h"
#include "support/game/loopback_server.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ServerTimeTest : public PlatformFixture {
 protected:
  void CreateService(const std::string& url) {
    // The address is set inside the spawn callback because the service acts on it while spawning:
    // a bad one is already logged when Spawn returns.
    root.Spawn("Time", [&](Node& node) { node.Add<ServerTimeService>().remoteURL = url; });
  }

  void FetchFrom(const LoopbackServer& server) {
    // Without this a message from an earlier fetch would end the wait at once.
    logged.clear();
    CreateService(server.Url("/getServerTimeV1"));
    EXPECT_TRUE(RunInRealTimeUntil(engine, [&] { return QuorDateUtils::IsSynced() || !logged.empty(); }));
  }
};

TEST_F(ServerTimeTest, RunsOnFromTheReplyWhateverTheDeviceSays) {
  // The time has blanks around it and an offset: 11:05:09+03:00 is 08:05:09 UTC.
  LoopbackServer server(
      LoopbackServer::Reply(200, R"({"zone": 1, "serverTime": " 2025-03-01T11:05:09+03:00 "})"));
  FetchFrom(server);
  EXPECT_THAT(server.Request(), testing::StartsWith("GET /getServerTimeV1 "));

  // Neither a device clock nine days ahead nor a stopped time scale moves server time; the 2.5
  // seconds run do.
  DeviceClock().Advance(TimeSpan::FromDays(9));
  Time::SetScale(0);
  RunSeconds(2.5f);
  EXPECT_EQ(QuorDateUtils::GetServerTime(), DateTime(2025, 3, 1, 8, 5, 9).AddSeconds(2.5));
  QuorDateUtils::AdvanceSeconds(3600);
  // 08:05:09 plus 2.5 s plus an hour is 09:05:11.5, and the text drops the half second.
  EXPECT_EQ(QuorDateUtils::UtcNowString(), "2025-03-01 09:05:11Z");
  EXPECT_EQ(QuorDateUtils::Now(), DeviceClock().Now());
}

TEST_F(ServerTimeTest, ABadReplyIsLoggedOnceAndLeavesTheDevicesClock) {
  // The 500 carries a valid body and is refused all the same. The last time of the year 9999 is
  // well formed but refused too.
  const std::tuple<int, std::string, std::string> cases[] = {
      {500, R"({"serverTime": "2025-03-01T08:05:09Z"})", "500"},
      {200, "<html>", "not valid JSON"},
      {200, "{}", "Couldn't parse server time"},
      {200, R"({"serverTime": "noon"})", "Couldn't parse server time"},
      {200, R"({"serverTime": "9999-12-31T23:59:59Z"})", "Couldn't parse server time"},
      {200, R"({"serverTime": 17})", "serverTime"},
  };
  for (const auto& [status, body, reason] : cases) {
    FetchFrom(LoopbackServer(LoopbackServer::Reply(status, body)));
    EXPECT_THAT(logged, ElementsAre(HasSubstr(reason)));
  }
  // Without a sync the hour is not added, and UtcNow stays with the device.
  QuorDateUtils::AdvanceSeconds(3600);
  EXPECT_FALSE(QuorDateUtils::IsSynced());
  EXPECT_EQ(QuorDateUtils::UtcNow(), DeviceClock().UtcNow());
}

TEST_F(ServerTimeTest, ASilentServerIsGivenFiveSeconds) {
  const SystemClock real;
  FetchFrom(LoopbackServer(std::nullopt));
  EXPECT_GE(real.Uptime(), 4.9);
  EXPECT_THAT(logged, ElementsAre(HasSubstr("Timeout")));
}

TEST_F(ServerTimeTest, ABadAddressFailsWithoutARequest) {
  CreateService("/getServerTimeV1");
  EXPECT_THAT(logged, ElementsAre(HasSubstr("Invalid URL: '/getServerTimeV1'")));
}

}  // namespace
}  // namespace kestrow
