/*
 * Checks how slow calls, exceptions and log lines are reported, by reading the calls recorded for
 * the crash service and the lines in the log. Long calls are imitated by moving the engine's clock
 * forward, so no test has to wait. Taking the recorded calls also empties the record, so each
 * check sees just what happened since the one before.
 */
#include "core/util/bubble_wrap.h"
#include "core/util/debug_utils.h"
#include "core/util/quor_logger.h"
#include "engine/base/fatal_error.h"
#include "platform/local/local_services.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CallMonitoringTest : public PlatformFixture {
 protected:
  /// The names of the calls of that kind to the crash service since the last time.
  std::vector<std::string> Reported(std::string_view kind) {
    std::vector<std::string> names;
    // Calls to other services or of another kind are dropped here too, so a test cannot ask for
    // them afterwards.
    for (const OutgoingCall& call : recorder.Take()) {
      if (call.service == "crash" && call.call == kind) names.push_back(call.name);
    }
    return names;
  }

  std::vector<std::string> BreadcrumbsOfACallLasting(double seconds) {
    // The monitored call is itself the one that moves the clock, so its measured length is exactly
    // the seconds given.
    DebugUtils::MonitorAction("Game_", "Load", &Engine::SkipRealTime, engine, seconds);
    return Reported("log");
  }

  CallRecorder recorder{platform->local->calls};
};

TEST_F(CallMonitoringTest, OnlyALongCallLeavesABreadcrumb) {
  // The limits are compared in whole milliseconds: 3500.4 counts as 3500 and stays silent, while
  // 3501 is reported. In the same way 5000 is still potential and 5001 is caused.
  EXPECT_THAT(BreadcrumbsOfACallLasting(3.5004), IsEmpty());
  EXPECT_THAT(BreadcrumbsOfACallLasting(3.501),
              ElementsAre("'Game_Load' has potential ANR. Duration: 3501 ms."));
  EXPECT_THAT(BreadcrumbsOfACallLasting(5.0004),
              ElementsAre("'Game_Load' has potential ANR. Duration: 5000 ms."));
  EXPECT_THAT(BreadcrumbsOfACallLasting(5.001),
              ElementsAre("'Game_Load' caused potential ANR. Duration: 5001 ms."));
  EXPECT_THAT(logged, IsEmpty());
}

TEST_F(CallMonitoringTest, ACallThatThrowsStaysTheLastOneNamed) {
  const auto slowFailure = [&] {
    engine.SkipRealTime(9);
    throw std::runtime_error("broken");
  };
  EXPECT_THROW(DebugUtils::MonitorAction("Game_", "Load", slowFailure), std::runtime_error);
  const std::vector<OutgoingCall> calls = recorder.Take();
  // The name is recorded before the call runs. The 9 s leave no breadcrumb, because the exception
  // passes straight through.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].name, "Last Called Function");
  EXPECT_EQ(calls[0].params.at(0).value, ParamValue("Game_Load"));
}

TEST_F(CallMonitoringTest, BubbleWrapStopsEverythingButAFatalError) {
  BubbleWrap::Execute([] { throw std::out_of_range("no such rank"); });
  EXPECT_THAT(logged, ElementsAre("<color=red>BUBBLE WRAPPED:</color> std::out_of_range: no such rank"));
  EXPECT_THAT(Reported("exception"), ElementsAre("std::out_of_range: no such rank"));
  // A thrown int is no std::exception, so this needs a catch for any type.
  EXPECT_NO_THROW(BubbleWrap::Execute([] { throw 7; }));
  EXPECT_THROW(BubbleWrap::Execute([] { throw FatalError("damaged save"); }), FatalError);
}

TEST_F(CallMonitoringTest, TheLoggerTagsEachLine) {
  QuorLogger::Log("x", Color{1, 0.5f, 0, 2});
  QuorLogger::LogWarning("{x}", &root);
  QuorLogger::LogError("x");
  QuorLogger::LogError("", nullptr);
  // The colour's green of 0.5 becomes 80 in hexadecimal, and its alpha of 2 is clamped to FF.
  // Braces in a message are kept as text, and a node given as context adds its name in brackets.
  EXPECT_THAT(logged, ElementsAre("DebugLog [<color=#93DCE6>Quor</color>] <color=#FF8000FF>x</color>",
                                  "DebugWarning [<color=#93DCE6>Quor</color>] {x} (Root)",
                                  "DebugError [<color=#93DCE6>Quor</color>] x",
                                  "Debugerror [<color=#93DCE6>Quor</color>] "));
}

}  // namespace
}  // namespace kestrow
