/*
 * Checks how services.json changes the local platform's canned web replies, and how the platform
 * answers bad input. The fixture writes the settings, builds a new platform over the same folder,
 * then sends requests and runs frames until a reply arrives. Mistakes in the settings stop the
 * start with a FatalError, while damaged state files are only logged. The last test covers text
 * conversion alone and needs no platform.
 */
#include "platform/local/local_services.h"

#include <gmock/gmock.h>

#include "engine/base/fatal_error.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class LocalSettings : public PlatformFixture {
 protected:
  // The file must be in place before emplace, where the settings are read and a mistake throws. A
  // throw leaves the optional empty, so the next call can start again.
  void RestartWith(const std::string& json) {
    DataFolder(folder.Path()).Replace("services.json", json);
    platform.reset();
    platform.emplace(PlatformOptions{.dataFolder = folder.Path(), .clock = std::make_unique<VirtualClock>()});
  }

  HttpResponse Get(WebEndpoint endpoint, int& frames) {
    std::optional<HttpResponse> reply;
    platform->web.Send({.url = platform->web.UrlOf(endpoint), .timeout = 2},
                       [&](const auto& got) { reply = got; });
    // Counts the frames run before the reply: one for a canned answer, 120 for a timeout of 2
    // seconds at 60 frames a second. After 1000 silent frames value() throws.
    for (frames = 0; !reply && frames < 1000; ++frames) RunFrames();
    return reply.value();
  }
};

TEST_F(LocalSettings, AMistakeNamesItsField) {
  for (const auto& [json, field] : {std::pair{R"({"adds": {}})", "services.json: adds: "},
                                    {R"({"ads": {"nofill": []}})", "ads.nofill: unknown"},
                                    {R"({"ads": {"no_fill": ["video"]}})", "ads.no_fill[0]: "},
                                    {R"({"device": {"memory_mb": -1}})", "device.memory_mb: "},
                                    {R"({"geo_ip": {"host": "file:///etc"}})", "geo_ip.host: "},
                                    {R"({"remote": []})", "remote: "},
                                    {"{", "not valid JSON"}}) {
    EXPECT_THAT([&] { RestartWith(json); }, ThrowsMessage<FatalError>(HasSubstr(field)));
  }
}

TEST_F(LocalSettings, ChooseCannedRepliesWhichComeInALaterFrame) {
  RestartWith(R"({"server_time": {"offset_seconds": -3600}, "geo_ip": {"timeout": true},
                  "online_time": {"status": 503}, "experiments": {"host": "https://ab.example/"}})");
  int frames = 0;
  EXPECT_THAT(Get(WebEndpoint::ServerTime, frames).body, HasSubstr(R"({"serverTime":"2025-06-16T11:00:00.)"));
  EXPECT_EQ(frames, 1);
  EXPECT_FALSE(Get(WebEndpoint::GeoIp, frames).Ok());
  EXPECT_EQ(frames, 120);
  EXPECT_FALSE(Get(WebEndpoint::OnlineTime, frames).Ok());
  EXPECT_EQ(platform->web.UrlOf(WebEndpoint::Experiments), "https://ab.example/v1/vardata");
}

TEST_F(LocalSettings, DamagedStateFilesOnlyWarn) {
  for (const char* file : {"notifications.json", "remote_config_active.json", "device.json"}) {
    platform->files.Replace(file, "[7");
  }
  Reopen();
  EXPECT_EQ(logged.size(), 3u);
  EXPECT_FALSE(platform->device.Id().empty());
}

TEST(ConfigValue, ThrowsWhenItDoesNotConvert) {
  EXPECT_EQ(ConfigValue("-12").Int(), -12);
  EXPECT_EQ(ConfigValue("3000000000").Long(), 3'000'000'000);
  EXPECT_TRUE(ConfigValue("True").Bool());
  // 3000000000 exceeds an int's 2147483647, so Int refuses what Long accepts above.
  for (const char* text : {"", "1.5", "12a", "3000000000", "true"}) {
    EXPECT_THROW(ConfigValue(text).Int(), std::invalid_argument) << text;
  }
  for (const char* text : {"", "2", "[]"})
    EXPECT_THROW(ConfigValue(text).Bool(), std::invalid_argument) << text;
}

}  // namespace
}  // namespace kestrow
