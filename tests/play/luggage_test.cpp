/*
 * Plays the airport's baggage level through its buttons and checks the bags, their weights, the
 * queue and what is saved. The level is launched while each test's fixture is built, so a test
 * that wants another record or language sets it first and then calls AwaitBag. Decide calls
 * AwaitBag before each letter, so that no tap comes before its bag is weighed.
 */
#include "engine/scene/scenes.h"
#include "minigames/airport/luggage/luggage_line_controller.h"
#include "minigames/airport/luggage/luggage_records.h"
#include "minigames/airport/luggage/luggage_ui_manager.h"
#include "minigames/airport/luggage/staging/luggage_owners.h"
#include "play/play_fixture.h"

namespace kestrow::playtest {
namespace {

using namespace LuggageAiport;

class LuggageTest : public PlayFixture {
 protected:
  /// One letter for each bag: A approves and R rejects. Every tap is a double one.
  void Decide(std::string_view decisions) {
    for (const char decision : decisions) {
      AwaitBag();
      const char* button = decision == 'A' ? "ApproveButton" : "RejectButton";
      driver.Tap(button);
      // The second tap follows at once and must not answer for the next bag: the five letters of
      // "ARAAR" have to reach five bags.
      driver.Tap(button);
    }
  }

  void AwaitBag() {
    const auto isWeighed = [] {
      const auto* ui = Scenes::Find<LuggageUIManager>();
      // A null `ui` counts as not weighed yet, so the wait may begin before the scene has one.
      return ui && ui->ButtonsCanClickable();
    };
    // A failure here returns from AwaitBag alone: its caller still goes on to tap or read.
    ASSERT_TRUE(driver.WaitFor(isWeighed, 8));
    driver.Wait(0.9f);
  }

  // Reads the UI without a null check, so call it after AwaitBag.
  static std::string Weight() { return Scenes::Find<LuggageUIManager>()->settings.weightLabel->Text(); }

  Driver& driver = Launch("Level_AirportBaggage");
};

TEST_F(LuggageTest, TheBotWinsEveryRecordInTurnAndTheFirstComesRoundAgain) {
  // One win more than there are records, so that the last is the first record over again.
  ExpectWinsInTurn(std::ssize(LoadLuggageRecords().levels) + 1, "LuggageLevel");
}

// Each bag in line is the one that its record names, made by its own template and weighing what it says.
TEST_F(LuggageTest, TheBeltMakesEachBagFromTheTemplateThatItsRecordNamesInBeltOrder) {
  // Levels count from zero: "1" is the second record, the `levels.at(1)` read below.
  driver.Set("LuggageLevel", "1");
  AwaitBag();
  std::vector<std::pair<int, int>> made, recorded;
  for (const LuggageObject* bag : Scenes::FindAll<LuggageObject>())
    made.emplace_back(bag->luggageID, bag->luggageWeight());
  const LuggageRecords records = LoadLuggageRecords();
  for (const LuggageData& bag : records.levels.at(1).luggages)
    recorded.emplace_back(bag.luggageModelID, bag.luggageWeight);
  EXPECT_EQ(made, recorded);
}

TEST_F(LuggageTest, ThreeRightAnswersPayInFull) {
  Decide("ARAAR");
  driver.Home();
  EXPECT_EQ(Saved("LuggageLevel").Int(), 1);
  EXPECT_EQ(Saved("XP").Int(), Saved("SuccessXPReward").Int());
}

TEST_F(LuggageTest, TwoRightAnswersFailAndTheSameBagsComeBack) {
  // Only the third letter differs from the winning "ARAAR", which takes the right answers from
  // three to two.
  Decide("ARRAR");
  driver.Until("ContinueButton");
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  driver.Home();
  EXPECT_EQ(Saved("LuggageLevel").Int(), 0);
  EXPECT_EQ(Saved("XP").Int(), 0);

  driver.Tap("PlayButton");
  AwaitBag();
  EXPECT_EQ(Weight(), "19.8lbs");
  driver.Play(Goal::Lose);
  EXPECT_EQ(Saved("LuggageLevel").Int(), 0);
}

TEST_F(LuggageTest, ABagOfExactlyTheLimitMayFlyAndOtherLanguagesWeighInKilograms) {
  driver.Set("LuggageLevel", "3");
  driver.Set("Language", "1");
  AwaitBag();
  EXPECT_EQ(Weight(), "35.0kg");
  driver.Tap("ApproveButton");
  Decide("RAAA");
  // Were approving 35.0kg wrong, two right answers would be left and the level would stay at 3.
  EXPECT_EQ(Saved("LuggageLevel").Int(), 4) << "it was one of only three right answers";
}

TEST_F(LuggageTest, TheScreenEmptiesWithThePadBeforeTheNextBagIsWeighed) {
  driver.Set("LuggageLevel", "3");
  driver.Set("Language", "1");
  AwaitBag();
  driver.Tap("RejectButton");
  driver.Wait(0.8f);
  EXPECT_FALSE(Scenes::Find<LuggageUIManager>()->ButtonsCanClickable()) << "the next bag is not weighed yet";
  EXPECT_EQ(Weight(), "0.0kg");
}

// Only the owner at the front of the queue casts a shadow, whose shadow the picture shows; the next in line
// casts once the front has been sent away.
TEST_F(LuggageTest, OnlyTheFrontOfTheQueueCastsAShadow) {
  AwaitBag();
  const auto& owners = *Scenes::Find<LuggageOwners>();
  const auto casting = [&owners] {
    std::vector<bool> casts;
    for (const LuggageOwners::Owner& owner : owners.queue) casts.push_back(owner.figure->Body().castsShadow);
    return casts;
  };
  EXPECT_THAT(casting(), ElementsAre(true, false, false, false, false));
  // Taken before the decision, because the queue then drops its front: the owner at 1 moves to 0,
  // and five become four.
  const Handle<Figure> next = owners.queue.at(1).figure;
  Decide("A");
  EXPECT_TRUE(next->Body().castsShadow);
  EXPECT_THAT(casting(), ElementsAre(true, false, false, false));
}

}  // namespace
}  // namespace kestrow::playtest
