#include <set>

#include "core/localization/localizator.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "minigames/border/car_cops/car_cops_baggage_item.h"
#include "minigames/border/car_cops/car_cops_car_controller.h"
#include "minigames/border/car_cops/car_cops_game_manager.h"
#include "minigames/border/car_cops/car_cops_level_controller.h"
#include "minigames/border/car_cops/car_cops_records.h"
#include "minigames/border/car_cops/car_cops_ui_manager.h"
#include "minigames/border/car_cops/staging/car_cops_cast.h"
#include "minigames/border/plane_park/parking_level_controller.h"
#include "play/play_fixture.h"

namespace kestrow::playtest {
namespace {

using namespace CarCops;

class CarCopsTest : public PlayFixture {
 protected:
  CarCopsTest() { driver.Service("ads", R"({"auto": "finish"})"); }

  /// The case at that counter, waiting for the first tap.
  void Open(int counter) {
    driver.Set("CarCopsLevelData", std::to_string(counter));
    AwaitLevelUp([] {
      const CarCopsUIManager* ui = Scenes::Find<CarCopsUIManager>();
      return ui && ui->settings.tutorials[kTapToStart]->IsActive();
    });
  }
  /// Taps to start, and waits for the card.
  void Start() {
    driver.Tap(Vec2(540, 700));
    ASSERT_TRUE(driver.WaitFor([] { return Ui().ActiveCard().card->IsActive(); }, 10));
    driver.Wait(0.5f);
  }
  void Press(const Component& control) { driver.Tap(RectOf(control).ScreenRect().Center()); }
  void CheckPhoto() {
    Press(*Ui().ActiveCard().photoButton);
    driver.Wait(0.3f);
  }
  void CheckPlate() {
    Press(*Ui().ActiveCard().plateButton);
    driver.Wait(0.3f);
  }
  /// Drags the slider's knob from where it stands to that value, and lets go.
  void Slide(float value) {
    const Slider& slider = *Ui().settings.moveSlider;
    driver.Down(SliderAt(slider.Value()));
    driver.Move(SliderAt(value), 0.3f);
    driver.Up();
    driver.Wait(1.2f);
  }
  static Vec2 SliderAt(float value) {
    const Slider& slider = *Ui().settings.moveSlider;
    const Rect travel = RectOf(*slider.knob->GetNode().Parent()).ScreenRect();
    return {Lerp(travel.min.x, travel.max.x, value), travel.Center().y};
  }
  void EmptyTheTrunk() {
    for (const Handle<CarCopsBaggageItem>& item : Car().settings.baggageItems) {
      ASSERT_TRUE(item->IsTappable());
      driver.Tap(
          Vec2(Game().GetLevelCamera()->WorldToScreen(item->GetNode().Position() + Vec3(0, 0.12f, 0))));
      driver.Wait(0.8f);
    }
  }

  /// Whether the hint's hand touches the check's button.
  static bool HandOn(Hint hint, const Component& check) {
    const Rect hand = RectOf(Ui().settings.tutorials[hint]->Named("Hand")).ScreenRect();
    return Ui().settings.tutorials[hint]->IsActive() && RectOf(check).ScreenRect().Contains(hand.Center());
  }
  /// Whether a check's background shows its green result and "MATCH", or its red one and "NO MATCH".
  static bool Shows(const Handle<Animator>& background, bool matches) {
    Node& back = background->GetNode();
    const Node& shown = back.Named(matches ? "Right" : "Wrong");
    const std::string word = Localizator::Localize(matches ? Ui().settings.matchID : Ui().settings.unmatchID);
    return shown.IsActive() && !back.Named(matches ? "Wrong" : "Right").IsActive() &&
           back.Named(matches ? "Right" : "Wrong").Named("Word").Require<Label>().Text() == word;
  }

  int Counter() const { return Saved("CarCopsLevelData").Int(); }
  static CarCopsUIManager& Ui() { return *Scenes::Find<CarCopsUIManager>(); }
  static CarCopsGameManager& Game() { return *Scenes::Find<CarCopsGameManager>(); }
  static CarCopsCarController& Car() { return Game().CurrentLevel().Car(); }
  static bool SliderShown() { return Ui().settings.sliderObject->IsActive(); }
  /// Whether the hint of that name is on the screen.
  static bool Shown(std::string_view hint) {
    const Node* node = Ui().GetNode().FindNamed(hint);
    return node && node->IsActive();
  }

  const std::vector<CarCopsCase> cases = LoadCarCopsCases();
  Driver& driver = Launch("Level_CarCops");
};

// The counter's 0 is the tutorial and its 2 the fake card: neither may be a case that gives nothing away, and
// the set must hold a trunk with nothing in it and both verdicts.
TEST(CarCopsRecords, TheCasesHoldBothVerdictsAnEmptyTrunkAndALineEach) {
  const std::vector<CarCopsCase> cases = LoadCarCopsCases();
  ASSERT_GE(cases.size(), 5u);
  std::set<int> lines;
  for (const CarCopsCase& each : cases) EXPECT_TRUE(lines.insert(each.levelData.speechLocalizationID).second);
  EXPECT_TRUE(std::ranges::any_of(cases, [](const CarCopsCase& c) { return c.baggage.empty(); }));
  EXPECT_TRUE(std::ranges::any_of(cases, &CarCopsCase::isCriminal));
  EXPECT_FALSE(std::ranges::all_of(cases, &CarCopsCase::isCriminal));
  EXPECT_FALSE(cases[2].levelData.isFaceMatching) << "the fake card's photo is of someone else";
}

// Every case in turn, and the first again: a right call moves the counter on at once.
TEST_F(CarCopsTest, TheBotWinsEveryCaseInTurnAndTheFirstComesRoundAgain) {
  ExpectWinsInTurn(std::ssize(cases) + 1, "CarCopsLevelData");
}

// A wrong call, whichever, fails under the weapon headline; the counter waits for Continue, and a replay
// brings the same driver back.
TEST_F(CarCopsTest, TheBotLosesEveryCaseUnderTheWeaponHeadlineAndOnlyContinueMovesOn) {
  Open(0);
  for (int each = 0; each < std::ssize(cases); ++each) {
    SCOPED_TRACE(each);
    calls.Forget();
    driver.Play(Goal::Lose);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
    EXPECT_TRUE(FailHeadlineIs(FailNewsTitle::Weapon));
    EXPECT_EQ(Counter(), each);
    EXPECT_EQ(Heard(cases[each].isCriminal ? "BadLaugh" : "MaleNo"), 1) << "a criminal let go laughs";
    if (each == 0) {
      driver.Tap("ReplayButton");
      AwaitLevelUp([] { return Scenes::Find<CarCopsUIManager>() != nullptr; });
      EXPECT_EQ(Game().CurrentLevelIndex(), 0) << "a replay brings the same driver";
      driver.Play(Goal::Lose);
    }
    driver.Tap("ContinueButton");
    driver.Home();
    EXPECT_EQ(Counter(), each + 1);
    driver.Tap("PlayButton");
  }
  EXPECT_EQ(Saved("XP").Int(), 0);
}

/// A right decision, pressed first, and the other pressed after it.
struct DoublePress {
  int counter;
  bool arrestFirst;
};

class CarCopsDoublePressTest : public CarCopsTest, public testing::WithParamInterface<DoublePress> {};

// Both buttons hide at the first press, so that a second press, of either, in the seconds before the panel
// neither ends the play again nor turns the win into a loss: an innocent let go, a criminal arrested.
TEST_P(CarCopsDoublePressTest, OnlyTheFirstPressOfADecisionCounts) {
  const auto [counter, arrestFirst] = GetParam();
  ASSERT_EQ(cases[counter].isCriminal, arrestFirst);
  Open(counter);
  Start();
  Ui().SetCheckAmount(CarCopsUIManager::kChecks);
  driver.Until("LetGoButton");
  const Vec2 letGo = RectOf(*Ui().settings.letGoButton).ScreenRect().Center();
  const Vec2 arrest = RectOf(*Ui().settings.arrestButton).ScreenRect().Center();
  calls.Forget();
  driver.Tap(arrestFirst ? arrest : letGo);
  EXPECT_FALSE(Ui().settings.arrestSelectionsObject->IsActive());
  driver.Tap(arrestFirst ? letGo : arrest);
  driver.Tap(arrestFirst ? arrest : letGo);
  driver.Until("NextButton", 10);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
  EXPECT_EQ(Counter(), counter + 1);
  EXPECT_EQ(Heard("MaleNo"), arrestFirst ? 1 : 0);
  EXPECT_EQ(Heard("BadLaugh"), 0);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, CarCopsDoublePressTest,
                         testing::Values(DoublePress{3, false}, DoublePress{1, true}));

// Someone is in the picture from the tap to the card: the officer walking to the kerb and then the car
// coming up (the camera once flew past him to an empty road, which the car took a second and more to reach);
// and the officer is again, waving the car on, as a driver let go drives off.
TEST_F(CarCopsTest, TheOfficerOrTheCarIsInViewFromTheTapToTheCardAndAsACarIsLetGo) {
  const auto inView = [](const Node& node, float height) {
    const Camera& camera = *Game().GetLevelCamera();
    const Vec3 at = camera.WorldToScreen(node.Position() + kUp * height);
    return at.z > 0 && camera.ScreenRect().Contains({at.x, at.y});
  };
  const auto officerInView = [&] { return inView(Game().Police().GetNode(), 1.2f); };
  const auto someoneInView = [&] { return officerInView() || inView(Car().GetNode(), 0.8f); };
  Open(3);
  ASSERT_FALSE(cases[3].isCriminal);
  driver.Tap(Vec2(540, 700));
  for (int tenth = 0; tenth < 60 && !Ui().ActiveCard().card->IsActive(); ++tenth) {
    EXPECT_TRUE(someoneInView()) << tenth / 10.0f << " s after the tap";
    driver.Wait(0.1f);
  }
  ASSERT_TRUE(Ui().ActiveCard().card->IsActive());
  Ui().SetCheckAmount(CarCopsUIManager::kChecks);
  driver.Until("LetGoButton");
  Press(*Ui().settings.letGoButton);
  driver.Wait(0.3f);
  EXPECT_EQ(Game().Police().CurrentState(), kWaveOn);
  driver.Wait(0.7f);
  for (int tenth = 0; tenth < 15; ++tenth) {
    EXPECT_TRUE(officerInView()) << tenth / 10.0f << " s into the drive-off";
    driver.Wait(0.1f);
  }
}

// The first case holds the slider back until the photo is checked, and short of the trunk until the plate is;
// let go at the plate with the plate unchecked, it hides until the plate is checked. A trunk counts once its
// last thing has landed, and its mark says what the case says and goes after two seconds.
TEST_F(CarCopsTest, TheTutorialLeadsFromThePhotoToThePlateToTheTrunk) {
  Open(0);
  Start();
  EXPECT_FALSE(SliderShown());
  EXPECT_TRUE(Ui().settings.tutorials[kCheckPhoto]->IsActive());
  CheckPhoto();
  EXPECT_TRUE(SliderShown());
  EXPECT_EQ(Ui().CheckAmount(), 1);
  Slide(1);
  EXPECT_FLOAT_EQ(Ui().settings.moveSlider->Value(), 0.5f) << "not past the driver yet";
  EXPECT_FALSE(Car().IsBaggageChecked());
  EXPECT_TRUE(Ui().settings.tutorials[kSwipeToPlate]->IsActive()) << "the way to the plate is shown again";
  EXPECT_TRUE(std::ranges::none_of(Car().settings.baggageItems, [](const auto& item) {
    return item->IsTappable();
  })) << "nothing in the closed trunk takes a tap";
  Slide(0);
  EXPECT_FALSE(SliderShown());
  EXPECT_TRUE(Ui().settings.tutorials[kCheckPlate]->IsActive());
  CheckPlate();
  EXPECT_TRUE(SliderShown());
  EXPECT_EQ(Ui().TutorialCounter(), 2);
  EXPECT_FALSE(Shown("TapTheTrunk"));
  Slide(1);
  ASSERT_EQ(Car().settings.baggageItems.size(), 3u);
  EXPECT_FALSE(Ui().settings.arrestSelectionsObject->IsActive());
  EXPECT_TRUE(Shown("TapTheTrunk")) << "the open trunk says what to do";
  EXPECT_FALSE(Shown("Decide"));
  EmptyTheTrunk();
  EXPECT_TRUE(Car().IsBaggageChecked());
  EXPECT_EQ(Ui().CheckAmount(), 3);
  EXPECT_TRUE(Ui().settings.checkWrong->IsActive()) << "the trunk holds a gun";
  EXPECT_TRUE(Ui().settings.arrestSelectionsObject->IsActive());
  EXPECT_FALSE(Shown("TapTheTrunk"));
  EXPECT_TRUE(Shown("Decide")) << "the buttons come with what they hang on";
  driver.Wait(CarCopsUIManager::kBaggageMarkSeconds);
  EXPECT_FALSE(Ui().settings.checkWrong->IsActive());
  Slide(0.5f);
  Slide(1);
  EXPECT_EQ(Ui().CheckAmount(), 3) << "a trunk opened again counts no more";
}

// The fake card shows only at the counter's 2, not at the same case round the list; an empty trunk is
// checked as the camera settles on it, once, with the right mark; the slider snaps at 0.35 and 0.65.
TEST_F(CarCopsTest, TheFakeCardShowsAtTwoAndAnEmptyTrunkPassesAtOnce) {
  Open(2);
  EXPECT_TRUE(Ui().IsFakeLevel());
  Start();
  EXPECT_EQ(Ui().ActiveCard().card->name, "FakeIdCard");
  EXPECT_FALSE(Ui().settings.IdCard.card->IsActive());
  EXPECT_TRUE(HandOn(kCheckPhoto, *Ui().ActiveCard().photoButton)) << "the photo lies on the right here";
  EXPECT_TRUE(SliderShown()) << "no tutorial after the first case";
  Slide(0.36f);
  EXPECT_FLOAT_EQ(Ui().settings.moveSlider->Value(), 0.5f);
  Slide(0.64f);
  EXPECT_FLOAT_EQ(Ui().settings.moveSlider->Value(), 0.5f);
  EXPECT_EQ(Ui().CheckAmount(), 0);
  Slide(0.66f);
  EXPECT_FLOAT_EQ(Ui().settings.moveSlider->Value(), 1);
  EXPECT_EQ(Ui().CheckAmount(), 1);
  EXPECT_TRUE(Ui().settings.checkCorrect->IsActive());
  Slide(0.5f);
  Slide(1);
  EXPECT_EQ(Ui().CheckAmount(), 1);

  CheckPhoto();
  EXPECT_TRUE(Shows(Ui().ActiveCard().peopleBG, false)) << "someone else's photo";
  Slide(0);
  EXPECT_TRUE(HandOn(kCheckPlate, *Ui().ActiveCard().plateButton));
  CheckPlate();
  EXPECT_TRUE(Shows(Ui().ActiveCard().plateBG, cases[2].levelData.isPlateMatching));
  driver.Until("ArrestButton");
  driver.Tap("ArrestButton");
  driver.Until("NextButton", 10);
  driver.Home();
  driver.Set("CarCopsLevelData", std::to_string(2 + std::ssize(cases)));
  driver.Tap("PlayButton");
  Open(2 + std::ssize(cases));
  EXPECT_FALSE(Ui().IsFakeLevel());
  EXPECT_EQ(Game().CurrentLevelIndex(), 2);
}

// Not in the default order: a remote order brings it to a new player, who plays it from character creation
// and goes on to the next level of the order.
class CarCopsOrderTest : public PlayFixture {};

TEST_F(CarCopsOrderTest, ARemoteOrderBringsItToANewPlayer) {
  Driver& driver = Launch();
  driver.Service("ads", R"({"auto": "finish"})");
  driver.Remote("roadmap_level_arrange", R"("8,12")");
  driver.Home();
  EXPECT_THAT(Reported("LevelEnd"), Contains(AllOf(HasSubstr("Level_CarCops"), HasSubstr("result='win'"))));
  EXPECT_EQ(Saved("CarCopsLevelData").Int(), 1);
  EXPECT_EQ(Saved("CurrentLevel").Int(), 1);
  driver.Tap("PlayButton");
  EXPECT_TRUE(
      driver.WaitFor([] { return Scenes::Find<PlanePark::ParkingLevelController>() != nullptr; }, 15));
}

// The cheat panel's loop reaches it too, from a new player's home page, and starts it at once.
TEST_F(CarCopsOrderTest, TheCheatPanelsLoopStartsItForANewPlayer) {
  Driver& driver = Launch();
  driver.Service("ads", R"({"auto": "finish"})");
  driver.Remote("cheat_password", fmt::format(R"("{}")", kLoopPassword));
  driver.Home();
  LoopFromTheCheatPanel("car_cops");
  ASSERT_TRUE(driver.WaitFor([] { return Scenes::Find<CarCopsUIManager>() != nullptr; }, 15));
  calls.Forget();
  driver.Play(Goal::Win);
  EXPECT_THAT(Reported("LevelEnd"),
              ElementsAre(AllOf(HasSubstr("Level_CarCops"), HasSubstr("result='win'"))));
  EXPECT_EQ(Saved("CarCopsLevelData").Int(), 1);
}

}  // namespace
}  // namespace kestrow::playtest
