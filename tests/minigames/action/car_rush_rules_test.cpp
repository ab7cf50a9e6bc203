/*
 * Plays the car rush in its full scene, with simulated touches and frames, and checks both what is
 * shown and what the level reports. Each scene test calls Open, which builds and starts the level;
 * Start then gives the tap that sets the cars moving. CatchUp puts the fleeing car within reach,
 * so that the chase runs to a catch after chaseTime. Reports arrive as lines of text in
 * door.calls, in the order in which they were made. The first test needs no scene and covers the
 * share of the reward that is left after hits.
 */
#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "engine/animation/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "minigames/action/car_rush/ai_car.h"
#include "minigames/action/car_rush/chaser.h"
#include "minigames/action/car_rush/player_car_controller.h"
#include "minigames/action/car_rush/rush_crash.h"
#include "minigames/action/car_rush/rush_records.h"
#include "minigames/action/car_rush/rush_ui_manager.h"
#include "minigames/action/car_rush/staging/rush_scene.h"
#include "minigames/action/car_rush/staging/rush_vehicles.h"
#include "minigames/common/road/road_tiles.h"
#include "minigames/common/road/traffic_driver.h"
#include "support/game/fake_door.h"
#include "support/game/platform_fixture.h"

namespace kestrow::RushLevel2 {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(CarRushShareTest, EachHitCostsAThirdInSinglePrecisionDownToNothing) {
  const auto afterHits = [](int hits) {
    return ShareOf(kCarRushTable.share, std::vector<bool>(hits, false));
  };
  EXPECT_EQ(afterHits(0), 1);
  EXPECT_FLOAT_EQ(afterHits(1), 0.67f);
  EXPECT_FLOAT_EQ(afterHits(2), 0.34f);
  // In single precision, 1 less three times 0.33 comes out a shade under 0.01, and 150 times that
  // stays just below 1.5.
  EXPECT_NEAR(afterHits(3), 0.01f, 1e-6f);
  EXPECT_LT(afterHits(3), 0.01f) << "a shade under a hundredth, so that 150 gold pays 1 and not 2";
  // A fourth hit would bring the share to about -0.32, so it is held at 0.
  EXPECT_EQ(afterHits(4), 0);
  EXPECT_EQ(afterHits(9), 0);
}

/// The whole car rush, played through its rules with a door in the shell's place.
class CarRushRules : public PlatformFixture {
 protected:
  // The members are initialised before this body runs, so door already exists here; it must be in
  // place before the level makes its first call.
  CarRushRules() { ILevelDoor::current = door; }

  void Open() {
    BuildCarRushScene(root.GetScene());
    level = Find<RushGameManager>();
    level->OnLevelInit();
    RunFrames();
    // Calls made while opening are dropped, so that a test can compare the whole list with what
    // its own steps caused.
    door.calls.clear();
  }
  template <class T>
  T* Find() const {
    return root.GetScene().Top().Find<T>(Among::All);
  }
  PlayerCarController& Police() const { return *Find<PlayerCarController>(); }
  AiCar& Fleeing() const { return *Find<AiCar>(); }
  Chaser& Zone() const { return *Find<Chaser>(); }
  Crash& Hits() const { return *Find<Crash>(); }
  float Nose() const { return Police().settings.objectToDrag->Position().z; }

  void Start() { Tap({540, 800}); }
  /// The fleeing car just ahead of the police car's nose, in its lane, going at its pace.
  void CatchUp() {
    // At equal speed the gap of 8 units neither closes nor widens, so the fleeing car stays in the
    // zone for as long as a test needs.
    Police().SetSpeed(level->settings.aiSpeed);
    const Vec3 nose = Police().settings.objectToDrag->Position();
    Fleeing().GetNode().SetPosition({nose.x, 0, nose.z + 8});
  }

  const RushRecords records = LoadRushRecords();
  FakeDoor& door = root.Add<FakeDoor>();
  RushGameManager* level = nullptr;
};

TEST_F(CarRushRules, NothingMovesBeforeTheTapAndTheTapSoundsTheSirenAndShowsTheHint) {
  Open();
  const float suspect = Fleeing().GetNode().Position().z;
  RunSeconds(1);
  EXPECT_EQ(Fleeing().GetNode().Position().z, suspect);
  EXPECT_TRUE(level->settings.waitPlay->IsActive());
  EXPECT_FALSE(level->settings.tutorial->IsActive());
  Start();
  EXPECT_TRUE(level->IsThatState(RushLevelEnum::Play));
  EXPECT_TRUE(level->settings.tutorial->IsActive());
  EXPECT_FALSE(level->settings.waitPlay->IsActive());
  // Longer than the hint's three seconds, so a timer started by the first tap would have hidden it
  // by now.
  RunSeconds(4);
  EXPECT_TRUE(level->settings.tutorial->IsActive()) << "the starting tap does not time the hint";
  Tap({540, 800});
  RunSeconds(3.2f);
  EXPECT_FALSE(level->settings.tutorial->IsActive()) << "three seconds after the next touch";
  EXPECT_NEAR(Fleeing().GetNode().Position().z - suspect, level->settings.aiSpeed * 7.2f, 1.5f);
}

TEST_F(CarRushRules, AHoldSpeedsUpToTheTopAndALetGoKeepsTheSpeed) {
  Open();
  Start();
  Press({540, 800});
  RunSeconds(1 / records.accelerationSpeed + 0.3f);
  EXPECT_FLOAT_EQ(Police().moveSpeed(), level->settings.maxSpeed);
  Release();
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(Police().moveSpeed(), level->settings.maxSpeed);

  // The dispatch calls as the car passes each 300 units, for the steps in which it is within a unit past the
  // mark, and not between the marks; one line of the chase's own at a mark, the next at the next (the marks
  // at 300 and 600 are the second and the third).
  Localizator::InitializeLocalizator();
  const auto passMark = [&](float at) {
    door.calls.clear();
    // Keeps the place across the road and the height, and sets only the distance along it: at 290
    // the car is 10 units short of the mark at 300.
    Police().GetNode().SetLocalPosition(Police().GetNode().LocalPosition() * Vec3(1, 1, 0) + kForward * at);
    RunSeconds(0.6f);
    // Makes sure that the car has driven right through the calling stretch: from 290 it must be
    // past 301, a unit beyond the mark.
    EXPECT_GT(Police().GetNode().LocalPosition().z, at + 11);
    return door.calls;
  };
  // Each alone would also hold for an empty list, hence the first condition.
  EXPECT_THAT(passMark(290), testing::AllOf(testing::Not(testing::IsEmpty()),
                                            testing::Each("radio 0 " + Localizator::Localize(29402))));
  EXPECT_THAT(passMark(590), testing::AllOf(testing::Not(testing::IsEmpty()),
                                            testing::Each("radio 0 " + Localizator::Localize(29403))));
  Police().GetNode().SetLocalPosition(Police().GetNode().LocalPosition() * Vec3(1, 1, 0) + kForward * 310.0f);
  door.calls.clear();
  RunSeconds(0.5f);
  EXPECT_LT(Police().GetNode().LocalPosition().z, 599);
  EXPECT_THAT(door.calls, testing::IsEmpty());
}

TEST_F(CarRushRules, ADragAcrossTheScreenMovesTheCarAcrossTheRoadWithinItsLanes) {
  Open();
  Start();
  const PlayerCarSettings& s = Police().settings;
  const float sliver = (s.xMax - s.xMin) / s.interpolationDivider;
  const float before = s.objectToDrag->LocalPosition().x;
  Press({540, 800});
  RunSeconds(0.5f);
  EXPECT_NEAR(s.objectToDrag->LocalPosition().x, before - sliver, 1e-3f)
      << "a drag that has not moved takes the lane span's sliver off";
  // One unit of road takes interpolationDivider pixels, so this drag is worth 2 units, less the
  // sliver already taken off.
  MoveTo({540 + 2 * s.interpolationDivider, 800});
  RunSeconds(0.6f);
  EXPECT_NEAR(s.objectToDrag->LocalPosition().x, before + 2 - sliver, 0.05f);
  MoveTo({1080, 800});
  RunSeconds(0.6f);
  EXPECT_NEAR(s.objectToDrag->LocalPosition().x, s.xMax, 0.01f);
}

TEST_F(CarRushRules, HeldInTheZoneForTheChaseTimeTheCarIsRopedAndBothBrakeToAStandstill) {
  Open();
  Start();
  CatchUp();
  RunSeconds(records.chaseTime * 0.5f);
  EXPECT_TRUE(Zone().settings.chasePanel->IsActive());
  EXPECT_TRUE(Police().isChasing());
  EXPECT_GT(Zone().settings.chaseBar->Value(), 0.3f);
  RunSeconds(records.chaseTime * 0.5f + 0.3f);

  EXPECT_TRUE(level->IsThatState(RushLevelEnum::Finished));
  EXPECT_TRUE(Fleeing().chaseEnded());
  EXPECT_FALSE(Fleeing().settings.chaseUI->IsActive());
  for (const Handle<Node>& smoke : Fleeing().settings.carDatas[Fleeing().ChosenModel()].smokeParticles)
    EXPECT_TRUE(smoke->IsActive());
  RunFrames();
  const std::vector<Vec3>& rope = Zone().settings.renderers[1]->points;
  ASSERT_EQ(rope.size(), 2u);
  EXPECT_THAT(rope[0], IsNear(Zone().settings.ropeTarget->Position(), 0.02f));
  EXPECT_THAT(rope[1], IsNear(Fleeing().GetCarRopes(1).Position(), 0.02f)) << "the body rocks after";

  // Measured before the two cars coast to a stop, as the distance must be nearly the same once
  // they stand.
  const float ropeAtTheCatch = Distance(rope[0], rope[1]);
  Press({540, 800});  // No touch has any effect now.
  RunSeconds(level->settings.aiSpeed / 33 + 0.5f);
  EXPECT_EQ(Police().moveSpeed(), 0);
  EXPECT_EQ(Fleeing().moveSpeed(), 0);
  EXPECT_NEAR(Distance(rope[0], rope[1]), ropeAtTheCatch, 1.5f) << "the ropes hold: neither pulls away";
  EXPECT_THAT(door.calls, ElementsAre("radio 0", "success 1 after 1"));
}

// The result's routine puts the state back to Play a second before a win's panel: the traffic that stopped at
// the catch stays stopped, and a car that the police car touches then costs nothing.
TEST_F(CarRushRules, OnceCaughtTheTrafficStaysWhereItStoppedAndNothingMoreCountsAsHit) {
  Open();
  Start();
  CatchUp();
  RunSeconds(records.chaseTime + 0.3f);
  ASSERT_TRUE(level->HasWon());
  TrafficDriver& car = *root.GetScene().Top().FindAll<TrafficDriver>().back();
  const float stoppedAt = car.GetNode().Position().z;
  RunSeconds(1.2f);
  EXPECT_TRUE(level->IsThatState(RushLevelEnum::Play)) << "by the result's routine";
  EXPECT_EQ(car.GetNode().Position().z, stoppedAt);
  const Vec3 nose = Police().settings.objectToDrag->Position();
  // Sets the car on the police car's nose, which during a running chase counts as a hit, as the
  // test of traffic hits shows.
  car.GetNode().SetPosition({nose.x, 0, nose.z});
  RunFrames(3);
  EXPECT_EQ(Hits().crashCounter(), 0);
  EXPECT_FALSE(car.IsCrashed());
  EXPECT_THAT(door.calls, ElementsAre("radio 0", "success 1 after 1"));
}

TEST_F(CarRushRules, TheFirstResultStandsWhenTheCaughtCarCoastsOverTheFinish) {
  Open();
  Start();
  CatchUp();
  RunSeconds(records.chaseTime + 0.3f);
  // Without the catch this would lose the rush; the list must hold no fail after the success.
  Fleeing().GetNode().SetPosition(kForward * records.finishZ);
  RunSeconds(2);
  EXPECT_THAT(door.calls, ElementsAre("radio 0", "success 1 after 1"));
}

TEST_F(CarRushRules, LeavingTheZoneLosesTheProgressAndAHoldNeverSpeedsTheCarUpAgain) {
  Open();
  Start();
  CatchUp();
  RunSeconds(records.chaseTime * 0.7f);
  // 40 units take the car out of the zone, and the timer must then read 0 rather than keep the 0.7
  // of the chase time already gained.
  Fleeing().GetNode().SetPosition(Fleeing().GetNode().Position() + kForward * 40.0f);
  RunSeconds(0.2f);
  EXPECT_FALSE(Zone().settings.chasePanel->IsActive());
  EXPECT_EQ(Zone().ChaseTimer(), 0);
  const float speed = Police().moveSpeed();
  Press({540, 800});
  RunSeconds(1);
  // Once the car has been in the zone, a hold no longer acts on its speed: a full second of it
  // leaves the speed as it was on losing the suspect.
  EXPECT_FLOAT_EQ(Police().moveSpeed(), speed);
  EXPECT_TRUE(level->IsThatState(RushLevelEnum::Play));
}

TEST_F(CarRushRules, OnlyTheFleeingCarIsChasedAndNothingElseThatStraysIntoTheZone) {
  Open();
  Start();
  Node& stray = root.AddChild("Stray");
  Node& hull = stray.AddChild("Hull");
  hull.layer = kFleeingCarLayer;  // Even on its layer: without a fleeing car above it, it is nobody.
  hull.Add<BoxCollider>(Vec3(2));
  // Nearly where CatchUp puts the fleeing car, so it is the missing AiCar and not the place that
  // keeps the chase from starting.
  hull.SetPosition(Police().settings.objectToDrag->Position() + kForward * 7.0f + kUp);
  RunSeconds(1);
  EXPECT_FALSE(Zone().settings.chasePanel->IsActive());
  EXPECT_FALSE(Police().isChasing());
}

TEST_F(CarRushRules, TrafficHitInTheChaseIsKnockedOutAndCountsBeforeTheTapNothingDoes) {
  Open();
  std::vector<TrafficDriver*> traffic = root.GetScene().Top().FindAll<TrafficDriver>(Among::All);
  ASSERT_GE(traffic.size(), 2u);
  const auto runInto = [&](TrafficDriver& car) {
    const Vec3 nose = Police().settings.objectToDrag->Position();
    car.GetNode().SetPosition({nose.x, 0, nose.z});
    RunFrames(3);
  };
  runInto(*traffic[0]);
  EXPECT_EQ(Hits().crashCounter(), 0);
  EXPECT_FALSE(traffic[0]->IsCrashed());

  Start();
  // A second car is used, so that the first one's contact before the tap cannot be what is
  // counted.
  runInto(*traffic[1]);
  EXPECT_EQ(Hits().crashCounter(), 1);
  EXPECT_TRUE(traffic[1]->IsCrashed());
  EXPECT_TRUE(Hits().settings.hitAnim->IsActive());
  EXPECT_TRUE(Hits().settings.hitGoldAnim->IsActive());
  EXPECT_TRUE(level->IsThatState(RushLevelEnum::Play)) << "a crash does not end the chase";

  CatchUp();
  // Waits out the chase and the second that passes before the success is reported.
  RunSeconds(records.chaseTime + 1.5f);
  // One hit leaves 1 - 0.33 = 0.67 of the reward.
  EXPECT_THAT(door.calls, Contains("success 0.67 after 1"));
}

TEST_F(CarRushRules, TheFinishLosesInSlowMotionUnderADrinkDrivingHeadline) {
  Open();
  Start();
  // One unit short, so that the car drives over the finish by itself rather than being set down
  // past it.
  Fleeing().GetNode().SetPosition(kForward * (records.finishZ - 1));
  RunFrames(2);
  EXPECT_TRUE(level->IsThatState(RushLevelEnum::Failed));
  // Seen at the arch, wherever the police car is (here at the start), on a road laid about him.
  Node& shot = *root.GetScene().Top().FindNamed("GetawayShot", Among::All);
  EXPECT_TRUE(shot.IsActive());
  RunFrames();
  EXPECT_EQ(Camera::Main()->GetNode().Require<CameraDirector>().Live(), shot.Get<VirtualCamera>());
  const RoadTiles& road = *Find<RoadTiles>();
  const auto roadAt = [&](float z) {
    // A tile reaches from its own z to tileLength further on, so a place has road when it lies
    // within at least one tile.
    return std::ranges::any_of(road.settings.tiles, [&](const Handle<Node>& tile) {
      return tile->Position().z <= z && z <= tile->Position().z + records.tileLength;
    });
  };
  EXPECT_TRUE(roadAt(records.finishZ - 40) && roadAt(records.finishZ) && roadAt(records.finishZ + 120))
      << "from behind the shot to far beyond the arch";
  RunSeconds(1);
  EXPECT_NEAR(Time::Scale(), 0.3f, 1e-4f) << "a tenth less each step, down to three tenths";
  RunSeconds(3.5f);
  EXPECT_THAT(door.calls, ElementsAre("radio 1", "headline 1", "fail after 0"));
  // The scale is shared by whatever runs on the engine's clock, so it must be back at 1 once the
  // loss is reported.
  EXPECT_EQ(Time::Scale(), 1);

  level->ResetAll();
  EXPECT_FALSE(shot.IsActive());
  EXPECT_EQ(road.settings.follow.Get(), &Police().GetNode()) << "the road is laid about the police car again";
}

TEST_F(CarRushRules, StoredChoicesThatNameNoModelShowTheFirstAndOthersShowTheirOwn) {
  DataModel::ChaseCarIndex = 3;
  DataModel::SelectedCar = 5;
  Open();
  for (int i = 0; i < std::ssize(Fleeing().settings.carDatas); ++i)
    EXPECT_EQ(Fleeing().settings.carDatas[i].carModel->IsActive(), i == 3) << i;
  EXPECT_TRUE(Police().settings.cars[5]->IsActive());
  EXPECT_EQ(Police().settings.cars.size(), 12u);
  const UIManager& texts = *Find<UIManager>();
  EXPECT_EQ(texts.settings.getaway->sprite, texts.settings.getawayPictures.at(3))
      << "the bar shows the car that flees";

  // One index past the list and one below zero; ResetAll reads the choices again, so no new scene
  // is needed.
  DataModel::ChaseCarIndex = 99;
  DataModel::SelectedCar = -4;
  level->ResetAll();
  EXPECT_TRUE(Fleeing().settings.carDatas[0].carModel->IsActive());
  EXPECT_FALSE(Fleeing().settings.carDatas[3].carModel->IsActive());
  EXPECT_TRUE(Police().settings.cars[0]->IsActive());
  EXPECT_EQ(&Police().SelectedCar(), Police().settings.cars[0].Get());
  EXPECT_EQ(texts.settings.getaway->sprite, texts.settings.getawayPictures.at(0));
  // Climbs from the rope's anchor until it meets the first model or, when the anchor hangs
  // elsewhere, runs out of parents and ends at null.
  const Node* anchor = &Fleeing().GetCarRopes(1);
  while (anchor && anchor != Fleeing().settings.carDatas[0].carModel.Get()) anchor = anchor->Parent();
  EXPECT_TRUE(anchor) << "the ropes hold the model shown";
}

TEST_F(CarRushRules, TheCloseClearsTheChasePickAndPutsEverythingBack) {
  // A pick other than -1, so that the clearing can be seen.
  DataModel::ChaseLevelIndex = 0;
  Open();
  Start();
  RunSeconds(1);
  level->OnLevelClose();
  EXPECT_EQ(DataModel::ChaseLevelIndex, -1);
  EXPECT_TRUE(level->IsThatState(RushLevelEnum::Wait));
  EXPECT_EQ(Police().moveSpeed(), 0);
  // Closed midway, the rush reports no result, just that the chase is left.
  EXPECT_THAT(door.calls, ElementsAre("leave chase"));
}

}  // namespace
}  // namespace kestrow::RushLevel2
