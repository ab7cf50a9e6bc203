/*
 * Checks the device helpers by the requests they send to the local platform, and the screen
 * classes by resizing the window. Vibrations pass a user switch and, for a series, a time gate
 * shared by all callers. Reading the requests also clears them, so each expectation covers the
 * steps since the last one.
 */
#include "core/persistence/data_model.h"
#include "core/util/device/haptics.h"
#include "core/util/device/link_opener.h"
#include "core/util/device/screen_shape.h"
#include "platform/local/local_services.h"
#include "support/game/platform_fixture.h"
#include "support/probe.h"

namespace kestrow {
namespace {

using testing::ElementsAre;

class DeviceHelpersTest : public PlatformFixture {
 protected:
  std::vector<std::string> Asked() {
    std::vector<std::string> names;
    for (const OutgoingCall& call : calls.Take()) names.push_back(call.name);
    return names;
  }

  CallRecorder calls{platform->local->calls};
};

TEST_F(DeviceHelpersTest, EachVibrationHasItsEffectUnlessSwitchedOff) {
  using enum VibrationType;
  // Seven types give six requests: Click shares the light effect with Light, and MenuButton asks
  // for nothing.
  for (const auto type : {Light, Medium, Success, Fail, Click, Hard, MenuButton}) Helper::Vibrate(type);
  EXPECT_THAT(Asked(), ElementsAre("light", "medium", "success", "failure", "light", "heavy"));

  DataModel::IsVibrationOpen = false;
  Helper::Vibrate(Light);
  // A series refused by the switch must not close the gate either; otherwise the Hard one below
  // would be held back for a second.
  Helper::VibrateSeries(Light, 1);
  DataModel::IsVibrationOpen = true;
  Helper::VibrateSeries(Hard, 1);
  EXPECT_THAT(Asked(), ElementsAre("heavy"));
}

TEST_F(DeviceHelpersTest, TheSeriesGateIsSharedAndReopensThoughItsCallerHasGone) {
  using enum VibrationType;
  // Asking in each frame for 0.5 s gets through twice, at the start and once 0.3 s have passed.
  root.Add<Probe>().on["update"] = [] { Helper::VibrateSeries(Light, 0.3f); };
  RunSeconds(0.5f);
  root.DestroyNow();
  // The gate last closed at about 0.3 s, so this one at 0.5 s is refused although its earlier
  // caller is gone. At 0.8 s the gate is open again.
  Helper::VibrateSeries(Medium, 0.3f);
  RunSeconds(0.3f);
  Helper::VibrateSeries(Hard, 0.3f);
  EXPECT_THAT(Asked(), ElementsAre("light", "light", "heavy"));
}

TEST_F(DeviceHelpersTest, ALinkOpenerAsksTheDevice) {
  LinkOpener& opener = root.Add<LinkOpener>();
  opener.url = "https://example.org/rules";
  opener.OpenURLEvent();
  EXPECT_THAT(Asked(), ElementsAre(opener.url));
}

TEST_F(DeviceHelpersTest, ScreenClassesLeaveAGap) {
  // With a width of 1000 the height gives the ratio directly: 1340 is 1.34. The three digits are
  // the answers in the order of the calls below; at 1350 no class applies.
  const std::pair<int, std::string> rows[] = {{700, "100"},  {1340, "100"}, {1350, "000"},
                                              {1360, "010"}, {1999, "010"}, {2000, "001"}};
  for (const auto& [height, classes] : rows) {
    Screen::SetWindowPixels(1000, height);
    EXPECT_EQ(
        fmt::format("{:d}{:d}{:d}", MHelper::IsIpad(), MHelper::IsIphone8_iphone5(), MHelper::IsIphoneX()),
        classes)
        << height;
  }
  EXPECT_FLOAT_EQ(Helper::GetWidthForPanel(1080, 1920), 960);
}

}  // namespace
}  // namespace kestrow
