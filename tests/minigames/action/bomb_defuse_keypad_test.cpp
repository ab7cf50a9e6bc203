#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "minigames/action/bomb_defuse/bomb_keypad.h"
#include "minigames/action/bomb_defuse/rope_game_manager.h"
#include "minigames/action/bomb_defuse/rope_level_editor.h"
#include "support/game/platform_fixture.h"

namespace kestrow::BombDefuseLevel {
namespace {

constexpr int kDelete = BombButton::kDelete;
constexpr int kEnter = BombButton::kEnter;

/// The keypad of a bomb whose code is 2583, open, with the flow that it reports to: one wearer, a board and
/// a camera that only move.
class BombKeypadTest : public PlatformFixture {
 protected:
  BombKeypadTest() {
    Node& person = root.AddChild("Person");
    person.Add<Animator>();
    game.Configure({.defuseManager = keypad,
                    .cam = root.AddChild("Camera"),
                    .bomb = root.AddChild("Bomb"),
                    .gameArea = root.AddChild("Board"),
                    .bombOrjParent = root.AddChild("Home"),
                    .chars = {person},
                    .isMaleOrdered = {true},
                    .chestBombTarget = {person.AddChild("Chest")}});
    keypad.Configure({.frontText = root.AddChild("Entry").Add<Label>(),
                      .passwordText = root.AddChild("Code").Add<Label>(),
                      .ropeGameManager = game,
                      .passwords = {"2583"}});
    keypad.SetBombDefuse();
    game.SetState(RopeGameState::Defuse);
  }

  void Press(std::initializer_list<int> keys) {
    for (const int key : keys) keypad.KeyPressed(key);
  }
  std::string Entry() const { return keypad.settings.frontText->Text(); }

  RopeGameManager& game = root.Add<RopeGameManager>();
  BombDefuseManager& keypad = root.Add<BombDefuseManager>();
};

TEST_F(BombKeypadTest, DeleteStepsBackAndDoesNothingOnAnEmptyEntry) {
  Press({kDelete});
  EXPECT_EQ(Entry(), "****");
  Press({2});
  EXPECT_EQ(Entry(), "2***") << "from the first place";
  Press({5, kDelete, 8});
  EXPECT_EQ(Entry(), "28**");
}

TEST_F(BombKeypadTest, TheFourthDigitChecksAtOnceAndAFifthIsNotTaken) {
  Press({2, 5, 8, 3});
  EXPECT_TRUE(game.IsThatState(RopeGameState::Success));
  EXPECT_EQ(keypad.settings.frontText->color, Rgb(0x4cd964));
  Press({9});
  EXPECT_EQ(Entry(), "2583");
}

// Enter with fewer than four counts as a wrong code; the wrong digits stay, in red, and count again on Enter.
TEST_F(BombKeypadTest, ThreeWrongCodesThenTheRightOneWin) {
  Press({1, 1, 1, 1});
  EXPECT_EQ(Entry(), "1111");
  EXPECT_EQ(keypad.settings.frontText->color, Rgb(0xf0483e));
  Press({2, 5, kEnter});
  EXPECT_EQ(Entry(), "2511") << "the new digits overwrite the wrong code from the first place";
  Press({kEnter});
  EXPECT_EQ(keypad.WrongCount(), 3);
  EXPECT_TRUE(game.IsThatState(RopeGameState::Defuse));
  Press({2, 5, 8, 3});
  EXPECT_TRUE(game.IsThatState(RopeGameState::Success));
}

TEST_F(BombKeypadTest, StaleDigitsCountOnEnterAndCanMakeTheRightCode) {
  Press({2, 5, 8, 9});  // Wrong, and left on the display.
  Press({2, 5, 8});
  EXPECT_EQ(Entry(), "2589");
  Press({kDelete});  // Steps back over the third digit only.
  Press({8, 3});
  EXPECT_TRUE(game.IsThatState(RopeGameState::Success));
}

TEST_F(BombKeypadTest, TheFourthWrongCodeSetsTheBombOffAndTheKeypadClosesOnEitherResult) {
  for (int wrong = 0; wrong < 4; ++wrong) Press({kEnter});
  EXPECT_TRUE(game.IsThatState(RopeGameState::Fail));
  EXPECT_FALSE(keypad.IsDefusing());
  Press({2, 5, 8, 3});
  EXPECT_TRUE(game.IsThatState(RopeGameState::Fail));
}

// The clock: white, then red for its last six seconds.
TEST_F(BombKeypadTest, TheClockTurnsRedAtSixSecondsAndBlinksAsItGoesOff) {
  Node& clock = root.AddChild("Clock");
  Label& time = clock.AddChild("Time").Add<Label>();
  BombUIManager& ui = clock.Add<BombUIManager>(BombUIManager::Settings{.timer = time});
  ui.UpdateText(6.5f);
  EXPECT_EQ(time.color, ui.settings.normalColor);
  EXPECT_EQ(time.Text(), "00:06");
  ui.UpdateText(6);
  EXPECT_EQ(time.color, ui.settings.lateColor);

  // 1.5 s of blinking: ten steps of 0.1 s, then ten of 0.05 s, starting hidden and ending shown.
  ui.GameFailed();
  std::vector<bool> shown;
  for (float t = 0; t < 1.6f; t += kFrameSeconds) {
    RunFrames();
    const bool now = time.GetNode().IsActive();
    if (shown.empty() || shown.back() != now) shown.push_back(now);
  }
  EXPECT_EQ(shown.size(), 21u);
  EXPECT_TRUE(shown.back());
}

// A row of slots counts only the children that are shown, and lays out that many of the first by index, shown
// or not, from its middle; what lies across the row stays where it is.
class BombRowTest : public EngineFixture {};

TEST_F(BombRowTest, ARowLaysOutAsManyOfItsFirstChildrenAsAreShown) {
  Node& row = root.AddChild("Row");
  std::vector<Node*> slots;
  for (int i = 0; i < 5; ++i)
    slots.push_back(&row.AddChild(fmt::format("Slot{}", i), {.position = {9, 1, 2}}));
  auto& layout = row.Add<ObjectLayoutManager>();
  struct Case {
    std::vector<int> hidden;
    float spacing;
    std::vector<float> xs;
  };
  for (const Case& c : {Case{{}, 1, {-2, -1, 0, 1, 2}}, Case{{1, 4}, 1, {-1, 0, 1, 1, 2}},
                        Case{{0}, 1.5f, {-2.25f, -0.75f, 0.75f, 2.25f, 2}}}) {
    for (int i = 0; i < 5; ++i) slots[i]->SetActive(std::ranges::count(c.hidden, i) == 0);
    layout.spacing = c.spacing;
    layout.ArrangeObjects();
    std::vector<float> xs;
    for (const Node* slot : slots) {
      xs.push_back(slot->LocalPosition().x);
      EXPECT_EQ(slot->LocalPosition().y, 1);
      EXPECT_EQ(slot->LocalPosition().z, 2);
    }
    EXPECT_THAT(xs, testing::ElementsAreArray(c.xs));
    EXPECT_FLOAT_EQ(layout.totalWidth(), c.spacing * static_cast<float>(4 - c.hidden.size()));
    EXPECT_FLOAT_EQ(layout.startX(), c.xs.front()) << "the first child's, shown or not";
  }
}

}  // namespace
}  // namespace kestrow::BombDefuseLevel
