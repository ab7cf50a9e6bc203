#include "core/util/motion/ragdoll_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "minigames/action/bomb_defuse/bomb_keypad.h"
#include "minigames/action/bomb_defuse/rope_collision.h"
#include "minigames/action/bomb_defuse/rope_game_manager.h"
#include "minigames/action/bomb_defuse/rope_level_editor.h"
#include "minigames/action/bomb_defuse/rope_level_manager.h"
#include "minigames/action/bomb_defuse/rope_movement_controller.h"
#include "minigames/action/bomb_defuse/staging/bomb_scene.h"
#include "play/bomb_defuse_bot.h"
#include "play/play_fixture.h"
#include "shell/flow/level_manager.h"

namespace kestrow::playtest {
namespace {

using namespace BombDefuseLevel;

class BombDefuseTest : public PlayFixture {
 protected:
  BombDefuseTest() {
    driver.Set("CurrentLevel", "3");
    driver.Service("ads", R"({"auto": "finish"})");
  }
  ~BombDefuseTest() override { bombDefuseMoves = PlugMoves::Alternate; }

  void AwaitBoard() {
    AwaitLevelUp([] {
      auto* game = Scenes::Find<RopeGameManager>();
      return game && game->IsThatState(RopeGameState::Play);
    });
  }
  /// As the bomb's ladder will: the shell opens the scene by name.
  static void Reopen() { LevelManager::instance->LoadOperationScene(kBombDefuseScene); }
  static RopeGameManager& Game() { return *Scenes::Find<RopeGameManager>(); }
  static BombDefuseManager& Keypad() { return *Scenes::Find<BombDefuseManager>(); }
  static RopeLevelEditor& Editor() { return *Scenes::Find<RopeLevelEditor>(); }
  static Vec2 OnScreen(Vec3 world) {
    return Scenes::Find<RopeLevelManager>()->GetLevelCamera().WorldToScreen(world);
  }
  void Tap(Vec2 at) {
    driver.Tap(at);
    driver.Frame();
  }
  void TypeRightCode() {
    for (const char digit : Keypad().passwordText->Text().substr(0, 4)) Keypad().KeyPressed(digit - '0');
  }
  int Mission() const { return Saved("BusCurrentMissionIndex").Int(); }
  /// Lets the bot play until the flow reaches `end`, while the level is still there to be looked at.
  bool PlayUntil(Goal goal, RopeGameState end) {
    AwaitBoard();
    driver.StartBot(goal);
    return driver.WaitFor(
        [end] {
          auto* game = Scenes::Find<RopeGameManager>();
          return game && game->IsThatState(end);
        },
        120);
  }

  Driver& driver = Launch("BombDefuse");
};

// Each board twice, by taps and by drags, one after another in one run, each through the shell's success
// panel and home again, the ladder's counter climbing on each win.
TEST_F(BombDefuseTest, TheBotUntanglesEveryBoardByTapsAndByDragsAndTheLadderClimbs) {
  const std::size_t boards = LoadBombDefuseRecords().levels.size();
  for (std::size_t board = 0; board < boards; ++board) {
    for (const PlugMoves moves : {PlugMoves::Taps, PlugMoves::Drags}) {
      bombDefuseMoves = moves;
      driver.Set("BusCurrentMissionIndex", std::to_string(board));
      if (board > 0 || moves == PlugMoves::Drags) Reopen();
      AwaitBoard();
      ASSERT_EQ(Scenes::Find<RopeLevelManager>()->fakeLevelValue, static_cast<int>(board));
      calls.Forget();
      const int gold = Saved("GoldCount").Int();
      ASSERT_TRUE(PlayUntil(Goal::Win, RopeGameState::Success)) << "board " << board;
      driver.Wait(2);
      EXPECT_EQ(Mission(), static_cast<int>(board) + 1);
      EXPECT_GE(Heard("Success2"), 1);
      driver.Home();
      if (board == 0 && moves == PlugMoves::Taps) {
        EXPECT_EQ(Saved("GoldCount").Int(), gold + Saved("SuccessGoldReward").Int());
      }
      EXPECT_THAT(Reported("LevelStart"), testing::IsEmpty());
    }
  }
  EXPECT_EQ(Saved("CurrentLevel").Int(), 3);
}

TEST_F(BombDefuseTest, TheFourthWrongCodeSetsItOffAndTheCountdownDoesTooTheSecondTime) {
  driver.Set("BusCurrentMissionIndex", "2");
  ASSERT_TRUE(PlayUntil(Goal::Lose, RopeGameState::Fail));
  EXPECT_EQ(Keypad().wrongCount, 4);
  driver.Wait(2.2f);
  EXPECT_GE(Heard("Explode"), 1);
  Node& person = *Game().settings.chars.at(Game().GetCurrentCharIndex());
  for (const RigidBody* body : person.FindAll<RigidBody>()) EXPECT_FALSE(body->isKinematic);
  driver.Until("ReplayButton", 10);
  EXPECT_EQ(Mission(), 2);

  driver.Tap("ReplayButton");
  AwaitBoard();
  driver.StopBot();
  driver.Wait(Game().timer + 1);
  EXPECT_TRUE(Game().IsThatState(RopeGameState::Fail));
  EXPECT_LT(Keypad().wrongCount, 4);
  driver.Until("ReplayButton", 10);
  EXPECT_EQ(Mission(), 2);
}

// The result stands: the keypad closes, a right code after the blast is no win and a win is counted once.
TEST_F(BombDefuseTest, NeitherALateCodeNorTheClockTurnsAResultRound) {
  ASSERT_TRUE(PlayUntil(Goal::Win, RopeGameState::Success));
  EXPECT_FALSE(Keypad().defuseStart);
  TypeRightCode();
  Keypad().KeyPressed(BombButton::kEnter);
  Game().GameFailed();
  EXPECT_TRUE(Game().IsThatState(RopeGameState::Success));
  driver.Wait(2);
  EXPECT_EQ(Mission(), 1);

  driver.Home();
  Reopen();
  AwaitBoard();
  driver.Wait(Game().timer + 0.5f);
  ASSERT_TRUE(Game().IsThatState(RopeGameState::Fail));
  EXPECT_FALSE(Keypad().defuseStart);
  TypeRightCode();
  Game().GameFinished();
  EXPECT_TRUE(Game().IsThatState(RopeGameState::Fail));
  driver.Until("ReplayButton", 10);
  EXPECT_EQ(Mission(), 1);
}

// Tapped while its plug still rises, a socket is reached at the lifted height and the plug drops into it.
TEST_F(BombDefuseTest, ASocketTappedWhileThePlugRisesIsReachedOnceTheRiseIsOver) {
  AwaitBoard();
  RopeMovementController& plug = *Editor().plugs[1];
  Node& board = *plug.GetNode().Parent();
  Tap(OnScreen(plug.GetNode().Position()));
  ASSERT_TRUE(plug.goingUp);
  Tap(OnScreen(board.ToWorld({0, kFaceY + 0.08f, plug.zPos - 0.35f})));
  EXPECT_TRUE(plug.keepMoving);
  driver.Wait(2);
  EXPECT_FALSE(plug.keepMoving || plug.goingDown || plug.goingUp);
  EXPECT_TRUE(Approximately(plug.GetNode().LocalPosition(), {0, plug.yStartPos, plug.zPos}));
}

// The keypad takes presses from the start, but the cover lies over it until the ropes are apart; two ropes
// that cross touch the whole time, and the keypad stays shut.
TEST_F(BombDefuseTest, CrossedRopesHeldForFiveSecondsKeepTheCoverShutOverTheKeys) {
  AwaitBoard();
  for (BombButton* key : Scenes::FindAll<BombButton>()) Tap(OnScreen(key->GetNode().Position()));
  EXPECT_EQ(Keypad().frontText->Text(), "****");
  for (int second = 0; second < 5; ++second) {
    driver.Wait(1);
    EXPECT_TRUE(Game().IsThatState(RopeGameState::Play));
    EXPECT_GT(Scenes::Find<RopeCollisionCalculator>()->collidingRopeCount, 0);
  }
}

}  // namespace
}  // namespace kestrow::playtest
