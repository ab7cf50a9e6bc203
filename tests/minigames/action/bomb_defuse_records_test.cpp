/*
 * Checks the bomb boards as data, without a scene: the shipped records, the poses that lift one
 * rope over another, the rule for moving plugs and the solver that keeps to it. A PlugBoard holds
 * the end socket of each rope and, for each crossing pair, the rope on top. Moved gives the board
 * after a move, or nothing when the rule forbids it, and Solve gives the moves that untangle a
 * board. The shipped boards are solved and replayed move by move, and the outcome is checked both
 * by the PlugBoard and by its sockets alone.
 */
#include <gmock/gmock.h>

#include "engine/data/assets.h"
#include "engine/data/record.h"
#include "minigames/action/bomb_defuse/board_geometry.h"
#include "minigames/action/bomb_defuse/bomb_keypad.h"
#include "minigames/action/bomb_defuse/bomb_table.h"
#include "minigames/action/bomb_defuse/plug_board.h"
#include "minigames/action/bomb_defuse/rope_records.h"

namespace kestrow::BombDefuseLevel {
namespace {

using testing::ElementsAre;

TEST(BombDefuseRecordsTest, EveryBoardStartsTangledWithASpareSocketAndAPoseForEveryLink) {
  const BombDefuseRecords records = LoadBombDefuseRecords();
  // Play past the last board goes on from the sixth, so there must be at least that many.
  ASSERT_GE(records.levels.size(), 6u);
  EXPECT_LE(records.levels.size(), 12u);
  EXPECT_EQ(records.ropeColors.size(), 11u);
  for (const RopeData& level : records.levels) {
    // A plug moves into a free socket, so with as many sockets as ropes nothing could move.
    EXPECT_GT(level.endSlotCount, level.ropeCount);
    EXPECT_FALSE(level.over.empty());
    std::vector<int> starts, ends;
    for (const SingleRopeData& rope : level.datas) {
      ASSERT_EQ(rope.linkPosses.size(), static_cast<std::size_t>(kLinkCount));
      EXPECT_LE(std::abs(rope.plugEndTransform.pos.x), kPlugReach);
      starts.push_back(rope.startSlotID), ends.push_back(EndSlotOf(level, rope));
    }
    EXPECT_FALSE(IsUntangled(level, starts, ends));
  }
  for (const std::string& code : records.passwords) EXPECT_GE(code.size(), 4u);
}

// The rope on top is raised where the two cross, and lies on the face elsewhere.
TEST(BombDefuseRecordsTest, PosesLiftTheRopeOnTopWhereTwoCross) {
  const RopeData data{.ropeCount = 2, .startSlotCount = 2, .endSlotCount = 3};
  const std::vector<RopePlan> ropes{{0, 2}, {1, 0}};
  // Rope 0 starts before rope 1 but ends after it, in socket 2 against 0; that reversed order
  // makes the two cross.
  ASSERT_THAT(CrossingPairs(data, ropes), ElementsAre(std::pair(0, 1)));
  const auto poses = LinkPosesOf(data, ropes, {{.over = 1, .under = 0}});
  float highestOver = 0, highestUnder = 0;
  for (int j = 3; j < kLinkCount - 3; ++j) {
    highestOver = std::max(highestOver, poses[1][j].pos.y - kFaceY);
    highestUnder = std::max(highestUnder, poses[0][j].pos.y - kFaceY);
  }
  EXPECT_NEAR(highestUnder, kRopeRadius, 1e-4f);
  // The centre of the upper rope must clear the full thickness of the lower one, two radii, and
  // its own radius on top.
  EXPECT_GT(highestOver, 3 * kRopeRadius);
}

TEST(BombDefuseRecordsTest, ABoardThatDoesNotSaySettleEveryCrossingIsRefused) {
  const auto read = [](std::string_view over) {
    const std::string json =
        R"({"levels": [{"defuseTime": 40, "startSlots": 2, "endSlots": 3, "ropes": [)"
        R"({"start": 0, "end": 2, "color": "Red"}, {"start": 1, "end": 0, "color": "Blue"}],)"
        R"("over": )" +
        std::string(over) + "}]}";
    return Record::Parse(json, "test");
  };
  EXPECT_NO_THROW(ReadRopeLevels(read("[[1, 0]]")));
  EXPECT_THROW(ReadRopeLevels(read("[]")), RecordError);
  // This list settles one pair both ways and names a rope 5 on a board of two.
  EXPECT_THROW(ReadRopeLevels(read("[[0, 1], [1, 0], [0, 5]]")), RecordError);
}

// Three ropes, 0 over 1 where they cross and 2 apart: a plug passes over the ropes whose plugs it passes,
// taking back a crossing where it lay over and making one where there was none.
TEST(BombDefuseRecordsTest, APlugsRopePassesOverThePlugsBetweenItsSockets) {
  const PlugBoard board{.slots = {0, 1, 3}, .over = {{{0, 1}, 0}}};
  struct Case {
    int rope, to;
    PlugBoard after;
  };
  // Rope 0 going from socket 0 to 4 passes the plugs in 1 and 3: its crossing with rope 1 is taken
  // back and one with rope 2 is made, rope 0 on top. Rope 1 going to 2 passes no plug, so nothing
  // changes but its socket.
  for (const Case& c : {
           Case{0, 2, {.slots = {2, 1, 3}}},
           Case{0, 4, {.slots = {4, 1, 3}, .over = {{{0, 2}, 0}}}},
           Case{1, 4, {.slots = {0, 4, 3}, .over = {{{0, 1}, 0}, {{1, 2}, 1}}}},
           Case{1, 2, {.slots = {0, 2, 3}, .over = {{{0, 1}, 0}}}},
           Case{2, 2, {.slots = {0, 1, 2}, .over = {{{0, 1}, 0}}}},
       }) {
    SCOPED_TRACE(fmt::format("rope {} to {}", c.rope, c.to));
    EXPECT_EQ(Moved(board, c.rope, c.to), c.after);
  }
}

// The board's one rule: only the rope on top may pass over another's plug.
TEST(BombDefuseRecordsTest, ARopeMayNotPassUnderAnothersPlug) {
  const PlugBoard crossed{.slots = {2, 1}, .over = {{{0, 1}, 0}}};
  EXPECT_FALSE(Moved(crossed, 1, 3)) << "rope 1 would pass under rope 0's plug";
  EXPECT_EQ(Moved(crossed, 0, 0), (PlugBoard{.slots = {0, 1}})) << "rope 0 passes back over rope 1's";
  // Taking rope 1 to socket 3 would part the two as well, but the rule forbids it, which leaves
  // this answer of one move.
  EXPECT_THAT(Solve(crossed, 4), ElementsAre(std::pair(0, 0)));
}

// Every board can be untangled by its rule, and the answer leaves the ropes apart as the board draws them.
TEST(BombDefuseRecordsTest, EveryBoardIsSolvedByTheRuleIntoPlugsWhoseRopesLieApart) {
  for (const RopeData& level : LoadBombDefuseRecords().levels) {
    PlugBoard board = PlugBoard::Of(level);
    const std::vector<std::pair<int, int>> moves = Solve(board, level.endSlotCount);
    ASSERT_FALSE(moves.empty());
    // Each move is checked as it is replayed: value() throws when Moved refuses one, which fails
    // the test.
    for (const auto& [rope, slot] : moves) board = Moved(board, rope, slot).value();
    std::vector<int> starts;
    for (const SingleRopeData& rope : level.datas) starts.push_back(rope.startSlotID);
    EXPECT_TRUE(board.IsUntangled());
    EXPECT_TRUE(IsUntangled(level, starts, board.slots));
  }
}

TEST(BombDefuseRecordsTest, RowsAreLaidOutFromTheirMiddle) {
  EXPECT_FLOAT_EQ(RowX(3, 0), -1);
  EXPECT_FLOAT_EQ(RowX(3, 2), 1);
  EXPECT_FLOAT_EQ(RowX(4, 0), -1.5f);
  EXPECT_FLOAT_EQ(RowX(4, 3), 1.5f);
}

// With twelve records: 0 to 11 in order, then 5 to 11, then 11 held, and round again with period twelve.
TEST(BombDefuseRecordsTest, PastTheLastBoardPlayGoesOnFromTheSixth) {
  const auto boardOf = [](int mission, int boards) {
    return VariantIndex(boards, mission, kBombDefuseTable.counter.loopFrom, kBombDefuseTable.counter.loop);
  };
  std::vector<int> played;
  for (const int mission : {0, 11, 12, 18, 19, 23, 24}) played.push_back(boardOf(mission, 12));
  EXPECT_THAT(played, ElementsAre(0, 11, 5, 11, 11, 11, 5));
  // Six boards leave a loop of one, so mission 7 plays the last board.
  EXPECT_EQ(boardOf(7, 6), 5);
}

TEST(BombDefuseRecordsTest, TheCountdownReadsMinutesAndSeconds) {
  // Seconds are cut, not rounded: 65.9 is one minute and 5.9 s, and reads 01:05.
  EXPECT_EQ(BombUIManager::Format(65.9f), "01:05");
  EXPECT_EQ(BombUIManager::Format(6), "00:06");
  EXPECT_EQ(BombUIManager::Format(0.4f), "00:00");
}

}  // namespace
}  // namespace kestrow::BombDefuseLevel
