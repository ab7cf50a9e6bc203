/*
 * Checks two rules of the patrol without running the level: the share paid for a row of decisions,
 * and the refusal of suspect records that would leave a check without an end.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/data/record.h"
#include "minigames/border/street_patrol/patrol_records.h"
#include "minigames/border/street_patrol/patrol_table.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow::CopPatrol {
namespace {

/// The share that the patrol's table gives these decisions.
float ScoreOf(const std::vector<bool>& rightDecisions) {
  return ShareOf(kStreetPatrolTable.share, rightDecisions);
}

TEST(StreetPatrolRules, RightDecisionsOutweighWrongOnesWithinTheLimits) {
  EXPECT_EQ(ScoreOf({true, true, true}), 1);
  // The share is no plain fraction: two right of three give 0.632, not 0.667, and two of four
  // 0.33, not 0.5.
  EXPECT_NEAR(ScoreOf({true, false, true}), 0.632f, 1e-3f);
  EXPECT_NEAR(ScoreOf({true, true, false, false}), 0.33f, 1e-3f);
  EXPECT_EQ(ScoreOf({false, false, false}), 0);
}

TEST(StreetPatrolRules, ASuspectWhoseCheckCouldNotEndIsRefused) {
  // Doubled braces are fmt's way to write single ones. `more` is put in before the dialog, so it
  // must bring its own trailing comma.
  const auto read = [](std::string_view choice, std::string_view more) {
    ReadSuspect(Record::Parse(fmt::format(R"({{"person": "chef", "at": [0, 0], "card": ["A", 1, 2], {}
                                               "dialog": [{{"choices": [[1, "letGo"], [2, "{}"]]}}]}})",
                                          more, choice),
                              "test"));
  };
  const std::string item = R"("carries": [{"model": "duck", "name": 3, "place": "leftPocket"}],)";
  // The valid record comes first, and each refusal below differs from it in one thing.
  EXPECT_NO_THROW(read("search", item));
  EXPECT_THROW(read("next", item), RecordError);
  EXPECT_THROW(read("search", ""), RecordError);
  EXPECT_THROW(read("search", item + R"("inTheAct": true,)"), RecordError);
}

}  // namespace
}  // namespace kestrow::CopPatrol
