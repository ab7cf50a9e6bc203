#include <functional>

#include "art/people/figure.h"
#include "art/vehicles/vehicle.h"
#include "core/localization/languages.h"
#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "minigames/border/border_check/border_car_manager.h"
#include "minigames/border/border_check/border_check_controller.h"
#include "minigames/border/border_check/border_records.h"
#include "minigames/border/border_check/border_ui.h"
#include "minigames/border/border_check/canavar_manager.h"
#include "minigames/border/border_check/dog_rotater.h"
#include "minigames/border/border_check/kanirtma_manager.h"
#include "minigames/border/border_check/koltuk_kesme.h"
#include "minigames/border/border_check/mal_manager.h"
#include "minigames/border/border_check/staging/border_scene.h"
#include "minigames/border/border_check/vites_acma.h"
#include "support/game/fake_door.h"
#include "support/game/platform_fixture.h"

namespace kestrow::BorderCheck {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The border post as the scene builds it, played by calling what its buttons call and by the pointer.
class BorderCheckRules : public PlatformFixture {
 protected:
  BorderCheckRules() { ILevelDoor::current = door; }

  void Open(int day, const BorderRecords& records = LoadBorderRecords()) {
    DataModel::BorderCheckNumber = day;
    BuildBorderCheckSceneFrom(root.GetScene(), records);
    level = root.GetScene().Top().Find<BorderCheckController>(Among::All);
    cars = level->settings.carManager.Get();
    ui = cars->settings.borderUI.Get();
    walk = cars->settings.dogRotater.Get();
    level->OnLevelInit();
  }
  /// Runs frames until `done`, for at most `seconds`; says how long it took.
  float RunUntil(const std::function<bool()>& done, float seconds = 20) {
    float waited = 0;
    for (; waited < seconds && !done(); waited += 1 / 60.0f) RunSeconds(1 / 60.0f);
    EXPECT_TRUE(done()) << "after " << seconds << " s";
    return waited;
  }
  void AtTheBarrier() {
    RunUntil([this] { return cars->settings.bottomBtns->IsActive(); });
  }
  /// Holds the finger down until the walk ends, one way or the other.
  float Walk() {
    RunUntil([this] { return level->IsGameReady(); });
    Press({540, 900});
    const float held = RunUntil([this] { return WalkOver(); });
    Release();
    return held;
  }
  bool WalkOver() const { return cars->settings.nothingFoundObj->IsActive() || walk->IsBarking(); }
  /// Day 1: lets the first car go, finds the cash in the hatchback with the torch and opens the gear lever.
  void OpenTheGearLever() {
    AtTheBarrier();
    cars->OnLetGoClick();
    AtTheBarrier();
    ASSERT_TRUE(cars->IsThisCarSelected());
    cars->OnPoliceButtonClick();
    cars->OnFlashlightButtonClick();
    Walk();
    ASSERT_TRUE(walk->IsBarking()) << "the torch finds the gear lever";
    RunSeconds(3.2f);
    // The knob: a drag of 1000 to the left lifts it from 3.5 to 4.5, and the crowbar slides in.
    Press({1000, 900});
    for (int step = 1; step <= 10; ++step) MoveTo({1000 - step * 101.0f, 900});
    Release();
    RunSeconds(0.7f);
    Press({540, 900});
    RunSeconds(0.5f);
    Release();
  }
  /// Day 1 up to its verdict: the cash collected and analysed.
  void ToTheVerdictOnTheCash() {
    Open(1);
    OpenTheGearLever();
    RunSeconds(0.6f);
    Tap({540, 900});
    RunUntil([&] { return ui->settings.endGamePanel->IsActive(); }, 4);
  }
  /// Goes to the day's close-up as a walk that found its place does, and waits for the camera to get there.
  template <class Stage>
  Stage& CloseUp(int day, const BorderRecords& records = LoadBorderRecords()) {
    FlyToTheCloseUp(day, records);
    RunSeconds(1.1f);
    return dynamic_cast<Stage&>(*level->checkStage().stage);
  }
  /// Starts the camera's flight into the day's close-up.
  void FlyToTheCloseUp(int day, const BorderRecords& records = LoadBorderRecords()) {
    Open(day, records);
    AtTheBarrier();
    while (!cars->IsThisCarSelected()) {
      cars->OnLetGoClick();
      AtTheBarrier();
    }
    level->SetGameReady(true);
    level->StartStage();
  }
  template <class Tool>
  Tool& OpeningTool(ToolType kind) const {
    for (const CheckTool& tool : level->settings.checkTools)
      if (tool.toolType == kind) return tool.tool->Require<Tool>();
    throw std::out_of_range("no such tool");
  }
  /// The blade down the whole seam, 0.32 of it: a drag of 320 down.
  void CutTheSeat() {
    Press({540, 1100});
    MoveTo({540, 780});
    Release();
  }
  bool Said(std::string_view call) const {
    return std::ranges::any_of(door.calls, [&](const std::string& c) { return c.starts_with(call); });
  }

  FakeDoor& door = root.Add<FakeDoor>();
  BorderCheckController* level = nullptr;
  BorderCarManager* cars = nullptr;
  BorderUI* ui = nullptr;
  DogRotater* walk = nullptr;
};

TEST_F(BorderCheckRules, ADayOfCarsAllLetGoPaysATenthAndComesBackTheSame) {
  Open(1);
  for (int car = 0; car < 3; ++car) {
    AtTheBarrier();
    EXPECT_EQ(cars->IsThisCarSelected(), car == 1) << "the hatchback hides the cash";
    const auto clues = cars->Clues();
    const auto bad = std::ranges::count(clues, false, &BorderCarManager::CarInfo::isPositive);
    EXPECT_GE(bad, car == 1 ? 2 : 0);
    EXPECT_LE(bad, car == 1 ? 3 : 1) << "a suspect's clues are bad but perhaps one, a clean car's good";
    cars->OnLetGoClick();
    RunSeconds(0.1f);
  }
  RunSeconds(2.5f);
  EXPECT_THAT(door.calls,
              ElementsAre("click", "radio 0", "click", "radio 1", "click", "radio 0", "success 0.1 after 2"));
  EXPECT_EQ(DataModel::BorderCheckNumber, 1) << "the same day again";
  EXPECT_TRUE(cars->settings.dailyQuotaObj->IsActive());
}

// Each clue is drawn from the pool of its colour, and its slot shows its text on that colour. On the first
// day one clue always goes against the rest: a good one for the suspect, a bad one for a clean car.
TEST_F(BorderCheckRules, EachClueComesFromThePoolOfItsColourAndTheFirstDayMixesThem) {
  Localizator::InitializeLocalizator();
  const BorderRecords records = LoadBorderRecords();
  const auto texts = [](const std::vector<int>& ids) {
    std::vector<std::string> pool;
    for (const int id : ids) pool.push_back(Localizator::Localize(id));
    return pool;
  };
  const std::vector<std::string> good = texts(records.positiveLocalID), bad = texts(records.negativeLocalID);
  Open(0);
  for (const bool suspect : {true, false}) {
    AtTheBarrier();
    ASSERT_EQ(cars->IsThisCarSelected(), suspect) << "the saloon first, then a clean hatchback";
    const auto& clues = cars->Clues();
    for (size_t k = 0; k < clues.size(); ++k) {
      EXPECT_THAT(clues[k].isPositive ? good : bad, Contains(clues[k].message));
      EXPECT_EQ(cars->settings.infoTxts[k]->Text(), clues[k].message);
      EXPECT_EQ(cars->settings.infoImgs[k]->color,
                clues[k].isPositive ? cars->settings.positiveColor : cars->settings.negativeColor);
    }
    EXPECT_EQ(std::ranges::count(clues, !suspect, &BorderCarManager::CarInfo::isPositive), 2)
        << "one against the rest";
    cars->OnLetGoClick();
    RunSeconds(0.1f);
  }
}

TEST_F(BorderCheckRules, AWalkInVainCostsAQuarterAndAfterThePaidToolsTheCarIsSentOn) {
  Localizator::InitializeLocalizator();
  door.freeTools = {DailyReward::RewardType::Detector};
  Open(1);
  AtTheBarrier();
  cars->OnPoliceButtonClick();
  cars->OnSearchMirrorButtonClick();
  const float held = Walk();
  EXPECT_NEAR(held, 8.21f, 0.1f) << "16.42 units at 2 a second";
  EXPECT_TRUE(cars->settings.nothingFoundObjTry->IsActive());
  EXPECT_THAT(door.calls, Contains("radio 1 " + Localizator::Localize(710)))
      << "the radio's line of a car with nothing in it";
  EXPECT_FLOAT_EQ(level->GameSuccessPercentage(), 0.75f);
  RunSeconds(2.1f);
  EXPECT_TRUE(cars->settings.searchToolsPanel->IsActive()) << "another tool may be tried";
  cars->OnSearchMirrorButtonClick();
  EXPECT_TRUE(cars->settings.searchToolsPanel->IsActive()) << "a used tool stays used";
  cars->OnDetectorButtonClick();
  Walk();
  EXPECT_TRUE(cars->settings.nothingFoundObjClean->IsActive());
  EXPECT_FLOAT_EQ(level->GameSuccessPercentage(), 0.5f);
  RunSeconds(2.1f);
  EXPECT_EQ(cars->PassingCarCount(), 1) << "the car is clean, and the next one comes";
}

TEST_F(BorderCheckRules, TheGearKnobComesOffTheGoodsAreCollectedAndAnArrestWins) {
  Open(1);
  OpenTheGearLever();
  MalManager& collector = *ui->settings.malManager;
  EXPECT_TRUE(collector.IsCollecting()) << "the boot is off";
  RunSeconds(0.6f);
  Tap({540, 900});
  RunUntil([&] { return ui->settings.analyzePanel->IsActive(); }, 2);
  EXPECT_FALSE(collector.IsCollecting()) << "the analysis opens as the pieces land";
  EXPECT_EQ(collector.Counted(), 3);
  EXPECT_THAT(ui->settings.foundItemAmountText->Text(), testing::MatchesRegex(R"(\$[1-4]0M)"));
  RunUntil([&] { return ui->settings.endGamePanel->IsActive(); }, 2.5f);
  ui->OnArrestButtonClick();
  RunSeconds(2.2f);
  EXPECT_TRUE(Said("success 1 after 2")) << "nothing was searched in vain";
  EXPECT_EQ(DataModel::BorderCheckNumber, 2);
}

TEST_F(BorderCheckRules, ReleasingHarmfulGoodsLosesWithTheDrugsHeadlineAndContinueMovesTheDayOn) {
  ToTheVerdictOnTheCash();
  ui->OnReleaseButtonClick();
  RunSeconds(1.2f);
  EXPECT_TRUE(Said("headline 2"));
  EXPECT_TRUE(Said("fail after 1, main, asks"));
  EXPECT_EQ(DataModel::BorderCheckNumber, 1);
  door.answer(false);
  EXPECT_EQ(DataModel::BorderCheckNumber, 2);
}

// The blade follows the finger down the seam and back up it, as far as the player likes, and the seat draws
// no more than a slit while it runs.
TEST_F(BorderCheckRules, TheSeatsBladeFollowsTheDragBothWaysAndDrawsOnlyASlit) {
  KoltukKesme& seat = CloseUp<KoltukKesme>(0);
  Press({540, 1100});
  MoveTo({540, 1000});
  EXPECT_NEAR(seat.DistanceTravelled(), 0.1f, 1e-4f) << "half a unit of seam for each 500 dragged";
  EXPECT_NEAR(seat.settings.koltukMesh->Weight(0), 0.625f, 1e-3f);
  MoveTo({540, 1300});
  EXPECT_NEAR(seat.DistanceTravelled(), -0.2f, 1e-4f) << "back past the seam's top";
  EXPECT_EQ(seat.settings.koltukMesh->Weight(0), 0);
  Release();
  Press({540, 1100});
  MoveTo({540, 580});
  EXPECT_EQ(seat.Section(), StageSection::Acma) << "a new drag goes on from where the blade is";
  EXPECT_EQ(seat.settings.koltukMesh->Weight(0), 2);
  EXPECT_TRUE(seat.settings.el3DParent->IsActive());
}

/// A pull on the cut seat: where the finger starts and where it goes, and what the hands and the seat show.
struct SeatPull {
  const char* name;
  float from, to;
  float leftHand;  ///< The right hand mirrors it.
  float opened;    ///< The cut's weight: 10 as the hands start, 100 wide open.
  bool open;
};

class BorderSeatPull : public BorderCheckRules, public testing::WithParamInterface<SeatPull> {};

// The hand on the half of the screen where the drag starts leads, outwards only, and the other mirrors it.
TEST_P(BorderSeatPull, TheHandUnderTheFingerLeadsOutwardsAndTheOtherMirrorsIt) {
  const SeatPull pull = GetParam();
  KoltukKesme& seat = CloseUp<KoltukKesme>(0);
  CutTheSeat();
  Press({pull.from, 900});
  MoveTo({pull.to, 900});
  EXPECT_NEAR(seat.settings.solEl->LocalPosition().x, pull.leftHand, 1e-3f);
  EXPECT_NEAR(seat.settings.sagEl->LocalPosition().x, -pull.leftHand, 1e-3f);
  EXPECT_NEAR(seat.settings.koltukMesh->Weight(0), pull.opened, 0.01f);
  EXPECT_NEAR(seat.settings.koltukAstar->Slot(0).color.a, 1 - pull.opened / 100, 1e-3f)
      << "the lining fades as it opens";
  EXPECT_EQ(seat.Section() == StageSection::Toplama, pull.open);
  EXPECT_EQ(ui->settings.malManager->IsCollecting(), pull.open);
}

INSTANTIATE_TEST_SUITE_P(Pulls, BorderSeatPull,
                         testing::Values(SeatPull{"RightHalfOutwards", 800, 850, 1.555f, 57.62f, false},
                                         SeatPull{"LeftHalfOutwards", 300, 250, 1.555f, 57.62f, false},
                                         SeatPull{"RightHalfInwards", 800, 750, 0.95f, 0, false},
                                         SeatPull{"LeftHalfInwards", 300, 350, 0.95f, 0, false},
                                         SeatPull{"RightHalfWideOpen", 800, 910, 2, 100, true},
                                         SeatPull{"LeftHalfWideOpen", 300, 190, 2, 100, true}),
                         [](const testing::TestParamInfo<SeatPull>& pull) { return pull.param.name; });

// Unscrewing lifts the knob as it turns; dragged back right it sinks and sits as it was. Then the crowbar
// prises the boot off while the finger is held, whether it moves or not.
TEST_F(BorderCheckRules, TheGearKnobSettlesBackWhenDraggedRightAndHoldingStillOpensTheBoot) {
  VitesAcma& gear = CloseUp<VitesAcma>(1);
  Node& knob = *gear.settings.vitesTopuzu;
  const auto yaw = [&] { return std::fmod(std::fmod(knob.LocalEuler().y, 360.0f) + 360, 360.0f); };
  Press({800, 900});
  MoveTo({675, 900});
  EXPECT_NEAR(knob.LocalPosition().y, 3.625f, 1e-4f);
  EXPECT_NEAR(yaw(), 270, 0.01f) << "a quarter turn for each 125 dragged";
  MoveTo({900, 900});
  EXPECT_NEAR(knob.LocalPosition().y, 3.5f, 1e-4f);
  EXPECT_NEAR(yaw(), 180, 0.01f) << "seated";
  Release();
  Press({1060, 900});
  for (int step = 1; step <= 10; ++step) MoveTo({1060 - step * 102.0f, 900});
  Release();
  EXPECT_EQ(gear.Section(), StageSection::None) << "off, and the crowbar slides in";
  RunUntil([&] { return gear.Section() == StageSection::Cikarma; }, 1);
  Press({540, 900});
  RunSeconds(0.05f);
  EXPECT_GT(gear.BootProgress(), 0);
  const float held = RunUntil([&] { return gear.Section() == StageSection::Toplama; }, 2);
  EXPECT_LT(held, 1);
  EXPECT_FLOAT_EQ(gear.BootProgress(), 5);
  Release();
}

// The grinder runs 2 units a second while held and keeps its place when let go: 1.425 s of holding in all.
TEST_F(BorderCheckRules, TheGrinderKeepsItsProgressWhenLetGo) {
  CanavarManager& exhaust = CloseUp<CanavarManager>(2);
  const CanavarTool& grinder = OpeningTool<CanavarTool>(ToolType::Canavar);
  Press({540, 900});
  RunSeconds(0.5f);
  Release();
  const float first = grinder.DistanceTravelled();
  EXPECT_NEAR(first, 1, 0.05f);
  RunSeconds(1);
  EXPECT_EQ(grinder.DistanceTravelled(), first);
  Press({540, 900});
  RunSeconds(0.5f);
  EXPECT_NEAR(grinder.DistanceTravelled(), first + 1, 0.05f) << "on from where it stopped";
  RunUntil([&] { return exhaust.Section() == StageSection::Toplama; }, 0.5f);
  EXPECT_FLOAT_EQ(grinder.DistanceTravelled(), 2.85f);
  Release();
}

// The crowbar takes no press until it has slid in. Held still, it prises the cover off a little at a time.
// A press counts again from the angle at which the cover stands, and adds that angle in every frame: a
// second press finishes in a few frames what the first began.
TEST_F(BorderCheckRules, TheCrowbarPrisesTheCoverWhileHeldAndASecondPressHurriesIt) {
  KanirtmaManager& panel = CloseUp<KanirtmaManager>(3);
  const KanirtmaTool& crowbar = OpeningTool<KanirtmaTool>(ToolType::Kanirtma);
  EXPECT_FALSE(panel.IsMechanicReady()) << "still sliding in";
  RunUntil([&] { return panel.IsMechanicReady(); }, 1);
  Press({540, 900});
  RunSeconds(0.5f);
  Release();
  const float rocked = crowbar.CoverProgress();
  EXPECT_NEAR(rocked, 3.1f, 0.1f) << "a fortieth of the swing, which grows 15 a second, summed every frame";
  EXPECT_NEAR(panel.settings.kapak->LocalEuler().x, rocked, 1e-3f);
  EXPECT_EQ(panel.Section(), StageSection::Cikarma);
  Press({540, 900});
  EXPECT_NEAR(crowbar.CoverProgress(), rocked, 0.05f) << "counted again from the cover's angle";
  const float held = RunUntil([&] { return panel.Section() == StageSection::Toplama; }, 1);
  EXPECT_LT(held, 0.25f);
  EXPECT_FLOAT_EQ(crowbar.CoverProgress(), 30) << "its turn, 40 less 10";
  Release();
}

// The van's stowaway is a person: shown huddled once the panel is off (not through it as it slides), he
// climbs out at the tap that takes him, and stands on the road by his driver, in the verdict's view, until
// the officers take him in.
TEST_F(BorderCheckRules, TheStowawayClimbsOutAndIsTakenInWithHisDriver) {
  KanirtmaManager& panel = CloseUp<KanirtmaManager>(3);
  const auto people = [&] { return root.GetScene().Top().FindAll<Figure>(Among::All); };
  Figure* stowaway = nullptr;
  for (Figure* figure : people())
    if (figure->GetOutfit().id == "stowaway") stowaway = figure;
  ASSERT_NE(stowaway, nullptr);
  EXPECT_FALSE(stowaway->GetNode().IsActive()) << "behind the panel";
  RunUntil([&] { return panel.IsMechanicReady(); }, 1);
  Press({540, 900});
  RunUntil([&] { return panel.Section() == StageSection::Toplama; }, 4);
  RunFrames(2);
  EXPECT_FALSE(stowaway->GetNode().IsActive()) << "not through the panel as it starts to slide off";
  RunUntil([&] { return ui->settings.malManager->IsCollecting(); }, 4);
  Release();
  EXPECT_TRUE(stowaway->GetNode().IsActive()) << "huddled in the hollow";
  Tap({540, 900});
  RunUntil([&] { return ui->settings.endGamePanel->IsActive(); }, 4);
  RunSeconds(1);
  EXPECT_TRUE(stowaway->GetNode().IsActive()) << "collected, he is still there";
  EXPECT_NEAR(stowaway->GetNode().Position().y, 0, 0.01f) << "on the road";
  EXPECT_TRUE(level->settings.cam->Sees(stowaway->BoneNode(Bone::Head).Position()))
      << "in the verdict's view";
  const Vec3 standing = stowaway->GetNode().Position();
  ui->OnArrestButtonClick();
  RunSeconds(2);
  EXPECT_GT(Distance(stowaway->GetNode().Position(), standing), 1) << "walking off with the officers";
}

// About y, as the rules' defaults have it, the cover comes off at the first held frame.
TEST_F(BorderCheckRules, ACrowbarThatTurnsItsCoverAboutYPrisesItAtOnce) {
  BorderRecords records = LoadBorderRecords();
  records.checkStages[3].crowbar = {};
  KanirtmaManager& panel = CloseUp<KanirtmaManager>(3, records);
  RunUntil([&] { return panel.IsMechanicReady(); }, 1);
  Press({540, 900});
  RunFrames(1);
  EXPECT_EQ(panel.Section(), StageSection::Toplama);
  Release();
}

// The day goes round eight, the knife's pattern ten and the drivers five: counter 8 is the first day again,
// whose driver now comes quietly, and counter 13 the bullets' day with a driver who gives in.
TEST_F(BorderCheckRules, TheKnifeAndTheDriverFollowTheCounterApartFromTheDay) {
  struct Turn {
    int counter;
    bool resists;
    int driver;
  };
  for (const Turn turn : {Turn{8, false, 3}, Turn{10, true, 0}, Turn{13, false, 3}, Turn{16, true, 1}}) {
    SCOPED_TRACE(turn.counter);
    Open(turn.counter);
    ASSERT_TRUE(level->checkStage().item.isHarmful);
    ui->ShowAnalyzePanel();
    EXPECT_EQ(ui->SelectedMan(), ui->settings.mans.at(turn.driver).Get());
    ui->OnArrestButtonClick();
    EXPECT_EQ(ui->settings.suspectObj->IsActive(), turn.resists);
    EXPECT_EQ(ui->settings.kelepce->IsActive(), !turn.resists) << "led away in cuffs";
    level->GetNode().DestroyNow();
  }
}

// The records may ask for fewer clues than the three of the packaged day: the card has a slot for each.
TEST_F(BorderCheckRules, ACarShowsAsManyCluesAsTheRecordsAsk) {
  BorderRecords records = LoadBorderRecords();
  records.clueSlots = 2;
  records.positiveLocalID.resize(2);
  records.negativeLocalID.resize(2);
  Open(1, records);
  AtTheBarrier();
  EXPECT_EQ(cars->Clues().size(), 2u);
  EXPECT_EQ(cars->settings.infoTxts.size(), 2u);
}

// A number and its word read in the language's order: from the right in Hebrew, where the word, in the order
// in which it is drawn, stands on the left.
TEST_F(BorderCheckRules, AnAmountWithAWordReadsInTheLanguagesOrder) {
  constexpr int kLitres = 699, kPerson = 706;
  for (const QuorLanguages language : {QuorLanguages::English, QuorLanguages::Hebrew}) {
    DataModel::Language = static_cast<int>(language);
    Localizator::InitializeLocalizator();
    const bool fromTheRight = language == QuorLanguages::Hebrew;
    const auto reads = [&](const std::string& number, int word) {
      const std::string text = Localizator::Localize(word);
      return fromTheRight ? text + " " + number : number + " " + text;
    };
    const std::string water = BorderUI::AmountText(FoundItemType::BottleWater, 3);
    EXPECT_THAT((std::vector<std::string>{reads("10", kLitres), reads("20", kLitres), reads("30", kLitres),
                                          reads("40", kLitres)}),
                Contains(water));
    EXPECT_EQ(BorderUI::AmountText(FoundItemType::Multeci, 3), reads("1", kPerson));
    EXPECT_THAT(BorderUI::AmountText(FoundItemType::Money, 3), testing::MatchesRegex(R"(\$[1-4]0M)"));
  }
}

// From every day's collection the camera flies round to the verdict: it leaves the car once, by a window
// and never through a door or a panel, and passes well clear of the driver's head, who has stepped out.
TEST_F(BorderCheckRules, TheFlightToTheVerdictLeavesTheCarByAWindowAndClearsTheDriversHead) {
  constexpr float kHead = 1.6f, kClearOfTheHead = 0.75f, kWindowFrom = 0.6f;
  for (int day = 0; day < std::ssize(LoadBorderRecords().checkStages); ++day) {
    SCOPED_TRACE(day);
    BorderStage& stage = CloseUp<BorderStage>(day);
    MalManager& collector = *ui->settings.malManager;
    stage.SetMalActiveState(true);
    collector.SetCamToToplama([] {});
    RunSeconds(0.6f);
    collector.StartCollecting(true);
    Tap({540, 900});
    std::vector<Vec3> flight;
    RunUntil([&] { return ui->settings.analyzePanel->IsActive(); }, 2);
    for (int frame = 0; frame < 150; ++frame) {
      flight.push_back(level->settings.camTra->Position());
      RunFrames(1);
    }
    const Vehicle& car = level->GetCar(level->checkStage().aracTipi).obj->Require<Vehicle>();
    const Bounds hull = car.LocalBounds();
    const auto inside = [&](Vec3 at) {
      const Vec3 p = car.GetNode().ToLocal(at);
      return p.x > hull.min.x && p.x < hull.max.x && p.z > hull.min.z && p.z < hull.max.z && p.y < hull.max.y;
    };
    int crossings = 0;
    for (size_t i = 1; i < flight.size(); ++i) {
      if (inside(flight[i - 1]) == inside(flight[i])) continue;
      ++crossings;
      const float y = car.GetNode().ToLocal((flight[i - 1] + flight[i]) / 2.0f).y;
      EXPECT_GT(y, hull.min.y + kWindowFrom * hull.Size().y) << "through the door below the window";
    }
    EXPECT_LE(crossings, inside(flight.front()) ? 1 : 0) << "in and out of the car";
    const Vec3 head = ui->SelectedMan()->GetNode().Position() + kUp * kHead;
    for (const Vec3 at : flight) EXPECT_GT(Distance(at, head), kClearOfTheHead);
    EXPECT_LT(Distance(flight.back(), collector.settings._camKararPosition), 0.01f)
        << "at the verdict's pose";
    level->GetNode().DestroyNow();
  }
}

// On its way into every day's close-up the camera keeps the hiding place in view once it has turned from the
// walk, rather than facing the road while the close-up's hint is already up; there, the tool that opens the
// place is within the picture too (whether something stands in front of it is for the eye).
TEST_F(BorderCheckRules, TheFlightIntoEachCloseUpKeepsThePlaceInViewAndItsToolShows) {
  for (int day = 0; day < std::ssize(LoadBorderRecords().checkStages); ++day) {
    SCOPED_TRACE(day);
    FlyToTheCloseUp(day);
    const BorderStage& stage = *level->checkStage().stage;
    const Vec3 place = stage.GetNode().Position();
    for (int frame = 0; frame < 66; ++frame) {
      if (frame >= 25) {
        EXPECT_TRUE(level->settings.cam->Sees(place)) << "at frame " << frame;
      }
      RunFrames(1);
    }
    RunSeconds(1.6f);  // The crowbar slides in after a second.
    const ToolType opener = level->checkStage().item.toolType;
    const auto tool = std::ranges::find(level->settings.checkTools, opener, &CheckTool::toolType);
    ASSERT_NE(tool, level->settings.checkTools.end());
    // The gear lever's own bar comes only once the knob is off.
    if (dynamic_cast<const VitesAcma*>(&stage)) {
      level->GetNode().DestroyNow();
      continue;
    }
    const auto seen = [&](const MeshRenderer* part) {
      return level->settings.cam->Sees(part->GetNode().Position());
    };
    EXPECT_TRUE(std::ranges::any_of(tool->tool->FindAll<MeshRenderer>(Among::Active), seen))
        << tool->name << " out of the picture";
    level->GetNode().DestroyNow();
  }
}

// The suspect's car searched with a tool that cannot reach its place: the radio warns that something is still
// hidden, the tools come back, and one that reaches it ends its walk at the place, whose glow the camera then
// sees past the officer, who stood between them.
TEST_F(BorderCheckRules, AToolThatCannotReachThePlaceIsWarnedOfAndOneThatCanShowsItsGlow) {
  Localizator::InitializeLocalizator();
  Open(2);
  AtTheBarrier();
  while (!cars->IsThisCarSelected()) {
    cars->OnLetGoClick();
    AtTheBarrier();
  }
  cars->OnPoliceButtonClick();
  cars->OnFlashlightButtonClick();
  Walk();
  EXPECT_THAT(door.calls,
              Contains(fmt::format("radio {} {}", int(RadioFeedback::Warning), Localizator::Localize(709))));
  EXPECT_TRUE(cars->settings.nothingFoundObjTry->IsActive());
  RunSeconds(2.1f);
  ASSERT_TRUE(cars->settings.searchToolsPanel->IsActive()) << "another tool may be tried";
  cars->OnSearchMirrorButtonClick();
  Walk();
  ASSERT_TRUE(walk->IsBarking()) << "the mirror finds the exhaust";
  RunSeconds(0.6f);
  const Vec3 eye = level->settings.camTra->Position(), glow = walk->settings.glowOrb->Position();
  const Vec3 officer = walk->GetNode().Position();
  EXPECT_TRUE(level->settings.cam->Sees(glow));
  constexpr float kOfficersHeight = 1.95f, kOfficersGirth = 0.3f;
  // Only where the line of sight passes him on its way to the glow can he stand in it.
  const float passes = Dot(officer - eye, glow - eye) / Dot(glow - eye, glow - eye);
  for (float along = 0; along <= std::min(passes, 1.0f); along += 0.02f) {
    const Vec3 sight = LerpUnclamped(eye, glow, along);
    if (sight.y > kOfficersHeight) continue;
    EXPECT_GT(Length(Vec2(sight.x - officer.x, sight.z - officer.z)), kOfficersGirth)
        << "the officer in the way, " << along << " of the way to the glow";
  }
}

// The first day teaches: its first car waits while the captain speaks, and the Dog is not taken then; a hand
// points at Search for the suspect, and then at a tool; a clean car gets no hand.
TEST_F(BorderCheckRules, TheFirstDayWaitsForTheCaptainAndPointsTheWayAtTheSuspect) {
  door.captainSpeaking = true;
  Open(0);
  RunSeconds(2);
  EXPECT_FALSE(cars->settings.bottomBtns->IsActive()) << "no car while the captain speaks";
  cars->OnDogButtonClick();
  EXPECT_FALSE(Said("click")) << "the Dog is not taken while the captain speaks";
  door.captainSpeaking = false;
  AtTheBarrier();
  while (!cars->IsThisCarSelected()) {
    EXPECT_FALSE(cars->settings.handTutorial1->IsActive()) << "no hand at a clean car";
    cars->OnLetGoClick();
    AtTheBarrier();
  }
  EXPECT_TRUE(cars->settings.handTutorial1->IsActive()) << "a hand at Search";
  cars->OnPoliceButtonClick();
  EXPECT_FALSE(cars->settings.handTutorial1->IsActive());
  EXPECT_TRUE(cars->settings.handTutorial2->IsActive()) << "and then at a tool";
}

// A driver led away in cuffs walks towards the booth past the verdict's camera, which turns after him: he is
// still in view as the success panel comes.
TEST_F(BorderCheckRules, TheCuffedDriverIsInViewAsTheSuccessPanelComes) {
  ToTheVerdictOnTheCash();
  ui->OnArrestButtonClick();
  ASSERT_TRUE(ui->settings.kelepce->IsActive()) << "led away, not fighting";
  ASSERT_TRUE(Said("success 1 after 2"));
  // The panel comes 2 s after the verdict and slides in over the next second.
  const Node& driver = ui->SelectedMan()->GetNode();
  for (float after = 0.5f; after <= 3; after += 0.5f) {
    RunSeconds(0.5f);
    EXPECT_TRUE(level->settings.cam->Sees(driver.Position() + kUp * 1.6f))
        << "his head, after " << after << " s";
    EXPECT_TRUE(level->settings.cam->Sees(driver.Position() + kUp * 0.3f))
        << "his legs, after " << after << " s";
  }
}

}  // namespace
}  // namespace kestrow::BorderCheck
