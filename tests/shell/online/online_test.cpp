#include "core/persistence/data_model.h"
#include "engine/frame/time.h"
#include "platform/local/local_services.h"
#include "shell/online/active_play_time_counter.h"
#include "shell/online/currency.h"
#include "shell/online/online_time.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class OnlineTest : public PlatformFixture {
 protected:
  void Choose(const std::string& service, std::string_view json) {
    platform->local->Configure(service, Record::Parse(json, service));
  }

  std::vector<float> Converted(const std::string& code) {
    std::vector<float> answers;
    GetCurrencyConversion(code, 65, [&](float dollars) { answers.push_back(dollars); });
    // The callback writes into a local list by reference, so time has to run before the function
    // returns. A failed conversion leaves the list empty.
    RunSeconds(1);
    return answers;
  }
};

TEST_F(OnlineTest, TheTimeIsTheServicesOrElseTheDevices) {
  // One good answer and three bad ones: a date that cannot be read, a body that is not JSON, and
  // an error status. The caller still gets one time in each case, but only the first counts as one
  // that can be taken.
  for (const auto& [settings, year] :
       {std::pair{R"({"body": "{\"datetime\": \"2031-05-06T07:08:09Z\"}"})", 2031},
        {R"({"body": "{\"datetime\": \"teatime\"}"})", DeviceClock().Now().Year()},
        {R"({"body": "<html>"})", DeviceClock().Now().Year()},
        {R"({"status": 503})", DeviceClock().Now().Year()}}) {
    Choose("online_time", settings);
    std::vector<int> years;
    std::vector<bool> taken;
    GetOnlineTime([&](DateTime time) { years.push_back(time.Year()); });
    CanTakeDateTime([&](bool can) { taken.push_back(can); });
    RunSeconds(1);
    EXPECT_THAT(years, ElementsAre(year)) << settings;
    EXPECT_THAT(taken, ElementsAre(year == 2031)) << settings;
  }
}

TEST_F(OnlineTest, TimestampsArePadded) {
  // The clock is set in UTC and the timestamp is in local time, hence the conversion. The 62.5
  // milliseconds print with a leading zero; the prefix stops after 06, so the rounding of the last
  // digit stays open, and the length of 17 covers it.
  DeviceClock().SetUtc(DeviceClock().ToUtc(DateTime(2025, 3, 4, 5, 6, 7).AddSeconds(0.0625)));
  EXPECT_THAT(GetTimestamp(), testing::StartsWith("2025030405060706"));
  EXPECT_EQ(GetTimestamp().size(), 17u);
}

TEST_F(OnlineTest, APriceIsConvertedOrTheFailureLogged) {
  Choose("exchange_rate", R"({"body": "{\"usd\": {\"try\": 32.5, \"old\": 0}}"})");
  // 65 divided by the rate of 32.5 gives 2. The code is sent in capitals and found under its
  // lower-case key.
  EXPECT_THAT(Converted("TRY"), ElementsAre(2));
  // A rate of zero cannot be divided by, so there is no answer, and unlike a missing code it
  // leaves no log entry.
  EXPECT_THAT(Converted("old"), IsEmpty());
  EXPECT_THAT(logged, IsEmpty());

  EXPECT_THAT(Converted("EUR"), IsEmpty());
  EXPECT_THAT(logged,
              ElementsAre("Currency code EUR not found in the JSON data.", "Failed to convert currency."));
  for (const auto& [settings, complaint] : {std::pair{R"({"body": "{"})", "Error parsing JSON data: "},
                                            {R"({"status": 404})", "Error fetching"}}) {
    Choose("exchange_rate", settings);
    EXPECT_THAT(Converted("TRY"), IsEmpty());
    // The log keeps growing from case to case, so each complaint is looked for among the earlier
    // ones.
    EXPECT_THAT(logged, Contains(HasSubstr(complaint)));
  }
}

TEST_F(OnlineTest, PlayTimeCountsScaledMinutesAndDropsTheExcess) {
  root.AddChild("Counter").Add<ActivePlayTimeCounter>();
  // Each frame now lasts 40 scaled seconds. The second frame reaches 80 and counts a minute, the
  // spare 20 are dropped, and the third starts again at 40. Carrying them over would make 120
  // seconds and a second minute.
  Time::SetScale(40 * kFramesPerSecond);
  RunFrames(3);
  EXPECT_EQ(DataModel::PlayTimeMinuteCounter, 1);
  // With time stopped, even 61 real seconds add nothing, since the counter goes by scaled time.
  Time::SetScale(0);
  RunSeconds(61);
  EXPECT_EQ(DataModel::PlayTimeMinuteCounter, 1);
}

}  // namespace
}  // namespace kestrow
