#include "engine/frame/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "minigames/border/bus_puzzle/line_manager.h"
#include "minigames/border/bus_puzzle/puzzle_car.h"
#include "minigames/border/bus_puzzle/puzzle_fix_camera.h"
#include "minigames/border/bus_puzzle/puzzle_guide_to_point.h"
#include "minigames/border/bus_puzzle/puzzle_man.h"
#include "minigames/border/bus_puzzle/puzzle_transfer_manager.h"
#include "support/engine_fixture.h"

namespace kestrow::BusPuzzle {
namespace {

/// Two bays side by side along +z, each with its entry trigger, its stop and its exit; buses stand in a
/// row along x and face +z, towards the bays.
class BusPuzzleRules : public EngineFixture {
 protected:
  BusPuzzleRules() {
    park = root.AddChild("Bays").Add<PuzzleParkManager>();
    Node& hub = root.AddChild("Boarding");
    transfer = hub.Add<PuzzleTransferManager>();
    line = hub.Add<LineManager>();
    transfer->lineManager = line;
    transfer->puzzleParkManager = park;
    park->puzzleTransferManager = transfer;
    line->Configure(
        {.puzzlePeoples = Makers(), .lineHolder = root.AddChild("Queue"), .puzzleTransferManager = transfer});
    for (const float x : {0.0f, 4.0f}) park->parkAreas.emplace_back(AddBay(x));
  }

  PuzzleParkArea& AddBay(float x) {
    Node& node = root.AddChild("Bay", {.position = {x, 0, 20}});
    auto& bay = node.Add<PuzzleParkArea>();
    bay.ParkablePoint = node.AddChild("Point");
    AddTrigger(node, kBayEntryTag, {0, 0, -2});
    AddTrigger(node, kParkStopTag, {0, 0, 0});
    return bay;
  }
  static Node& AddTrigger(Node& parent, std::string_view tag, Vec3 at) {
    Node& area = parent.AddChild(std::string(tag), {.position = at});
    area.tag = tag;
    auto& box = area.Add<BoxCollider>(Vec3(2, 1, 0.5f));
    box.isTrigger = true;
    return area;
  }

  PuzzleCar& AddBus(Vec3 at, PuzzleColor color = PuzzleColor::Blue, bool toldItsCarPark = true) {
    Node& node = root.AddChild("Bus", {.position = at});
    node.tag = kCarTag;
    node.Add<RigidBody>().isKinematic = true;
    node.Add<BoxCollider>(Vec3(1.2f, 1.5f, 2.4f)).center = {0, 0.75f, 0};
    auto& bus = node.Add<PuzzleCar>();
    bus.Configure({.fSpeed = 0.16f,  // As the car park drives them.
                   .puzzleColor = color,
                   .puzzleParkManager = toldItsCarPark ? park : Handle<PuzzleParkManager>()});
    return bus;
  }

  std::vector<std::function<PuzzleMan&(Node&)>> Makers() {
    std::vector<std::function<PuzzleMan&(Node&)>> makers;
    for (int color = 0; color < kPuzzleColors; ++color) {
      makers.emplace_back([color](Node& holder) -> PuzzleMan& {
        return holder.AddChild("Person").Add<PuzzleMan>(
            PuzzleMan::Settings{.puzzleColor = static_cast<PuzzleColor>(color)});
      });
    }
    return makers;
  }

  /// Runs until the bus stands in its bay, taking on people.
  void Park(PuzzleCar& bus) {
    bus.Tap();
    for (int frame = 0; frame < 600 && !IsParked(bus); ++frame) RunFrames();
    ASSERT_TRUE(IsParked(bus));
  }
  bool IsParked(const PuzzleCar& bus) const {
    return std::ranges::any_of(park->puzzleCars(),
                               [&](const Handle<PuzzleCar>& car) { return car.Get() == &bus; });
  }

  Handle<PuzzleParkManager> park;
  Handle<PuzzleTransferManager> transfer;
  Handle<LineManager> line;
};

TEST_F(BusPuzzleRules, ATapReservesTheFirstFreeBayAndABusThatHoldsOneIgnoresTapsEvenParked) {
  PuzzleCar& bus = AddBus({0, 0, 0});
  RunFrames();
  Park(bus);
  EXPECT_EQ(bus.Bay(), park->parkAreas[0].Get());
  EXPECT_FALSE(bus.IsGoingForward() || bus.IsCrashed() || bus.IsAutoControlled());
  bus.Tap();
  RunFrames(30);
  EXPECT_FALSE(park->parkAreas[1]->HasCar()) << "a parked bus reserves no second bay";
  EXPECT_FALSE(bus.IsGoingForward());
  EXPECT_EQ(bus.Bay(), park->parkAreas[0].Get());
}

// A bus that turns at a bend takes its heading, and the bend opens the two areas of its side and closes the
// other two, however they stood; a bend without both `L` and `R` leaves them as they are. On our car park
// only the bend at its mouth has a side, the same for every bus, so every turn there does the same: the right
// way's bends, which no bus reaches, are closed from the first turn and a player sees no change.
TEST_F(BusPuzzleRules, ABendOpensTheAreasOfItsSideAsABusTurnsThereAndClosesTheOthers) {
  struct Case {
    bool LoRF, hasR;
    std::array<bool, 4> open;  ///< After the turn: L, LL, R, RR.
  };
  constexpr std::array kBefore{false, true, true, false};
  for (const Case& c : {Case{true, true, {true, true, false, false}},
                        Case{false, true, {false, false, true, true}}, Case{true, false, kBefore}}) {
    SCOPED_TRACE(testing::Message() << "LoRF " << c.LoRF << ", R " << c.hasR);
    Node& set = root.AddChild("Set");
    std::array<Handle<Node>, 4> areas;
    for (int i = 0; i < 4; ++i) {
      // Where the bus that turns never goes.
      areas[i] = AddTrigger(set, kTurnTag, {40.0f + 5.0f * i, 0, 0});
      areas[i]->SetActive(kBefore[i]);
    }
    Node& bend = set.AddChild("Bend");
    Node& heading = bend.AddChild("Heading", {.euler = {0, -90, 0}});
    bend.Add<PuzzleGuideToPoint>(PuzzleGuideToPoint::Settings{.guidedPoint1 = heading,
                                                              .LoRF = c.LoRF,
                                                              .L = areas[0],
                                                              .R = c.hasR ? areas[2] : Handle<Node>(),
                                                              .LL = areas[1],
                                                              .RR = areas[3]});
    AddTrigger(bend, kTurnTag, {0, 0, 3});
    PuzzleCar& bus = AddBus({0, 0, 0});
    RunFrames();
    bus.Tap();
    for (int frame = 0; frame < 120 && !bus.IsAutoControlled(); ++frame) RunFrames();
    ASSERT_TRUE(bus.IsAutoControlled()) << "turned";
    EXPECT_LT(Angle(bus.GetNode().Rotation(), heading.Rotation()), 0.1f);
    std::array<bool, 4> open{};
    for (int i = 0; i < 4; ++i) open[i] = areas[i]->IsActiveSelf();
    EXPECT_EQ(open, c.open);
    park->parkAreas[0]->GiveBack();
    bus.GetNode().Destroy();
    set.Destroy();
    RunFrames();
  }
}

// Each bump shakes the bus ahead about where it stands: shakes that come quickly, or a passenger's pop in the
// middle of one, leave it facing as it faced.
TEST_F(BusPuzzleRules, QuickBumpsLeaveTheBusAheadFacingAsItFaced) {
  PuzzleCar& ahead = AddBus({0, 0, 0});
  RunFrames();
  const Quat faced = ahead.GetNode().Rotation();
  for (int bump = 0; bump < 3; ++bump) {
    ahead.GetHit();
    RunSeconds(0.04f);
  }
  ahead.GetHit();
  RunSeconds(0.04f);
  ahead.ScaleEffect();
  RunSeconds(1);
  EXPECT_LT(Angle(ahead.GetNode().Rotation(), faced), 0.1f);
}

// A bus built without its car park finds the scene's as it starts.
TEST_F(BusPuzzleRules, ABusFindsTheCarParkItWasNotGiven) {
  PuzzleCar& bus = AddBus({0, 0, 0}, PuzzleColor::Blue, false);
  RunFrames();
  Park(bus);
  EXPECT_EQ(bus.Bay(), park->parkAreas[0].Get());
}

// The bus ahead is in the way of the one behind, which backs up to where it stood and gives its bay back; a
// bus tapped next takes that bay and keeps it, and the first can be sent again, to the other bay.
TEST_F(BusPuzzleRules, ABusThatMeetsAnotherGivesItsBayBackOnceAndCanBeSentAgain) {
  PuzzleCar& behind = AddBus({4, 0, 0});
  AddBus({4, 0, 3.6f});
  PuzzleCar& third = AddBus({-6, 0, 0});
  RunFrames();
  behind.Tap();
  for (int frame = 0; frame < 60 && !behind.IsCrashed(); ++frame) RunFrames();
  EXPECT_TRUE(behind.IsCrashed());
  EXPECT_EQ(behind.Bay(), nullptr);
  EXPECT_FALSE(park->parkAreas[0]->HasCar());
  third.Tap();
  RunSeconds(2);
  EXPECT_FALSE(behind.IsCrashed()) << "back where it stood";
  EXPECT_THAT(behind.GetNode().Position(), IsNear({4, 0, 0}, 0.2f));
  EXPECT_TRUE(park->parkAreas[0]->HasCar()) << "the third bus's";
  EXPECT_EQ(third.Bay(), park->parkAreas[0].Get());
  behind.Tap();
  EXPECT_EQ(behind.Bay(), park->parkAreas[1].Get());
}

// A bus that its ray misses, standing a little to the side, is met body to body: the one driving out backs up
// all the same and gives its bay back once, and a bus tapped meanwhile keeps the bay it took.
TEST_F(BusPuzzleRules, ABusBrushedOnItsSideBacksUpAndGivesItsBayBackOnce) {
  PuzzleCar& driving = AddBus({4, 0, 0});
  AddBus({5.0f, 0, 3.4f});
  PuzzleCar& third = AddBus({-6, 0, 0});
  RunFrames();
  driving.Tap();
  for (int frame = 0; frame < 120 && !driving.IsCrashed(); ++frame) RunFrames();
  ASSERT_TRUE(driving.IsCrashed()) << "met by contact";
  EXPECT_EQ(driving.Bay(), nullptr);
  EXPECT_FALSE(park->parkAreas[0]->HasCar());
  third.Tap();
  RunSeconds(2);
  EXPECT_TRUE(park->parkAreas[0]->HasCar()) << "still the third bus's";
  EXPECT_EQ(third.Bay(), park->parkAreas[0].Get());
}

// A bus stopped in its bay keeps it when another brushes its side on the way past: only a bus on its way
// backs up from a contact, or the bay would be free while people still walk to it.
TEST_F(BusPuzzleRules, ABusBrushedInItsBayKeepsIt) {
  PuzzleCar& parked = AddBus({0, 0, 0});
  RunFrames();
  Park(parked);
  const Vec3 stands = parked.GetNode().Position();
  PuzzleCar& passing = AddBus({1.0f, 0, 14});
  RunFrames();
  passing.Tap();
  RunSeconds(2);
  EXPECT_EQ(parked.Bay(), park->parkAreas[0].Get());
  EXPECT_TRUE(park->parkAreas[0]->HasCar());
  EXPECT_FALSE(parked.IsCrashed());
  EXPECT_THAT(parked.GetNode().Position(), IsNear(stands, 0.05f));
}

// With four seats, nine blue people at the head and two blue buses parked, eight are promised a seat and
// the ninth waits; a full bus gives its bay back as it leaves, and passing its exit later frees nothing
// that another bus has reserved since.
TEST_F(BusPuzzleRules, TwoBusesBoardEightOfNineAndAFullBusFreesItsOwnBayOnce) {
  PuzzleCar& first = AddBus({0, 0, 0});
  PuzzleCar& second = AddBus({4, 0, 0});
  PuzzleCar& later = AddBus({-6, 0, 0});
  RunFrames();
  Park(first);
  Park(second);
  line->Init({{.ColorID = 0, .PeopleCount = 9}, {.ColorID = 1, .PeopleCount = 2}});
  for (int frame = 0; frame < 300 && first.CurrentStorage() + second.CurrentStorage() < 4; ++frame)
    RunFrames();
  EXPECT_EQ(first.CurrentStorage(), 4) << "the first bus to park is filled before the next";
  EXPECT_EQ(second.CurrentStorage(), 0);
  RunSeconds(3);
  EXPECT_EQ(first.CurrentStorage(), 4);
  EXPECT_EQ(second.CurrentStorage(), 4);
  EXPECT_EQ(line->CurrentPassenger(), 3);
  EXPECT_EQ(line->FirstPeople()->settings.puzzleColor, PuzzleColor::Blue);

  for (int seat = 0; seat < 4; ++seat) first.GetPassenger();
  RunSeconds(0.6f);
  EXPECT_FALSE(park->parkAreas[0]->HasCar());
  EXPECT_FALSE(IsParked(first));
  later.Tap();
  EXPECT_EQ(later.Bay(), park->parkAreas[0].Get());
  Node& exit = AddTrigger(park->parkAreas[0]->GetNode(), kBayExitTag, {});
  exit.SetPosition(first.GetNode().Position());
  RunFrames(3);
  EXPECT_TRUE(first.IsGoingForward()) << "turned away at the exit";
  EXPECT_TRUE(park->parkAreas[0]->HasCar()) << "still the later bus's";
}

// As the person at the head of the queue leaves for a bus, everyone behind steps forward, each by the same
// step along the queue's +x and no other way, and the one who stood second is at the head.
TEST_F(BusPuzzleRules, WhenTheHeadOfTheQueueBoardsTheRestStepForward) {
  PuzzleCar& bus = AddBus({0, 0, 0});
  RunFrames();
  line->Init({{.ColorID = 1, .PeopleCount = 4}});
  const std::vector<Handle<PuzzleMan>> people = line->LeftPeople();
  std::vector<Vec3> before;
  for (const Handle<PuzzleMan>& person : people) before.push_back(person->GetNode().LocalPosition());
  line->GivePeople(bus);
  RunSeconds(1);
  EXPECT_EQ(line->FirstPeople(), people[1].Get());
  EXPECT_EQ(line->CurrentPassenger(), 3);
  const float step = people[1]->GetNode().LocalPosition().x - before[1].x;
  EXPECT_GT(step, 0.3f);
  for (int i = 1; i < std::ssize(people); ++i) {
    SCOPED_TRACE(i);
    const Vec3 moved = people[i]->GetNode().LocalPosition() - before[i];
    EXPECT_NEAR(moved.x, step, 1e-4f);
    EXPECT_NEAR(moved.z, 0, 1e-4f);
    EXPECT_FALSE(people[i]->IsPositioning()) << "and stands again";
  }
}

TEST_F(BusPuzzleRules, TheCameraKeepsTheCarParksWidthOnANarrowerScreenAndMoreOnAWiderOne) {
  constexpr float kHalfHeight = 12.2f, kLaidOutHalfWidth = kHalfHeight * 1080 / 1920;
  auto& camera = root.AddChild("Camera").Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = kHalfHeight;
  // No camera given: the fit finds its node's own.
  camera.GetNode().Add<Puzzle_Fix_Camera>(Puzzle_Fix_Camera::Settings{.ppu = 960 / kHalfHeight});
  for (const auto& [width, height, wider] : {std::tuple{1080, 1920, false},
                                             {540, 972, false},
                                             {540, 1080, false},
                                             {540, 1200, false},
                                             {720, 960, true}}) {
    Screen::SetWindowPixels(width, height);
    RunFrames();
    const float halfWidth = camera.GetView().halfSize.x;
    if (wider) {
      EXPECT_GT(halfWidth, kLaidOutHalfWidth) << width << "x" << height;
    } else {
      EXPECT_NEAR(halfWidth, kLaidOutHalfWidth, 0.01f) << width << "x" << height;
    }
  }
  Screen::SetWindowPixels(1080, 1920);
}

}  // namespace
}  // namespace kestrow::BusPuzzle
