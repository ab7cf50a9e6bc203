/*
 * Checks how a league's score rows are made up, stored as text and cut into the window shown
 * around the player. The fixture completes one stored table, which the tests write out, read back
 * or hand to WindowAround. Bot scores vary from draw to draw, so most checks on them are ranges.
 */
#include "liveops/league/lead_table.h"

#include <set>

#include <gmock/gmock.h>

#include "liveops/league/league_records.h"
#include "support/engine_fixture.h"

namespace kestrow::league {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

class LeadTable : public EngineFixture {
 protected:
  LeadTable() { CompleteScores(stored, names, 2, 500); }

  Window Around(int place) const { return WindowAround(player, place, stored, names, 2); }
  static std::size_t NamesIn(const Scores& rows) {
    std::set<std::string> found;
    for (const LeadItemScore& row : rows) found.insert(row.nickName);
    return found.size();
  }

  const std::vector<std::string> names = LoadNicknames();
  const LeadItemScore player{9, 33, "Me", 1, 70};
  Scores stored;
};

TEST_F(LeadTable, TheShippedNicknamesSuitTheFile) {
  // The set may be no smaller than the list, which rules out duplicates, and must also reach a
  // fixed minimum of names.
  EXPECT_GE(std::set(names.begin(), names.end()).size(),
            std::max<std::size_t>(names.size(), 2 * kRowCount + 2));
  EXPECT_THAT(names, testing::Each(testing::MatchesRegex("[^#[:space:]]+")));
}

TEST_F(LeadTable, ANewOneFallsFromTheTiersBestButNeverBelowOne) {
  ASSERT_EQ(stored.size(), kRowCount);
  EXPECT_THAT(stored[0].xp, AllOf(Ge(496), Le(500)));
  for (int i = 1; i < kRowCount; ++i) EXPECT_THAT(stored[i - 1].xp - stored[i].xp, AllOf(Ge(1), Le(4)));

  Scores poor;
  CompleteScores(poor, names, 0, 6);
  EXPECT_EQ(poor.back().xp, 1);
}

TEST_F(LeadTable, ReadsBackWhatItWrote) {
  EXPECT_EQ(WriteScores({{1, 2, "Ann", 3, 40}, {5, 0, "Bo", 3, 38}}), "1#2#Ann#3#40#,5#0#Bo#3#38#");
  EXPECT_EQ(ReadScores(WriteScores(stored)), stored);
  EXPECT_EQ(ReadScores(WriteScores(stored) + ",1#1#Twelfth#1#1#"), stored);
}

TEST_F(LeadTable, KeepsTheRowsBeforeABadOneAndMakesUpTheRest) {
  const LeadItemScore good{1, 2, names[1], 3, 40};
  for (const std::string bad : {"", "1#2#Cut#3#4", "x#2#A#3#4#", "1#99#A#3#4#", "-1#2#A#3#4#", "1#2#A#-3#4#",
                                "1#2#A#3#99999999999#"}) {
    Scores rows = ReadScores(WriteScores({good}) + "," + bad + ",1#2#After#3#4#");
    ASSERT_THAT(rows, ElementsAre(good)) << bad;
    // The row that was kept bears a name from the list, so the rows made up must avoid that name,
    // and they go on down from its 40 xp and not from 500.
    CompleteScores(rows, names, 3, 500);
    EXPECT_EQ(NamesIn(rows), kRowCount);
    EXPECT_LT(rows[1].xp, good.xp);
  }
}

TEST_F(LeadTable, EveryWindowHasThePlayerOnceAndOnTheirLine) {
  for (const auto& [place, row] :
       {std::pair{0, 0}, {4, 4}, {10, 10}, {11, 10}, {20, 10}, {21, 5}, {494, 5}}) {
    SCOPED_TRACE(place);
    const Window window = Around(place);
    EXPECT_EQ(PlayerRow(place), row);
    EXPECT_EQ(window.rows.at(row), player);
    EXPECT_EQ(window.firstLine + row, place + 1);
    EXPECT_EQ(NamesIn(window.rows), kRowCount);
  }
}

TEST_F(LeadTable, NearTheTopTheBotsAreTheStoredOnes) {
  EXPECT_EQ(Around(3).rows[2], stored[2]);
  EXPECT_EQ(Around(3).rows[4], stored[3]);

  const Scores rows = Around(18).rows;
  EXPECT_EQ(rows[0], stored[8]);
  EXPECT_EQ(rows[2], stored[10]);
  for (int i = 3; i < kRowCount - 1; ++i) EXPECT_THAT(rows[i - 1].xp - rows[i].xp, AllOf(Ge(0), Le(1)));
}

TEST_F(LeadTable, FurtherDownTheBotsHaveAboutThePlayersXp) {
  for (int draw = 0; draw < 20; ++draw) {
    const Scores rows = Around(300).rows;
    // With the player at 70 xp, the top row has 75 or 76 and the row just above the player 71 or
    // 72.
    for (int i = 0; i < kMiddleRow; ++i) EXPECT_THAT(rows[i].xp - player.xp, AllOf(Ge(5 - i), Le(6 - i)));
    for (int i = kMiddleRow + 1; i < kRowCount; ++i)
      EXPECT_THAT(rows[i - 1].xp - rows[i].xp, AllOf(Ge(0), Le(1)));
  }
  EXPECT_EQ(WindowAround({}, 300, stored, names, 2).rows.back().xp, 0);
}

}  // namespace
}  // namespace kestrow::league
