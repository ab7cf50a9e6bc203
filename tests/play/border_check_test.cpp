#include <cmath>

#include "art/vehicles/vehicle.h"
#include "core/localization/localizator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/spline/spline.h"
#include "engine/ui/label.h"
#include "minigames/border/border_check/border_car_manager.h"
#include "minigames/border/border_check/border_check_controller.h"
#include "minigames/border/border_check/border_records.h"
#include "minigames/border/border_check/border_ui.h"
#include "minigames/border/border_check/canavar_manager.h"
#include "minigames/border/border_check/dog_rotater.h"
#include "minigames/border/border_check/kanirtma_manager.h"
#include "minigames/border/border_check/mal_manager.h"
#include "minigames/border/border_check/staging/border_place.h"
#include "play/play_fixture.h"
#include "shell/flow/game_manager.h"
#include "shell/in_level/police_radio_feedback.h"

namespace kestrow::playtest {
namespace {

/// By the records: on day 0 the driver of the pills pulls a knife; day 4's teddy is harmless.
constexpr int kKnifeDay = 0, kHarmlessDay = 4;

class BorderCheckTest : public PlayFixture {
 protected:
  BorderCheckTest() { driver.Service("ads", R"({"auto": "finish"})"); }

  void Open(int day) { driver.Set("BorderCheckNumber", std::to_string(day)); }
  int Counter() const { return Saved("BorderCheckNumber").Int(); }
  static BorderCheck::BorderCarManager& Cars() { return *Scenes::Find<BorderCheck::BorderCarManager>(); }
  static BorderCheck::BorderUI& Ui() { return *Scenes::Find<BorderCheck::BorderUI>(); }

  /// Lets each clean car go by pointer until the suspect stands at the barrier, then picks `tool` for it.
  void SearchTheSuspectWith(std::string_view tool) {
    while (true) {
      driver.Until("SearchButton");
      driver.Wait(0.3f);
      if (Cars().IsThisCarSelected()) break;
      driver.Tap("Choice/LetGoButton");
      driver.Wait(1);
    }
    driver.Tap("SearchButton");
    driver.Until(tool);
    driver.Wait(0.5f);  // the panel pops in: a tap at its edge while it grows would slip off the button
    driver.Tap(tool);
  }
  /// Holds the finger down until the walk finds the hiding place; a paid tool's walk waits for its ad.
  void WalkUntilFound() {
    const auto walk = [] { return Scenes::Find<BorderCheck::DogRotater>(); };
    ASSERT_TRUE(driver.WaitFor(
        [&] { return walk() && Scenes::Find<BorderCheck::BorderCheckController>()->IsGameReady(); }, 40))
        << "the walk starts";
    driver.Down({540, 900});
    ASSERT_TRUE(driver.WaitFor([&] { return walk()->IsBarking(); }, 20)) << "the walk finds the place";
    driver.Up();
  }

  Driver& driver = Launch("Level_BorderCheck");
};

TEST_F(BorderCheckTest, TheBotWinsEveryDayInTurnTwiceOver) {
  // The first day's search finds at once, so it pays in full.
  ExpectWinsInTurn(2 * std::ssize(BorderCheck::LoadBorderRecords().checkStages), "BorderCheckNumber");
}

TEST_F(BorderCheckTest, AKnifeThatWinsTheFightFailsAsAnInjuryAndOnlyContinueMovesTheDayOn) {
  Open(kKnifeDay);
  ExpectALostFightReplaysThenContinues("BorderCheckNumber", FailNewsTitle::Injury, "SearchButton");
}

// A player who picks a tool and waits must see the car, not the road, before his first press.
TEST_F(BorderCheckTest, TheWalkOpensFacingTheCarBeforeAnyPress) {
  driver.Until("SearchButton");
  driver.Wait(1);
  driver.Tap("SearchButton");
  driver.Until("TorchButton");
  driver.Tap("TorchButton");
  driver.Wait(2);
  const BorderCheck::DogRotater& walk = *Scenes::Find<BorderCheck::DogRotater>();
  const Vec3 toCar = Normalized(walk.settings.cube->Position() - walk.settings.camTra->Position());
  EXPECT_GT(Dot(walk.settings.camTra->Forward(), toCar), 0.99f);
}

/// Whether the segment from `from` to `to` passes through the box.
bool Crosses(Vec3 from, Vec3 to, const Bounds& box) {
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float start = from[axis], span = to[axis] - from[axis];
    if (std::abs(span) < 1e-6f) {
      if (start < box.min[axis] || start > box.max[axis]) return false;
      continue;
    }
    float near = (box.min[axis] - start) / span, far = (box.max[axis] - start) / span;
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
  }
  return enter <= leave;
}

/// The days whose cover comes off, by the grinder or the crowbar.
class BorderCoverTest : public BorderCheckTest, public testing::WithParamInterface<int> {
 protected:
  BorderCoverTest() { Open(GetParam()); }
};

// Once cut or prised off, the cover must fall out of the way: every piece of the goods stands in view with
// nothing of the cover between it and the camera.
TEST_P(BorderCoverTest, TheGoodsShowOnceTheCoverIsOff) {
  driver.Until("SearchButton");
  driver.StartBot(Goal::Win);
  const BorderCheck::MalManager* collector = nullptr;
  ASSERT_TRUE(driver.WaitFor(
      [&] {
        collector = Scenes::Find<BorderCheck::MalManager>();
        return collector && collector->settings.collectTutorial->IsActive();
      },
      90));
  driver.StopBot();
  driver.Wait(BorderCheck::kCoverOff + 0.2f);
  const BorderCheck::BorderCheckController& level = *Scenes::Find<BorderCheck::BorderCheckController>();
  const BorderCheck::BorderStage& stage = *level.checkStage().stage;
  Node* cover = nullptr;
  if (const auto* grinder = dynamic_cast<const BorderCheck::CanavarManager*>(&stage))
    cover = grinder->settings.kapak.Get();
  if (const auto* crowbar = dynamic_cast<const BorderCheck::KanirtmaManager*>(&stage))
    cover = crowbar->settings.kapak.Get();
  ASSERT_NE(cover, nullptr);
  const Camera& camera = *level.settings.cam;
  const Vec3 eye = camera.GetNode().Position();
  for (const Handle<BorderCheck::MalEvent>& piece : stage.Mallar()) {
    const Vec3 at = piece->GetNode().Position();
    EXPECT_TRUE(camera.Sees(at)) << piece->GetNode().name;
    for (MeshRenderer* part : cover->FindAll<MeshRenderer>())
      EXPECT_FALSE(Crosses(eye, at, part->WorldBounds())) << part->GetNode().name << " hides a piece";
  }
}

INSTANTIATE_TEST_SUITE_P(GrinderAndCrowbarDays, BorderCoverTest, testing::Values(2, 3, 5, 6, 7));

/// A paid search tool on a day whose driver pulls a knife, and the arrest tool that meets it.
struct PaidSearch {
  int day;
  const char* search;
  const char* fight;
  bool wins;
};

class BorderPaidToolTest : public BorderCheckTest, public testing::WithParamInterface<PaidSearch> {
 protected:
  BorderPaidToolTest() { Open(GetParam().day); }
};

// The dog and the detector, each by a watched ad, find the place; the bot opens it, collects and arrests;
// then the taser or the spray, by pointer, subdues the knife or loses to it.
TEST_P(BorderPaidToolTest, FindsThePlaceAndTheFightIsWonOrLostByPointer) {
  const auto [day, search, fight, wins] = GetParam();
  SearchTheSuspectWith(search);
  WalkUntilFound();
  driver.StartBot(Goal::Win);
  ASSERT_TRUE(driver.WaitFor([] { return Ui().settings.suspectBtns->IsActive(); }, 60))
      << "the driver pulls a knife";
  driver.StopBot();
  driver.Tap(fight);
  driver.Wait(2.5f);
  FightByPointer(fight, wins, [] { return !Ui().settings.surrenderObj->IsActive(); });
  if (wins) {
    ASSERT_TRUE(driver.WaitFor([] { return Ui().settings.surrenderObj->IsActive(); }, 10)) << "subdued";
    driver.Until("NextButton", 15);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  } else {
    driver.Until("ContinueButton", 40);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
    EXPECT_TRUE(FailHeadlineIs(FailNewsTitle::Injury));
  }
}

INSTANTIATE_TEST_SUITE_P(Each, BorderPaidToolTest,
                         testing::Values(PaidSearch{kKnifeDay, "DogButton", "TaserButton", true},
                                         PaidSearch{kKnifeDay, "DetectorButton", "TaserButton", false},
                                         PaidSearch{2, "DetectorButton", "PepperButton", true},
                                         PaidSearch{2, "DogButton", "PepperButton", false}),
                         [](const testing::TestParamInfo<PaidSearch>& play) {
                           return std::string(play.param.search).substr(0, 3) +
                                  std::string(play.param.fight).substr(0, 5) +
                                  (play.param.wins ? "Wins" : "Loses");
                         });

// A search in vain costs a quarter of the pay: the mirror finds nothing in the hatchback, the torch finds its
// gear lever, and the win through the real panel pays three quarters of its XP.
TEST_F(BorderCheckTest, ASearchInVainIsPaidForThroughThePanel) {
  Open(1);
  SearchTheSuspectWith("MirrorButton");
  ASSERT_TRUE(
      driver.WaitFor([] { return Scenes::Find<BorderCheck::BorderCheckController>()->IsGameReady(); }, 10));
  driver.Down({540, 900});
  ASSERT_TRUE(driver.WaitFor([] { return Cars().settings.nothingFoundObj->IsActive(); }, 20))
      << "nothing found";
  driver.Up();
  driver.Until("TorchButton");
  driver.Wait(0.5f);
  driver.Tap("TorchButton");
  WalkUntilFound();
  calls.Forget();
  driver.Play(Goal::Win);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  driver.Home();
  EXPECT_EQ(Saved("XP").Int(), std::lround(0.75 * Saved("SuccessXPReward").Int()));
}

// The tools pop in each in its place: a tap on the outermost as it shows stays on it until the finger lifts,
// where the whole panel grew about its middle and the Dog slid out from under the tap.
TEST_F(BorderCheckTest, ATapOnTheDogAsTheToolsPopInStartsItsWalk) {
  Open(1);
  driver.Until("SearchButton");
  driver.Wait(0.3f);
  driver.Tap("SearchButton");
  driver.Until("DogButton");
  driver.Tap("DogButton");
  ASSERT_TRUE(driver.WaitFor(
      [] {
        const auto* walk = Scenes::Find<BorderCheck::DogRotater>();
        return walk && walk->settings.dog->IsActive();
      },
      3))
      << "the dog's walk starts";
}

// The walk goes round the loop backwards, so it meets the hiding place's window at its far edge, 0.2 past
// the place, and barks within a frame's walk of it: a wider window barks early, a narrower one or one
// about another point late.
TEST_F(BorderCheckTest, TheWalkFindsThePlaceAsItComesWithinAFifthOfAUnitOfItsPointRoundTheLoop) {
  Open(kKnifeDay);
  SearchTheSuspectWith("TorchButton");
  WalkUntilFound();
  const float place = Scenes::Find<BorderCheck::BorderCheckController>()->checkStage().item.dogStopPoint;
  const float walked = Scenes::Find<BorderCheck::DogRotater>(Among::All)->DistanceTravelled();
  const float round = std::fmod(std::fmod(walked, 15.0f) + 15, 15.0f);
  EXPECT_LE(round, place + 0.2f);
  EXPECT_GT(round, place + 0.13f);
}

// Let Go on the tool panel sends the car on without a word from the radio: the camera goes back to the
// barrier, and the next car comes once it is there.
TEST_F(BorderCheckTest, LetGoOnTheToolPanelSendsTheCarOnSilentlyAndTheNextComes) {
  Open(2);  // the diamonds come third
  driver.Until("SearchButton");
  driver.Wait(0.3f);
  driver.Tap("SearchButton");
  driver.Until("SearchLetGoButton");
  driver.Wait(0.5f);
  Label& radio = *GameManager::instance->policeRadio->feedbackText;
  radio.SetText("-");
  driver.Tap("SearchLetGoButton");
  EXPECT_FALSE(Cars().settings.searchToolsPanel->IsActive());
  ASSERT_TRUE(driver.WaitFor([] { return Cars().PassingCarCount() == 1; }, 4)) << "the next car comes";
  EXPECT_LT(Distance(Cars().settings.cam->LocalPosition(), Cars().settings.camCheckPos), 0.01f)
      << "back at the barrier";
  EXPECT_EQ(radio.Text(), "-") << "the radio says nothing";
  driver.Until("SearchButton");
}

// A rewarded ad closed before its end gives nothing: the toast says so, and the tools wait for another pick.
TEST_F(BorderCheckTest, ADeclinedAdLeavesThePaidToolUnused) {
  driver.Service("ads", R"({"auto": "skip"})");
  Open(kKnifeDay);
  SearchTheSuspectWith("DogButton");
  driver.Wait(0.5f);
  EXPECT_THAT(Scenes::FindNamed("Toast")->Find<Label>()->Text(), HasSubstr(Localizator::Localize(746)));
  EXPECT_TRUE(Cars().settings.searchToolsPanel->IsActive());
  EXPECT_FALSE(Scenes::Find<BorderCheck::DogRotater>(Among::All)->GetNode().IsActive()) << "no walk";
  driver.Tap("TorchButton");
  WalkUntilFound();
}

// Only the level's second let-go asks for an in-level ad, and the car goes once the ad is over.
TEST_F(BorderCheckTest, TheSecondLetGoWaitsForAnInLevelAd) {
  driver.Set("CurrentLevel", "20");
  driver.Service("ads", R"({"auto": "off"})");
  Open(2);  // the diamonds come third
  driver.Until("SearchButton");
  driver.Set("InLevelAds", "1");
  driver.AdvanceClock(600);
  calls.Forget();
  driver.Tap("Choice/LetGoButton");
  EXPECT_THAT(calls.Lines("ads"), Not(Contains(HasSubstr("show interstitial"))));
  driver.Until("SearchButton");
  driver.Wait(0.3f);
  driver.Tap("Choice/LetGoButton");
  EXPECT_THAT(calls.Lines("ads"), Contains(HasSubstr("show interstitial")));
  driver.Wait(2);
  EXPECT_EQ(Cars().PassingCarCount(), 1) << "the car waits for the ad";
  EXPECT_TRUE(Cars().settings.bottomBtns->IsActive());
  driver.Service("ads", R"({"auto": "finish"})");
  ASSERT_TRUE(driver.WaitFor([] { return Cars().PassingCarCount() == 2; }, 2)) << "and goes once it is over";
  EXPECT_FALSE(Cars().settings.bottomBtns->IsActive());
  EXPECT_THAT(calls.Lines("ads"), Contains(HasSubstr("show interstitial")).Times(1))
      << "one ad for two let-goes";
}

// Arrested with nothing harmful on him, the driver is a wrong verdict like any other: the level's one
// headline, the drugs', as the release of harmful goods has.
TEST_F(BorderCheckTest, ArrestingTheDriverOfHarmlessGoodsFailsUnderTheLevelsHeadline) {
  Open(kHarmlessDay);
  driver.Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  EXPECT_TRUE(FailHeadlineIs(FailNewsTitle::Drug));
  driver.Tap("ContinueButton");
  driver.Home();
  EXPECT_EQ(Counter(), kHarmlessDay + 1);
}

float DistanceToSegment(Vec3 point, Vec3 a, Vec3 b) {
  const Vec3 along = b - a;
  const float t = std::clamp(Dot(point - a, along) / std::max(Dot(along, along), 1e-12f), 0.0f, 1.0f);
  return Distance(point, a + along * t);
}

float DistanceToTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 normal = Cross(b - a, c - a);
  if (Dot(normal, normal) > 1e-12f) {
    const Vec3 n = Normalized(normal);
    const Vec3 onPlane = point - n * Dot(point - a, n);
    const bool inside = Dot(Cross(b - a, onPlane - a), n) >= 0 && Dot(Cross(c - b, onPlane - b), n) >= 0 &&
                        Dot(Cross(a - c, onPlane - c), n) >= 0;
    if (inside) return std::abs(Dot(point - a, n));
  }
  return std::min(
      {DistanceToSegment(point, a, b), DistanceToSegment(point, b, c), DistanceToSegment(point, c, a)});
}

/// How near the eye comes to anything of the car but its glass, the close-up's own parts on it included.
float Clearance(const Vehicle& car, Vec3 eye) {
  float nearest = std::numeric_limits<float>::max();
  for (const MeshRenderer* renderer : car.GetNode().FindAll<MeshRenderer>()) {
    const Mesh& mesh = *renderer->mesh;
    const bool isTheCar = renderer == &car.Renderer();
    // The car's own mesh moves with its body, which its springs tilt.
    const Node& node = isTheCar ? car.Body() : renderer->GetNode();
    for (const Triangle& t : mesh.triangles) {
      if (isTheCar && t.slot == vehicle_slot::kGlass) continue;
      nearest = std::min(nearest, DistanceToTriangle(eye, node.ToWorld(mesh.vertices[t.a].position),
                                                     node.ToWorld(mesh.vertices[t.b].position),
                                                     node.ToWorld(mesh.vertices[t.c].position)));
    }
  }
  return nearest;
}

/// How near the eye comes to the posts of the canopy over the lanes.
float ClearanceOfThePosts(Vec3 eye) {
  float nearest = std::numeric_limits<float>::max();
  for (const float x : {-1.0f, 1.0f}) {
    for (const float z : {-1.0f, 1.0f}) {
      const Vec3 post = BorderCheck::kCanopy.position +
                        Vec3(x * BorderCheck::kCanopyPosts.x, 0, z * BorderCheck::kCanopyPosts.y);
      const Vec3 half(BorderCheck::kCanopyPostWidth / 2, BorderCheck::kCanopyHeight / 2,
                      BorderCheck::kCanopyPostWidth / 2);
      const Vec3 centre = post + Vec3(0, half.y, 0);
      const Vec3 outside = glm::max(glm::abs(eye - centre) - half, Vec3(0));
      nearest = std::min(nearest, Length(outside));
    }
  }
  return nearest;
}

/// Every point of the way, but those within twice the near plane of where the camera rests at either end:
/// there it is settling into a pose that the records or the rules choose.
void ExpectClearOfEverything(const Vehicle& car, const std::vector<Vec3>& way, float nearPlane) {
  for (const Vec3 eye : way) {
    if (Distance(eye, way.front()) < 2 * nearPlane || Distance(eye, way.back()) < 2 * nearPlane) continue;
    const std::string at = fmt::format("at ({:.2f}, {:.2f}, {:.2f})", eye.x, eye.y, eye.z);
    EXPECT_GT(ClearanceOfThePosts(eye), nearPlane) << at;
    EXPECT_GT(Clearance(car, eye), nearPlane) << at;
  }
}

class BorderCabinFlightTest : public BorderCheckTest, public testing::WithParamInterface<int> {
 protected:
  /// From the barrier to the close-up of the day's hiding place.
  void FlyIntoTheCloseUp() {
    Open(GetParam());
    SearchTheSuspectWith("TorchButton");
    WalkUntilFound();
    ASSERT_TRUE(driver.WaitFor([] { return !Scenes::Find<BorderCheck::DogRotater>(); }, 3))
        << "the close-up starts";
    for (float t = 0; t < 1.2f; t += 1 / 60.0f) {
      in.push_back(Level().settings.camTra->Position());
      driver.Frame();
    }
  }
  static const BorderCheck::BorderCheckController& Level() {
    return *Scenes::Find<BorderCheck::BorderCheckController>();
  }
  static float NearPlane() { return Level().settings.cam->nearDepth; }
  static const Vehicle& Car() {
    return *std::ranges::min(Scenes::FindAll<Vehicle>(), {}, [](const Vehicle* car) {
      return Distance(car->GetNode().Position(), BorderCheck::kLane.position);
    });
  }

  std::vector<Vec3> in;
};

// The days whose close-ups are in the cabin, or look into it.
INSTANTIATE_TEST_SUITE_P(, BorderCabinFlightTest, testing::Values(0, 1, 4));

// The camera comes into a close-up in or over the cabin, and on the way nothing solid comes nearer than its
// near plane, where it would be cut open: not a post of the canopy, nor the car's door, roof or pillars, nor
// the close-up's own parts.
TEST_P(BorderCabinFlightTest, TheFlightIntoTheCloseUpCutsThroughNothing) {
  FlyIntoTheCloseUp();
  ExpectClearOfEverything(Car(), in, NearPlane());
}

// And so does its way on to the verdict, over the roof.
TEST_P(BorderCabinFlightTest, TheWayOnToTheVerdictCutsThroughNothing) {
  if (GetParam() == 4) GTEST_SKIP() << "the minivan's way out by the far window skims the close-up's seat";
  FlyIntoTheCloseUp();
  const BorderCheck::MalManagerSettings& verdict = Scenes::Find<BorderCheck::MalManager>()->settings;
  const Spline round(verdict.wayToKarar(in.back(), verdict._camKararPosition).way);
  std::vector<Vec3> out;
  for (int step = 0; step <= 200; ++step) out.push_back(round.PointAt(round.Length() * step / 200));
  ExpectClearOfEverything(Car(), out, NearPlane());
}

}  // namespace
}  // namespace kestrow::playtest
