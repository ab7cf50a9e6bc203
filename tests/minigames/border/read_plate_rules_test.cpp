#include "art/vehicles/blueprint.h"
#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "minigames/border/read_plate/car_plate_cam.h"
#include "minigames/border/read_plate/car_plate_level.h"
#include "minigames/border/read_plate/car_plate_npc.h"
#include "minigames/border/read_plate/car_plate_police_car.h"
#include "minigames/border/read_plate/car_plate_road.h"
#include "minigames/border/read_plate/car_plate_search_manager.h"
#include "minigames/border/read_plate/car_plate_selection.h"
#include "minigames/border/read_plate/car_plate_ui.h"
#include "minigames/border/read_plate/selectable_car.h"
#include "minigames/border/read_plate/staging/plate_capture.h"
#include "minigames/border/read_plate/staging/plate_scene.h"
#include "support/game/fake_door.h"
#include "support/game/platform_fixture.h"

namespace kestrow::CarPlateCheck {
namespace {

using testing::ElementsAreArray;

/// The first variant's three drivers, clean, wanted (red) and with fines (orange), each judged by one or two
/// letters: C let go in the chase; P pulled over or R rammed, then L let go, F fined or A arrested.
struct Play {
  const char* name;
  std::vector<const char*> decisions;
  std::vector<std::string> shell;
  float sum;         ///< Before it is held to 0..1.
  int captures = 0;  ///< The wanted driver's capture is reported by his arrest only.
};

void PrintTo(const Play& play, std::ostream* out) { *out << play.name; }

const Play kPlays[] = {
    {"all let go in the chase: one right, two wrong",
     {"C", "C", "C"},
     {"radio 0", "radio 1", "radio 1", "success 0.15 after 0.5"},
     0.15f},
    {"all stopped and fined: a fine counts as an arrest",
     {"PF", "PF", "RF"},
     {"radio 1", "radio 0", "radio 0", "success 0.75 after 0.5"},
     0.75f},
    {"every call right: 1.35, held to 1",
     {"PL", "RA", "PA"},
     {"radio 0", "radio 0", "radio 0", "success 1 after 0.5"},
     1.35f,
     1},
    {"every call wrong: -0.45, held to 0, and still a success",
     {"RA", "C", "PL"},
     {"radio 1", "radio 1", "radio 1", "success 0 after 0.5"},
     -0.45f},
};

class ReadPlateFixture : public PlatformFixture {
 protected:
  ReadPlateFixture() { ILevelDoor::current = door; }

  void Open() {
    BuildReadPlateScene(root.GetScene());
    game = root.GetScene().Top().Find<CarPlateSearchManager>(Among::All);
    game->OnLevelInit();
    police = &Find<CarPlatePoliceCarController>();
    ui = &Find<CarPlateUIControlller>();
    traffic = &Find<CarPlacementSystemManager>();
    drag = &Find<CastRayPointDrag>();
    RunSeconds(0.1f);
  }
  template <class T>
  T& Find() const {
    return *root.GetScene().Top().Find<T>(Among::All);
  }

  /// The nearest car of the traffic ahead of the police car.
  SelectableCar& CarAhead() const {
    SelectableCar* nearest = nullptr;
    for (const Handle<SelectableCar>& car : traffic->settings.selectableCars) {
      if (!car->IsActive() || car->IsOnChase() || car->IsOnReserve()) continue;
      if (!nearest || Gap(*car) < Gap(*nearest)) nearest = car.Get();
    }
    return *nearest;
  }
  float Gap(const SelectableCar& car) const { return car.GetTurnP().Position().z - police->GetZPos(); }

  /// Lays the aim on the car ahead, holds it there until the plate is read, and waits for the card.
  SelectableCar& ReadACar() {
    // Up to it on the pedal, as the player would.
    police->SetSpeed(true, false);
    for (int tenth = 0; tenth < 100 && Gap(CarAhead()) > 15; ++tenth) RunSeconds(0.1f);
    police->SetSpeed(false, false);
    SelectableCar& car = CarAhead();
    // It drives as fast as the police car, so that the aim, which rides with the police car, stays on it.
    drag->settings.horizontalDragObject->SetLocalPosition({car.GetTurnP().Position().x, 0, 0});
    drag->settings.verticalDragObject->SetLocalPosition({0, Gap(car), 0});
    for (int tenth = 0; tenth < 100 && !ui->settings.carChaseSelections->IsActive(); ++tenth)
      RunSeconds(0.1f);
    EXPECT_TRUE(ui->settings.carChaseSelections->IsActive());
    return car;
  }

  void Decide(char decision) {
    switch (decision) {
      case 'C': ui->Button_OnChase_LetGO(); return RunSeconds(1);
      case 'P': ui->Button_OnChase_PullOver(); return RunSeconds(1.5f);
      case 'R': ui->Button_OnChase_Ram(); return RunSeconds(2);
      case 'L': ui->Button_OnTalk_LetGO(); return RunSeconds(1);
      case 'F': ui->Button_OnTalk_Fine(); return RunSeconds(CarPlateUIControlller::kFineSeconds + 1);
      case 'A':
        ui->Button_OnTalk_Arrest();
        return RunSeconds(CarPlatePoliceCarController::kArrestSeconds + 1);
    }
  }

  std::vector<std::string> Heard() const {
    std::vector<std::string> heard = door.calls;
    std::erase_if(heard, [](const std::string& call) {
      return call == "click" || call == "wanted" || call.starts_with("free");
    });
    return heard;
  }

  FakeDoor& door = root.Add<FakeDoor>();
  CarPlateSearchManager* game = nullptr;
  CarPlatePoliceCarController* police = nullptr;
  CarPlateUIControlller* ui = nullptr;
  CarPlacementSystemManager* traffic = nullptr;
  CastRayPointDrag* drag = nullptr;
};

class ReadPlateRules : public ReadPlateFixture, public testing::WithParamInterface<Play> {};

TEST_P(ReadPlateRules, EachCallScoresByTheCardAndTheLastDriverEndsInASuccess) {
  DataModel::IsGasPedalTutorialActive = false;
  door.freeTools = {DailyReward::RewardType::Ram};
  Open();
  for (const char* decisions : GetParam().decisions) {
    ReadACar();
    for (const char decision : std::string_view(decisions)) {
      if (decision == 'R') door.freeTools.insert(DailyReward::RewardType::Ram);
      Decide(decision);
    }
    RunSeconds(1);
  }
  EXPECT_THAT(Heard(), ElementsAreArray(GetParam().shell));
  EXPECT_EQ(std::ranges::count(door.calls, "wanted"), GetParam().captures);
  EXPECT_NEAR(Find<CarPlateLevelManager>().GetLevelSuccess(), GetParam().sum, 1e-5f);
  EXPECT_EQ(DataModel::CarPlateSearchLevelData, 0);
  game->OnLevelClose();
  EXPECT_EQ(DataModel::CarPlateSearchLevelData, 1) << "the counter moves on as the level closes";
}

INSTANTIATE_TEST_SUITE_P(Plays, ReadPlateRules, testing::ValuesIn(kPlays));

// A decision's buttons take one press: a second tap, in the chase or at the roadside, judges nobody again
// (on the last driver the chase buttons stayed up, and each tap scored, radioed and swerved once more).
TEST_F(ReadPlateFixture, ADecisionPressedTwiceCountsOnce) {
  DataModel::IsGasPedalTutorialActive = false;
  Open();
  ReadACar();
  ui->Button_OnChase_PullOver();
  ui->Button_OnChase_PullOver();
  RunSeconds(1.5f);
  ui->Button_OnTalk_Fine();
  ui->Button_OnTalk_Fine();
  RunSeconds(CarPlateUIControlller::kFineSeconds + 1);
  ReadACar();
  Decide('C');
  ReadACar();
  const int lane = police->SelectedLane();
  ui->Button_OnChase_LetGO();
  ui->Button_OnChase_LetGO();
  EXPECT_NE(police->SelectedLane(), lane);
  police->ChangeLane();
  const int swerved = police->SelectedLane();
  ui->Button_OnChase_LetGO();
  EXPECT_EQ(police->SelectedLane(), swerved) << "no second swerve";
  RunSeconds(1);
  EXPECT_THAT(Heard(), ElementsAreArray({"radio 1", "radio 1", "radio 1", "success 0 after 0.5"}));
  EXPECT_EQ(std::ranges::count(door.calls, "click"), 4);
}

// At each talk the driver's face shows between the card at the top and his line below it, well inside the
// screen, whatever car he sits in (from 2.25 units off the car's middle the face lay under the card, or the
// door filled the screen and the face was half off it).
TEST_F(ReadPlateFixture, TheTalkShowsTheDriversFaceBetweenTheCardAndHisLine) {
  DataModel::IsGasPedalTutorialActive = false;
  Open();
  const Camera& camera = *root.GetScene().Top().Find<Camera>(Among::All);
  UICarIDController& card = Find<UICarIDController>();
  for (int driver = 0; driver < 3; ++driver) {
    SCOPED_TRACE(driver);
    ReadACar();
    SelectableCar& car = *police->SelectedCar();
    Decide('P');
    ASSERT_TRUE(ui->settings.carTalkSelections->IsActive());
    const Node& seat = *car.settings.npcPlacerPos;
    const Vec3 face =
        seat.Position() + kUp * (kSeatedFigureHeight * seat.Scale().y * CarPlateCamController::kFaceHeight);
    const Vec3 onScreen = camera.WorldToScreen(face);
    const Rect screen = camera.ScreenRect();
    EXPECT_GT(onScreen.z, 0);
    EXPECT_GT(onScreen.x, screen.min.x + 0.2f * screen.Size().x);
    EXPECT_LT(onScreen.x, screen.max.x - 0.2f * screen.Size().x);
    const Rect top = RectOf(*card.settings.holderInfoCard).ScreenRect();
    const Rect line = RectOf(*card.settings.talkHolder).ScreenRect();
    EXPECT_LT(onScreen.y, top.min.y - 60) << "under the card";
    EXPECT_GT(onScreen.y, line.max.y + 60) << "above his line";
    // A head of about a third of his seated height fills a tenth of the screen's height or so: near enough
    // to read his face, far enough to see the car round him.
    const float head = kSeatedFigureHeight * seat.Scale().y / 3;
    const float tall =
        camera.WorldToScreen(face + kUp * (head / 2)).y - camera.WorldToScreen(face - kUp * (head / 2)).y;
    EXPECT_GT(tall, 0.06f * screen.Size().y);
    EXPECT_LT(tall, 0.16f * screen.Size().y);
    Decide('L');
  }
}

// The ram's lunge stops where the bumpers meet: through it the police car's hull never enters the rammed
// car's (the lunge of the whole chase distance drove it half in before the crash began).
TEST_F(ReadPlateFixture, TheRamMeetsTheOtherCarBumperToBumper) {
  DataModel::IsGasPedalTutorialActive = false;
  door.freeTools = {DailyReward::RewardType::Ram};
  Open();
  SelectableCar& car = ReadACar();
  const auto end = [](Node& body, float side) {
    auto& box = *body.Find<BoxCollider>();
    return box.GetNode().Position().z + box.center.z + side * box.size.z / 2;
  };
  Node& body = *police->settings.carTurnParent;
  const float before = body.LocalPosition().z;
  ui->Button_OnChase_Ram();
  float deepest = -100;
  for (int frame = 0; frame < 20; ++frame) {
    RunSeconds(1 / 60.0f);
    if (!car.IsActive() && frame > 0) break;  // Crashed: the shove takes it away.
    deepest = std::max(deepest, end(body, 1) - end(*car.settings.carTurnParent, -1));
  }
  EXPECT_LT(deepest, 0.05f);
  EXPECT_GT(body.LocalPosition().z - before, 1) << "it still lunges";
}

// With the aim left where it starts, a car in the police car's lane that the pedal brings near is read:
// the first touch raised the aim only to the car's root on the road, the beam then met the road short of
// the car, and the reading never began.
TEST_F(ReadPlateFixture, TheBeamAtRestReadsACarThePedalBringsNear) {
  DataModel::IsGasPedalTutorialActive = false;
  Open();
  for (const Handle<SelectableCar>& each : traffic->settings.selectableCars) each->OnLevelReset();
  SelectableCar& car = *traffic->settings.selectableCars[0];
  do {
    car.OnLevelReset();
    car.OnLevelInit();
  } while (car.SelectedID() != police->SelectedLane());
  car.SendCar_2(16);  // 28 ahead: its lane point is 12 ahead of the police car.
  RunSeconds(0.5f);
  police->SetSpeed(true, false);
  for (int tenth = 0; tenth < 60 && !police->SelectedCar(); ++tenth) RunSeconds(0.1f);
  EXPECT_EQ(police->SelectedCar(), &car) << "its plate is read";
}

// The police car dodges a car that it comes up behind in its lane: from the left lane to the middle, from the
// middle one lane to the left, and once in its new lane it stays there. Tied to the car that it chases, it
// dodges nothing; let go in the chase, it dodges again.
TEST_F(ReadPlateFixture, ThePoliceCarDodgesWhenFreeAndNeverWhileTied) {
  DataModel::IsGasPedalTutorialActive = false;
  Open();
  for (const Handle<SelectableCar>& each : traffic->settings.selectableCars) each->OnLevelReset();
  SelectableCar& slow = *traffic->settings.selectableCars[0];
  const auto standAheadInItsLane = [&] {
    do {
      slow.OnLevelReset();
      slow.OnLevelInit();
    } while (slow.SelectedID() != police->SelectedLane());
    slow.SendCar_2(-4);     // 8 ahead: its lane point is 12 ahead of the police car.
    slow.SetActive(false);  // Standing: the police car closes on it.
  };
  // It starts in the middle lane, and a dodge never takes it to the right-hand one.
  for (const auto [from, to] : {std::pair{1, 0}, {0, 1}}) {
    SCOPED_TRACE(from);
    ASSERT_EQ(police->SelectedLane(), from);
    RunSeconds(2);  // Into that lane.
    standAheadInItsLane();
    RunSeconds(0.5f);
    EXPECT_EQ(police->SelectedLane(), to);
    RunSeconds(1.5f);
    EXPECT_EQ(police->SelectedLane(), to) << "once";
    slow.OnLevelReset();
  }

  // Tied to the car that it chases, it keeps to that car's lane behind it.
  standAheadInItsLane();
  slow.SetActive(true);
  const int lane = police->SelectedLane();
  police->SendBackOfCar(slow);
  RunSeconds(1.5f);
  EXPECT_EQ(police->SelectedLane(), lane) << "tied to the chased car";
  ASSERT_TRUE(ui->settings.carChaseSelections->IsActive());
  ui->Button_OnChase_LetGO();
  RunSeconds(2);
  const int free = police->SelectedLane();
  standAheadInItsLane();
  RunSeconds(0.5f);
  EXPECT_NE(police->SelectedLane(), free) << "free again after a let-go in the chase";
}

// A car that falls behind the police car by more than its limit goes back to the reserve, in a lane drawn
// afresh, and is sent out ahead again with the next release.
TEST_F(ReadPlateFixture, ACarLeftBehindGoesBackToTheReserve) {
  Open();
  SelectableCar& car = *traffic->settings.selectableCars[0];
  // Beside the police car's lane, where neither the beam at rest nor a dodge meets it.
  do {
    car.OnLevelReset();
    car.OnLevelInit();
  } while (car.SelectedID() == police->SelectedLane());
  car.SendCar_2(0);
  car.SetActive(false);  // It stands; the police car drives past.
  const float limit = car.settings.maxUnReserveDist;
  for (int tenth = 0; tenth < 100 && Gap(car) > limit - 0.5f; ++tenth) RunSeconds(0.1f);
  EXPECT_FALSE(car.IsOnReserve()) << "a car standing still is not yet looked at";
  car.SetActive(true);  // Driving again, beyond the limit behind.
  RunSeconds(0.05f);
  EXPECT_TRUE(car.IsOnReserve());
  EXPECT_FALSE(car.IsActive());
  for (int tenth = 0; tenth < 100 && car.IsOnReserve(); ++tenth) RunSeconds(0.1f);
  EXPECT_FALSE(car.IsOnReserve()) << "released again";
  EXPECT_GT(Gap(car), 0) << "ahead";
}

// In another language the card, the driver's line and the buttons speak it: each of the level's texts has
// its own wording in every table (the build fills a missing one in English, which no other test noticed).
TEST_F(ReadPlateFixture, TheCardAndTheTalkSpeakThePlayersLanguage) {
  DataModel::IsGasPedalTutorialActive = false;
  DataModel::Language = 1;
  Localizator::InitializeLocalizator();
  Open();
  ReadACar();
  Decide('P');
  const CarPlaceCharData& card = police->SelectedCar()->RetainedData();
  const PlateLocalizationData& texts = Find<CarPlateLevelManager>().Controller().plateLocalizationDatas[0];
  const auto english = [](int id) {
    const int language = DataModel::Language;
    DataModel::Language = 0;
    Localizator::InitializeLocalizator();
    const std::string said = Localizator::Localize(id);
    DataModel::Language = language;
    Localizator::InitializeLocalizator();
    return said;
  };
  EXPECT_NE(card.npcTalk, english(texts.charTalk));
  EXPECT_NE(card.charData.at(1), english(texts.charInfoData.at(1)));
  EXPECT_EQ(Find<UICarIDController>().settings.talkText->Text(), card.npcTalk);
}

// Each release sends the whole reserve, each car a step further on than the last, and the step is never
// taken back; through a talk nothing is released and nothing moves. The road lays its stretches round and
// round in their shuffled order, each one a stretch further on.
TEST_F(ReadPlateFixture, TheTrafficWaitsThroughATalkAndTheRoadGoesRoundItsStretches) {
  Open();
  RoadPlacementSystemManager& roads = Find<RoadPlacementSystemManager>();
  RoadTiles& road = *roads.Road();
  const int stretches = std::ssize(road.settings.tiles);
  EXPECT_EQ(roads.LoadedIndex(), RoadPlacementSystemManager::kLaidAtStart);
  while (roads.LoadedIndex() <= stretches) roads.OnPlacedRoads();
  EXPECT_FLOAT_EQ(road.settings.tiles.front()->LocalPosition().z, stretches * road.settings.length);
  EXPECT_EQ(traffic->ReserveCount(), 0);
  std::vector<float> ahead;
  for (const Handle<SelectableCar>& car : traffic->settings.selectableCars) ahead.push_back(Gap(*car));
  std::ranges::sort(ahead);
  for (int i = 1; i < std::ssize(ahead); ++i) {
    EXPECT_GE(ahead[i] - ahead[i - 1], traffic->settings.carStepAmountMin - 0.01f);
    EXPECT_LE(ahead[i] - ahead[i - 1], traffic->settings.carStepAmountMax + 0.01f);
  }
  const float step = traffic->CurrentForwardStepCount();
  EXPECT_GE(step, traffic->settings.carStartForwardStep +
                      (ahead.size() - 0.0f) * traffic->settings.carStepAmountMin);

  traffic->SetMovementCars(false);
  std::vector<float> stood;
  for (const Handle<SelectableCar>& car : traffic->settings.selectableCars)
    stood.push_back(car->GetNode().Position().z);
  RunSeconds(traffic->settings.randomTimerMax + 1);
  for (int i = 0; i < std::ssize(stood); ++i)
    EXPECT_FLOAT_EQ(traffic->settings.selectableCars[i]->GetNode().Position().z, stood[i]);
  EXPECT_FLOAT_EQ(traffic->CurrentForwardStepCount(), step);
}

// The beam passed from one car straight on to another keeps the reading, and the first car its outline;
// off the cars, the reading and the outline go. A car in the left lane pulls over to the left, the others
// to the right, and every talk is held on the right-hand verge.
TEST_F(ReadPlateFixture, TheReadingCarriesFromCarToCarAndTheLeftLanePullsLeft) {
  DataModel::IsGasPedalTutorialActive = false;
  Open();
  RaycastCarSelection& beam = Find<RaycastCarSelection>();
  CarPlateUIShower& marker = Find<CarPlateUIShower>();
  SelectableCar& first = *traffic->settings.selectableCars[0];
  SelectableCar& second = *traffic->settings.selectableCars[1];
  beam.OnEnterSelectedNpc(first);
  beam.OnStayOnSelectedNpc();
  const float read = marker.FillAmount();
  EXPECT_GT(read, 0);
  beam.OnEnterSelectedNpc(second);
  EXPECT_FLOAT_EQ(marker.FillAmount(), read);
  EXPECT_TRUE(first.settings.outlines.front()->outline.shown);
  beam.OnCarUnSelected();
  EXPECT_FLOAT_EQ(marker.FillAmount(), 0);
  EXPECT_FALSE(second.settings.outlines.front()->outline.shown);

  for (const int lane : {0, 2}) {
    SCOPED_TRACE(lane);
    SelectableCar& car = ReadACar();
    while (car.SelectedID() != lane) {
      car.OnLevelReset();
      car.OnLevelInit();
    }
    car.OnPullOverCar();
    RunSeconds(CarPlatePoliceCarController::kPullOverSeconds / 2);
    EXPECT_EQ(car.GetTurnP().Position().x < 0, lane == 0);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(car.GetTurnP().Position().x, SelectableCar::kRoadsideX);
    ui->Button_OnTalk_LetGO();
    RunSeconds(1);
  }
}

// An arrest: the camera slides back across the road as the rules say and looks round at a police car that
// pulls up behind the stopped one; its officer gets out and hurries to the driver, who stays in his seat
// until he is there, with time for their whole move before the road again; the officer's cap is on the
// screen throughout (he once stood at the door from the first frame, cut by the top edge, with no car
// anywhere). Back on the road, the car and the officer are gone with the driver.
TEST_F(ReadPlateFixture, TheCaptureOfficerComesByCarAndTheCameraWatchesHimToTheDoor) {
  DataModel::IsGasPedalTutorialActive = false;
  Open();
  ReadACar();
  SelectableCar& car = *police->SelectedCar();
  Decide('P');
  ASSERT_TRUE(ui->settings.carTalkSelections->IsActive());
  const Camera& camera = *root.GetScene().Top().Find<Camera>(Among::All);
  CaptureArrival& arrival = Find<CaptureArrival>();
  Node& patrol = *arrival.car;
  Figure& officer = *arrival.officer;
  auto* seated = car.settings.npcPlacerPos->Find<CarPlateSelectableNpc>(Among::All);
  ASSERT_NE(seated, nullptr);
  CarPlateSelectableNpc& driver = *seated;
  const Vec3 talkAt = camera.GetNode().Position();
  const auto onScreen = [&](Vec3 point, float margin) {
    const Vec3 at = camera.WorldToScreen(point);
    const Rect screen = camera.ScreenRect();
    return at.z > 0 && at.x > screen.min.x && at.x < screen.max.x && at.y > screen.min.y &&
           at.y < screen.max.y - margin * screen.Size().y;
  };
  const auto capOnScreen = [&](Figure& who) {
    return onScreen(who.BoneNode(Bone::Head).Position() + kUp * 0.35f, 0.03f);
  };

  ui->Button_OnTalk_Arrest();
  RunSeconds(CaptureArrival::kArriveSeconds + 0.05f);
  const Vec3 slid = camera.GetNode().Position() - talkAt;
  EXPECT_NEAR(Distance(slid, CarPlateCamController::kHandCuffsMove), 0, 0.01f) << "the rules' slide";
  ASSERT_TRUE(patrol.IsActive());
  EXPECT_NEAR(Distance(patrol.Position(), arrival.StopAt()), 0, 0.01f) << "it has stopped";
  const Bounds stopped = car.settings.vehicle->LocalBounds();
  EXPECT_LT(patrol.Position().z, car.settings.vehicle->GetNode().Position().z + stopped.min.z) << "behind";
  EXPECT_TRUE(onScreen(patrol.Position() + kUp, 0)) << "the camera has turned to it";
  EXPECT_EQ(driver.GetNode().Parent(), car.settings.npcPlacerPos.Get()) << "still seated";

  float waited = CaptureArrival::kArriveSeconds + 0.05f;
  while (arrival.IsBringing() && waited < CarPlatePoliceCarController::kArrestSeconds) {
    RunSeconds(0.1f);
    waited += 0.1f;
    if (arrival.IsBringing() && officer.GetNode().Position().y > -1) {
      EXPECT_TRUE(capOnScreen(officer)) << waited;
    }
  }
  EXPECT_FALSE(arrival.IsBringing());
  const float move = officer.BodyAnimator().CurrentLength();
  EXPECT_LT(waited + move, CarPlatePoliceCarController::kArrestSeconds) << "the move is seen to its end";
  EXPECT_NEAR(driver.GetNode().Position().y, 0, 0.01f) << "out on the road";
  for (float t = 0; t < move; t += 0.25f) {
    EXPECT_TRUE(capOnScreen(officer)) << t;
    EXPECT_TRUE(capOnScreen(*driver.GetNode().Find<Figure>())) << t;
    RunSeconds(0.25f);
  }

  RunSeconds(CarPlatePoliceCarController::kArrestSeconds - waited - move + 0.1f);
  EXPECT_FALSE(patrol.IsActive());
  EXPECT_LT(officer.GetNode().Position().y, -10) << "out of sight";
  EXPECT_TRUE(Find<CarPlateCamController>().SetActiveUpdate()) << "behind the police car again";
}

// The ram's badge: an ad with no tickets, the tickets held, the unlimited ones, and none for a free ram.
TEST_F(ReadPlateFixture, TheRamsBadgeSaysWhatARamCosts) {
  Open();
  const auto badge = [this] {
    ui->SetChaseSelections(true);
    if (ui->settings.videoItem->IsActive()) return std::string("video");
    if (ui->settings.ticketItem->IsActive()) return ui->settings.ticketCounterText->Text();
    return std::string("none");
  };
  EXPECT_EQ(badge(), "video");
  DataModel::OwnedSkipItCount = 3;
  EXPECT_EQ(badge(), "+3");
  DataModel::IsPurchasedUnlimitedSkipIt = true;
  EXPECT_EQ(badge(), "∞");
  door.freeTools = {DailyReward::RewardType::Ram};
  EXPECT_EQ(badge(), "none");
}

}  // namespace
}  // namespace kestrow::CarPlateCheck
