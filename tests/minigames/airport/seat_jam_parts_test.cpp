/*
 * Checks the seat-jam level's parts without building its scene: which mission a counter picks, how
 * a cabin is read from JSON, and how pooled pieces form a plane. The mission tests call plain
 * functions, while the pool tests share a fixture with one small pool for each piece tag.
 */
#include "engine/render/blend_shape.h"
#include "minigames/airport/seat_jam/jam_level_manager.h"
#include "minigames/airport/seat_jam/jam_table.h"
#include "minigames/common/variants.h"
#include "support/engine_fixture.h"

namespace kestrow::AirportJam {
namespace {

// The ladder walks every mission once and then goes round from the third, as the table says; a loop start
// outside the list is held within it.
TEST(SeatJamMissionsTest, TheListGoesRoundFromItsLoopStart) {
  const CounterPolicy& ladder = kAirportJamTable.counter;
  EXPECT_EQ(VariantIndex(0, 5, ladder.loopFrom, ladder.loop), 0);
  // Twelve missions with a loop from index 2 make a round of 10: counter 12 gives 2, 21 gives 11
  // and 22 gives 2 again. A negative counter gives the first.
  const int cases[][2] = {{11, 11}, {12, 2}, {21, 11}, {22, 2}, {-1, 0}};
  for (const auto& [counter, mission] : cases)
    EXPECT_EQ(VariantIndex(12, counter, ladder.loopFrom, ladder.loop), mission) << counter;
  // A start of 40 is held at 11, so the last mission repeats; -3 is held at 0.
  EXPECT_EQ(VariantIndex(12, 13, 40), 11);
  EXPECT_EQ(VariantIndex(12, 12, -3), 0);
}

TEST(SeatJamMissionsTest, ACabinIsReadAsTheScreenShowsItAndMistakesAreRefused) {
  const auto read = [](const std::string& rows) {
    const std::string json =
        R"({"seats": "A-B", "camera": 9, "moves": 3, "spare": 1, "cabin": [)" + rows + "]}";
    return ReadMission(Record::Parse(json, "mission"));
  };
  // Grid rows count up from the last text row, so the first of two is y = 1. Seat 1B is y = 0, and
  // x = 2 because the aisle takes a column.
  const Booking booking = read(R"(".. 1B ..", ".. .. ..")").passengers.at(0);
  EXPECT_EQ(booking.start, GridCell(1, 1));
  EXPECT_EQ(booking.seat, GridCell(2, 0));
  // In order: no column C, no second row, one seat booked twice, a row one cell short.
  for (const char* rows : {R"("1C .. ..")", R"("2A .. ..")", R"("1A .. 1A")", R"("1A ..")"})
    EXPECT_THROW(read(rows), RecordError) << rows;
}

class SeatJamPoolTest : public EngineFixture {
 protected:
  SeatJamPoolTest() {
    const auto piece = [](Node& node) {
      node.Add<Pool::AirportJamIPoolObjects>();
      // The single vertex moves from x = 0 to 10, so a weight of 50 reads as 5.0.
      node.Add<BlendShape>(Share({.vertices = {{}}}), Share({.vertices = {{kRight * 10.0f}}}));
    };
    for (const char* tag : {Pool::kPlaneMiddle, Pool::kPlaneFront, Pool::kPlaneWing})
      pool.pools.push_back({tag, piece, 3});
    pool.Init();
  }

  Pool::AirportJamPoolSystem& pool = root.AddChild("Pool").Add<Pool::AirportJamPoolSystem>();
  Node& stage = root.AddChild("Stage", {kUp});
};

TEST_F(SeatJamPoolTest, OneObjectTooManyIsTheOldestAgain) {
  std::vector<Node*> taken;
  for (const float x : {1, 2, 3, 4})
    taken.push_back(pool.SpawnFromPool(Pool::kPlaneWing, {kRight * x}, &stage));
  EXPECT_EQ(stage.ChildCount(), 3);
  EXPECT_EQ(taken[3], taken[0]);
  // The reused piece takes its new pose relative to the stage, whose height gives y = 1.
  EXPECT_THAT(taken[0]->Position(), IsNear({4, 1, 0}));
  EXPECT_EQ(pool.SpawnFromPool("Piano"), nullptr);

  pool.pools.push_back(pool.pools.front());
  EXPECT_THROW(pool.Init(), std::logic_error);
}

TEST_F(SeatJamPoolTest, APlaneIsShapedFromThePiecesThereAreAndGoesBackWhole) {
  auto& set = root.Add<AirportJamEnvironmentSet>();
  set.poolSystem = pool;
  set.GetPlaneModel({.parent = stage, .blendShapes = 50, .poses = std::vector<Pose>(5)});
  std::vector<std::string> pieces;
  for (const Node* piece : stage.Children())
    pieces.push_back(
        fmt::format("{} {:.1f}", piece->name, piece->Require<MeshRenderer>().mesh->vertices[0].position.x));
  EXPECT_THAT(pieces,
              testing::ElementsAre("PlaneMiddle 5.0", "PlaneMiddle 5.0", "PlaneFront 5.0", "PlaneWing 3.0"));

  set.Reset();
  EXPECT_EQ(stage.ChildCount(), 0);
  // The pool's full three: two came back and one was never taken.
  EXPECT_EQ(root.Named("PlaneMiddleClone").ChildCount(), 3);
  EXPECT_EQ(root.Find<BlendShape>(), nullptr) << "all hidden";
  EXPECT_EQ(set.TurnToWord(6) + set.TurnToWord(7), "GA");
}

}  // namespace
}  // namespace kestrow::AirportJam
