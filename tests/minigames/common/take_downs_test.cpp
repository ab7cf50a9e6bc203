/*
 * Checks which take-down comes next and what happens on stage while it plays. A rotation turns a
 * counter into a move and steps the counter; the controller then plays that move on the suspect's
 * animator and reports it through its began, struck and finished events. The fixtures count those
 * events, and the tests run simulated time to just before and just after each expected moment, so
 * a change to a clip's timing shows up here. The controller works on the fixture's own counter,
 * which is why tests can set it after construction and read it back.
 */
#include "minigames/common/take_downs.h"

#include <set>

#include "art/people/cast.h"
#include "minigames/common/take_down_stage.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using enum TakeDownMove;
using namespace take_down_rotations;
using testing::ElementsAre;
using testing::ElementsAreArray;

struct Turns {
  const char* level;
  const TakeDownRotation& rotation;
  int counter;  ///< Where it stands before the first.
  std::vector<TakeDownMove> moves;
  std::vector<int> stored;  ///< After each.
};

TEST(TakeDownRotations, EachLevelsCounterPicksItsMovesAndMovesOnByItsOwnStep) {
  // The levels differ in how they bring back a counter that has outgrown its moves. X-ray has four
  // moves: at 5 it picks number 5 mod 4 = 1, Hell, but 5 + 1 is past the end and 0 is stored. The
  // street has three and keeps the remainder: 4 picks number 1, Bonk, and stores 5 mod 3 = 2.
  // Below 0 it wraps upwards, so -1 is the last move, Sweep. Saved counters depend on these
  // differences, so the steps can't be merged into one.
  const Turns table[] = {
      {"sniffer dog, from its variant's 3", kSnifferDog, 3, {FlyingKnee, FlyingKick, FlyingKnee}, {4, 5, 6}},
      {"breath test, from 0", kBreathTest, 0, {FlyingKick, FlyingKnee, FlyingKick}, {1, 2, 3}},
      {"passport, odd is the kick", kPassport, 0, {FlyingKnee, FlyingKick, FlyingKnee}, {1, 2, 3}},
      {"X-ray, round the last", kXrayBaggage, 2, {Shackle, Uppercut, Brutal}, {3, 0, 1}},
      {"X-ray, past its moves", kXrayBaggage, 7, {Uppercut, Brutal, Hell}, {0, 1, 2}},
      {"X-ray, well past", kXrayBaggage, 5, {Hell, Brutal, Hell}, {0, 1, 2}},
      {"street, past its moves", kStreetPatrol, 4, {Bonk, Sweep, Boot}, {2, 0, 1}},
      {"street, below 0", kStreetPatrol, -1, {Sweep, Boot, Bonk}, {0, 1, 2}},
  };
  for (const Turns& turns : table) {
    SCOPED_TRACE(turns.level);
    int counter = turns.counter;
    std::vector<TakeDownMove> moves;
    std::vector<int> stored;
    for (std::size_t i = 0; i < turns.moves.size(); ++i) {
      moves.push_back(NextTakeDown(turns.rotation, counter));
      stored.push_back(counter);
    }
    EXPECT_THAT(moves, ElementsAreArray(turns.moves));
    EXPECT_THAT(stored, ElementsAreArray(turns.stored));
  }
  // A rotation without moves must throw before it touches the counter.
  int counter = 0;
  EXPECT_THROW(NextTakeDown({}, counter), std::invalid_argument);
  EXPECT_EQ(counter, 0);
}

// The number plates' rotation has no counter: its moves are drawn at random, every one of them in time, and a
// level that asks the service needs no counter for it.
TEST(TakeDownRotations, ARotationAtRandomDrawsEachOfItsMovesAndLeavesTheCounterAlone) {
  int counter = 5;
  std::set<TakeDownMove> drawn;
  // With three moves equally likely, 60 draws miss a given one with a chance of (2/3)^60, below
  // one in ten billion. The set also shows that no other move turns up.
  for (int i = 0; i < 60; ++i) drawn.insert(NextTakeDown(kReadPlate, counter));
  EXPECT_THAT(drawn, ElementsAre(Boot, Bonk, Sweep));
  EXPECT_EQ(counter, 5);
  const TakeDownRotation none{.step = CounterStep::AtRandom};
  EXPECT_THROW(NextTakeDown(none, counter), std::invalid_argument);
}

using TakeDownsTest = PlatformFixture;

TEST_F(TakeDownsTest, ASavedCounterIsStoredAtEveryMove) {
  QuorInt saved(0, "PassportAnimationCounter");
  auto& takeDowns = AddTakeDowns(root, {.rotation = kPassport, .counter = saved});
  EXPECT_EQ(takeDowns.Next(), FlyingKnee);
  EXPECT_EQ(takeDowns.Next(), FlyingKick);
  // Nothing here asks for a save: each Next has to write through to the store.
  EXPECT_EQ(Store().GetInt("PassportAnimationCounter"), 2);
  EXPECT_NO_THROW(AddTakeDowns(root, {.rotation = kReadPlate}).Next()) << "a move at random wants no counter";
}

TEST_F(TakeDownsTest, AClipForTwoLandsItsBlowsAtItsOwnEventsOnEitherFigure) {
  EXPECT_THAT(BlowsOf(Clips("take_downs"), Brutal, "ShakeCam"), ElementsAre(1.05f, 1.6f, 2.45f));
  EXPECT_THAT(BlowsOf(Clips("take_downs"), Boot, "Hit"), ElementsAre(0.38f)) << "the suspect's";
}

TEST_F(TakeDownsTest, ASuspectReadiedForTakeDownsKeepsTheLevelsOwnStatesAndFloats) {
  Figure& passenger = AddPerson(root, "granny");
  Animator& body = passenger.BodyAnimator();
  // Set before the graph is prepared, because the value has to survive the new states being put
  // in.
  body.SetFloat("Drunkness", 1);
  const SharedClip sober = Clips().Get("Idle"), swaying = Clips().Get("Walk");
  PrepareForTakeDowns(passenger, {{"Wait", "Idle"}},
                      {{.name = "Idle", .blend = {"Drunkness", {{0, sober}, {1, swaying}}}}});
  EXPECT_EQ(body.GetFloat("Drunkness"), 1);
  const auto state = [&](std::string_view name) {
    return std::ranges::find(body.Graph().States(), name, &AnimationState::name);
  };
  ASSERT_NE(state("Idle"), body.Graph().States().end());
  EXPECT_EQ(state("Idle")->blend.parameter, "Drunkness");
  EXPECT_NE(state("Wait"), body.Graph().States().end());
  EXPECT_NE(state("Dying"), body.Graph().States().end()) << "and the take-downs' own";
}

class AirportMoves : public TakeDownsTest {
 protected:
  explicit AirportMoves(TakeDownOptions options = {.hidesPassenger = true})
      : takeDowns(AddTakeDowns(
            level, {.camera = &camera, .rotation = kBreathTest, .counter = counter, .options = options})) {
    PrepareForTakeDowns(suspect);
    takeDowns.struck.Add([this] { ++blows; });
    takeDowns.finished.Add([this] { ++ends; });
  }

  Node& level = root.AddChild("Level");
  Camera& camera = level.AddChild("Camera").Add<Camera>();
  Figure& suspect = AddPerson(level, "granny");
  // The camera, the counter and the level must be declared before takeDowns, whose initialiser
  // uses all three; members are built in the order of declaration.
  int counter = 0;
  ArrestAnimationController& takeDowns;
  int blows = 0, ends = 0;
};

/// The passport check's kick and knee: the knee lands sooner, without a burst or the skipped shudder.
class PassportMoves : public AirportMoves {
 protected:
  PassportMoves()
      : AirportMoves({.kneeLandsAfter = 1.28f, .impactEffects = false, .dyingFrom = std::nullopt}) {}
};

TEST_F(AirportMoves, TheKickAndTheKneeStrikeOnTimeAndTakeTheirOfficerAndSuspectAway) {
  const struct {
    float strikesAt, endsAt;
    TakeDownMove move;
  } moves[] = {{1.55f, 2.5f, FlyingKick}, {2.42f, 3.74f, FlyingKnee}};
  for (const auto& move : moves) {
    blows = ends = 0;
    // The move before has hidden the suspect, so it is shown again for the next one.
    suspect.GetNode().SetActive(true);
    const Node& officer = *takeDowns.OfficersOf(move.move).at(0);
    takeDowns.PlayNext({suspect.BodyAnimator()});
    // Each moment is pinned to 0.05 s either way. For the kick, no blow at 1.5 s and one at 1.6 s,
    // then no end at 2.45 s and one at 2.55 s.
    RunSeconds(move.strikesAt - 0.05f);
    EXPECT_EQ(blows, 0);
    EXPECT_TRUE(officer.IsActive());
    RunSeconds(0.1f);
    EXPECT_EQ(blows, 1);
    RunSeconds(move.endsAt - move.strikesAt - 0.1f);
    EXPECT_EQ(ends, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(officer.IsActive());
    EXPECT_FALSE(suspect.GetNode().IsActive());
  }
  EXPECT_EQ(counter, 2);
}

TEST_F(PassportMoves, TheKneeLandsSoonerWithoutItsBurstAndTheRigIsSwitchedOnAtTheBlow) {
  counter = 1;  // the knee
  Rig& rig = suspect.GetNode().Add<Rig>();
  rig.weight = 0;
  takeDowns.PlayNext({suspect.BodyAnimator(), rig});
  RunSeconds(2.33f);
  EXPECT_EQ(blows, 0);
  EXPECT_EQ(rig.weight, 0);
  RunSeconds(0.1f);
  EXPECT_EQ(blows, 1);
  EXPECT_EQ(rig.weight, 1);
  for (const ParticleEffect* burst : takeDowns.GetNode().FindAll<ParticleEffect>(Among::All))
    EXPECT_FALSE(burst->IsPlaying());
  EXPECT_EQ(suspect.BodyAnimator().CurrentState(), "Dying");
}

TEST_F(AirportMoves, AMoveEndsSilentlyWhenItsLevelIsUnloadedOrItsSuspectGoesMidway) {
  takeDowns.PlayNext({suspect.BodyAnimator()});
  RunSeconds(1.2f);
  // At 1.2 s the kick has yet to land, at 1.55 s, so blow and end both have to cope without their
  // suspect.
  suspect.GetNode().Destroy();
  RunSeconds(3);
  EXPECT_EQ(blows, 1) << "the blow lands on the empty spot";
  EXPECT_EQ(ends, 1);

  takeDowns.PlayNext({AddPerson(level, "granny").BodyAnimator()});
  RunSeconds(1.2f);
  // The controller, the camera and the figures go with the level, so from here on only the
  // fixture's own counts may be read.
  level.Destroy();
  RunSeconds(3);
  EXPECT_EQ(ends, 1);
}

class MovesForTwo : public TakeDownsTest {
 protected:
  MovesForTwo() {
    partner.GetNode().SetActive(false);
    // Moved and turned away from the origin, so that a pose beside the suspect can't be mistaken
    // for one in the world.
    suspect.GetNode().SetPosition({4, 0, 2}).SetEuler({0, 90, 0});
    takeDowns.began.Add([this] { ++comings; });
    takeDowns.struck.Add([this] { ++blows; });
    takeDowns.finished.Add([this] { ++goings; });
  }

  const Vec3 kBeside{0, 0, -1.5f};
  Node& level = root.AddChild("Level");
  Figure& suspect = AddPerson(level, "granny");
  Figure& partner = AddOfficer(level, 0);
  int counter = 4;
  ArrestAnimationController& takeDowns = AddTakeDowns(
      level,
      {.rotation = kStreetPatrol,
       .counter = counter,
       .options = {.suspectFade = 0.1f, .partnerStays = 5.25f},
       .partner = partner.BodyAnimator(),
       .stances = {{Bonk, {.pose = {.position = kBeside}, .besideSuspect = true, .blowsAt = {0.4f, 1}}},
                   {Sweep, {.pose = {{1, 0, 1}, {0, 30, 0}}, .seconds = 2}}}});
  int comings = 0, blows = 0, goings = 0;
};

TEST_F(MovesForTwo, ThePartnerStandsWhereTheMoveBeginsAndGoesWhenItsTimeIsUp) {
  EXPECT_EQ(takeDowns.PlayNext({suspect.BodyAnimator()}), Bonk);
  EXPECT_THAT(partner.GetNode().Position(), IsNear(suspect.GetNode().ToWorld(kBeside)));
  EXPECT_THAT(partner.GetNode().Forward(), IsNear(suspect.GetNode().Forward()));
  EXPECT_TRUE(partner.GetNode().IsActive());
  EXPECT_EQ(comings, 1);
  // The blows are due at 0.4 s and 1 s and the partner's leaving at 5.25 s; the checks fall at
  // 0.35, 0.45, 1.05, 5.2 and 5.3 s.
  RunSeconds(0.35f);
  EXPECT_EQ(blows, 0);
  RunSeconds(0.1f);
  EXPECT_EQ(blows, 1);
  RunSeconds(0.6f);
  EXPECT_EQ(blows, 2);
  RunSeconds(4.15f);
  EXPECT_EQ(goings, 0);
  RunSeconds(0.1f);
  EXPECT_EQ(goings, 1);
  EXPECT_FALSE(partner.GetNode().IsActive());

  // Without a set stay the move ends by its stance's 2 seconds and the partner is left standing.
  // Stand and Play are told their move, so the counter keeps the 2 that Bonk left.
  takeDowns.settings.options.partnerStays.reset();
  takeDowns.Stand(Sweep, suspect.GetNode());
  EXPECT_THAT(partner.GetNode().Position(), IsNear({1, 0, 1}));
  EXPECT_TRUE(partner.GetNode().IsActive());
  EXPECT_EQ(comings, 1) << "only standing";
  takeDowns.Play(Sweep, {suspect.BodyAnimator()});
  RunSeconds(2.1f);
  EXPECT_EQ(goings, 2);
  EXPECT_TRUE(partner.GetNode().IsActive()) << "the level hides it";
  EXPECT_EQ(counter, 2);
}

TEST_F(MovesForTwo, ANewMoveKeepsThePartnerForItsWholeTimeAndASuspectWhoGoesEndsNothing) {
  takeDowns.PlayNext({suspect.BodyAnimator()});
  RunSeconds(3);
  suspect.GetNode().Destroy();
  // Counter 4 gave Bonk and left 2, so Sweep is next. Its new stance drops the 2 seconds, and the
  // partner's stay of 5.25 s counts from this second move; the first one's would have run out 2.25
  // s into it.
  takeDowns.settings.stances[Sweep] = {.besideSuspect = true};
  takeDowns.PlayNext({AddPerson(level, "granny").BodyAnimator()});
  RunSeconds(5.2f);
  EXPECT_EQ(goings, 0) << "the first move's going was called off";
  RunSeconds(0.1f);
  EXPECT_EQ(goings, 1);
  EXPECT_EQ(comings, 2);
  EXPECT_EQ(counter, 0);
}

}  // namespace
}  // namespace kestrow
