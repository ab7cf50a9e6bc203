/*
 * Plays the character creation screen from the choice of a gender and a recruit, through Done, to
 * the first level. The fixture waits for the screen, Pick taps a recruit and lets the step forward
 * finish, and AwaitLevel confirms that the level runs and the choice is saved. The tests then
 * compare the save, the inventory and the analytics events with the recruit that was picked.
 */
#include "core/persistence/data_model.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "play/shell_fixture.h"
#include "shell/creation/character_selection.h"

namespace kestrow::playtest {
namespace {

class CreationTest : public ShellFixture {
 protected:
  CreationTest() {
    driver.Until("FemaleButton");
    driver.Wait(0.5f);
  }

  static const CharacterSelection::Character& Recruit(int index) {
    return Scenes::Find<CharacterSelection>()->characters.at(index);
  }
  // Compared approximately, since the node is moved there over time and need not land on the exact
  // numbers.
  static bool IsInFront(int index) {
    return Approximately(Recruit(index).node->LocalPosition(), Recruit(index).moveForward);
  }
  void Pick(int index) {
    driver.Tap("Recruit" + std::to_string(index));
    driver.Wait(1.2f);
  }
  void AwaitLevel() {
    // A failed ASSERT leaves only this helper. The calling test goes on with its own checks.
    ASSERT_TRUE(driver.WaitFor([] { return Levels().IsLevelPlaying(); }, 4));
    EXPECT_TRUE(Saved("CharacterSelectionEnded").Bool());
  }
};

TEST_F(CreationTest, OneRecruitAtATimeStepsForwardAndTheLastIsKept) {
  EXPECT_FALSE(CanTouch("DoneButton"));
  // Comes back to 1 at the end, so a recruit who has already stepped back must be able to step
  // forward again.
  for (const int index : {0, 1, 2, 1}) {
    Pick(index);
    for (const int other : {0, 1, 2}) EXPECT_EQ(IsInFront(other), other == index) << other;
  }
  // Tapping the recruit who is already in front must not play the walk again.
  driver.Tap("Recruit1");
  driver.Wait(0.2f);
  EXPECT_NE(Recruit(1).animator->CurrentState(), "WalkIn");
  ExpectTidyScreen();

  // Changing the gender drops the choice: Done goes out of reach, and recruit 1 is back in line
  // when the men return.
  driver.Tap("FemaleButton");
  EXPECT_FALSE(CanTouch("DoneButton"));
  driver.Tap("MaleButton");
  EXPECT_FALSE(IsInFront(1));
  Pick(0);
  driver.Tap("DoneButton");
  AwaitLevel();
  EXPECT_EQ(Saved("SelectedCharacter").Int(), 0);
  EXPECT_TRUE(DataModel::InventoryStates[0][0]);
  EXPECT_FALSE(DataModel::InventoryStates[0][7]);
  EXPECT_THAT(calls.Lines("analytics", "event"), Contains(AllOf(HasSubstr("'male'"), HasSubstr("'white'"))));
}

TEST_F(CreationTest, AWomanReplacesTheDefaultOfficerAndNothingCountsAfterDone) {
  driver.Tap("FemaleButton");
  Pick(5);
  driver.Tap("DoneButton");
  driver.Tap("Recruit3");
  // Called directly, past the touch check, so the screen itself has to ignore a change of gender
  // after Done.
  Scenes::Find<CharacterSelection>()->SelectGenderButtonEvent(0);
  driver.Wait(0.3f);
  EXPECT_EQ(Recruit(5).animator->CurrentState(), "Win");
  AwaitLevel();

  // The place in the list is not the saved number: recruit 5 is saved as character 7 with colour
  // 2.
  EXPECT_EQ(Saved("SelectedCharacter").Int(), 7);
  EXPECT_EQ(Saved("CharacterSelectionIndex").Int(), 7);
  EXPECT_EQ(Saved("SelectedCharacterColor").Int(), 2);
  EXPECT_FALSE(DataModel::InventoryStates[0][0]);
  EXPECT_TRUE(DataModel::InventoryStates[0][7]);
  EXPECT_EQ(DataModel::InventoryAmounts[0][0], 1000);
  const std::vector<std::string> events = calls.Lines("analytics", "event");
  EXPECT_THAT(events, Contains(AllOf(HasSubstr("'female'"), HasSubstr("'asian'"))).Times(1));
  for (const char* step : {"character_select_screen", "character_select_ok_pressed"}) {
    EXPECT_THAT(events, Contains(HasSubstr(step)).Times(1));
  }
}

TEST_F(CreationTest, AnOfficerIsSavedWholeWhereverAKillFalls) {
  driver.Tap("FemaleButton");
  Pick(5);
  driver.Tap("DoneButton");
  // The keys belong to one choice, so a kill must not leave some of them written without the
  // others. The writes are watched from after the tap on Done until the level plays.
  ExpectWholeAtEveryKill(
      {"CharacterSelectionEnded", "FtueCharacterSelectionOkPressed", "SelectedCharacter",
       "CharacterSelectionIndex", "SelectedCharacterColor", "InventoryStates", "InventoryAmounts"},
      [&] { AwaitLevel(); });
}

}  // namespace
}  // namespace kestrow::playtest
