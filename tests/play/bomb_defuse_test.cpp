#include <numbers>

#include "art/ui/attention.h"
#include "core/util/motion/ragdoll_controller.h"
#include "engine/frame/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/rope.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "minigames/action/bomb_defuse/board_geometry.h"
#include "minigames/action/bomb_defuse/bomb_keypad.h"
#include "minigames/action/bomb_defuse/plug_board.h"
#include "minigames/action/bomb_defuse/rope_collision.h"
#include "minigames/action/bomb_defuse/rope_game_manager.h"
#include "minigames/action/bomb_defuse/rope_input_handler.h"
#include "minigames/action/bomb_defuse/rope_level_editor.h"
#include "minigames/action/bomb_defuse/rope_level_manager.h"
#include "minigames/action/bomb_defuse/rope_movement_controller.h"
#include "minigames/action/bomb_defuse/staging/bomb_scene.h"
#include "play/bomb_defuse_bot.h"
#include "play/play_fixture.h"
#include "shell/captain/captain_controller.h"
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
  static void Reopen() { LevelManager::instance->LoadOperationScene(kBombDefuseScene, false); }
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
    for (const char digit : Keypad().settings.passwordText->Text().substr(0, 4))
      Keypad().KeyPressed(digit - '0');
  }
  int Mission() const { return Saved("BusCurrentMissionIndex").Int(); }
  static const RopeData& Board() {
    const RopeLevelManager& level = *Scenes::Find<RopeLevelManager>();
    return level.settings.levels.at(level.fakeLevelValue());
  }
  /// The socket that each plug of the board sits in now, by where it lies.
  static std::vector<int> SocketsNow() {
    std::vector<int> sockets;
    for (int rope = 0; rope < Board().ropeCount; ++rope) {
      sockets.push_back(
          SlotNearest(Board().endSlotCount, Editor().settings.plugs[rope]->GetNode().LocalPosition().x));
    }
    return sockets;
  }
  static bool AllSeated() {
    return std::ranges::none_of(Editor().settings.plugs,
                                [](const Handle<RopeMovementController>& plug) { return plug->Moving(); });
  }
  static std::vector<int> Starts() {
    std::vector<int> starts;
    for (const SingleRopeData& rope : Board().datas) starts.push_back(rope.startSlotID);
    return starts;
  }
  /// The touches that the links of one rope have with other ropes.
  static int TouchesOf(int rope) {
    int touches = 0;
    for (const RopeCollisionCheck* link :
         Editor().settings.ropes[rope]->GetNode().FindAll<RopeCollisionCheck>())
      touches += link->Touches();
    return touches;
  }
  /// By the finger, as a player drags: the plug follows the pointer's travel across the board.
  void DragPlug(int rope, int socket) {
    RopeMovementController& plug = *Editor().settings.plugs[rope];
    const Vec2 from = OnScreen(plug.GetNode().Position());
    driver.Down(from);
    ASSERT_TRUE(driver.WaitFor([&plug] { return !plug.Rising(); }, 2));
    driver.Frame();
    const float travel = (RowX(Board().endSlotCount, socket) - plug.GetNode().LocalPosition().x) * 10 * 180 /
                         (plug.settings.sensitivity * plug.settings.across * std::numbers::pi_v<float>);
    driver.Move(from + Vec2(travel, 0), 0.4f);
    driver.Frame();
    driver.Up();
    ASSERT_TRUE(
        driver.WaitFor([&plug] { return !plug.Sliding() && !plug.Descending() && !plug.Dragged(); }, 3));
  }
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
      ASSERT_EQ(Scenes::Find<RopeLevelManager>()->fakeLevelValue(), static_cast<int>(board));
      calls.Forget();
      const int gold = Saved("GoldCount").Int();
      // The keypad opens only once the plugs really lie where no two ropes cross.
      ASSERT_TRUE(PlayUntil(Goal::Win, RopeGameState::Defuse)) << "board " << board;
      EXPECT_TRUE(IsUntangled(Board(), Starts(), SocketsNow())) << "board " << board;
      EXPECT_TRUE(Editor().Plugs().IsUntangled()) << "the board's rule agrees";
      ASSERT_TRUE(driver.WaitFor([] { return Game().IsThatState(RopeGameState::Success); }, 30));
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
  EXPECT_EQ(Keypad().WrongCount(), 4);
  driver.Wait(2.2f);
  EXPECT_GE(Heard("Explode"), 1);
  Node& person = *Game().settings.chars.at(Game().GetCurrentCharIndex());
  for (const RigidBody* body : person.FindAll<RigidBody>()) EXPECT_FALSE(body->isKinematic);
  driver.Until("ReplayButton", 10);
  EXPECT_EQ(Mission(), 2);

  driver.Tap("ReplayButton");
  AwaitBoard();
  driver.StopBot();
  driver.Wait(Game().timer() + 1);
  EXPECT_TRUE(Game().IsThatState(RopeGameState::Fail));
  EXPECT_LT(Keypad().WrongCount(), 4);
  driver.Until("ReplayButton", 10);
  EXPECT_EQ(Mission(), 2);
}

// The result stands: the keypad closes, a right code after the blast is no win and a win is counted once.
TEST_F(BombDefuseTest, NeitherALateCodeNorTheClockTurnsAResultRound) {
  ASSERT_TRUE(PlayUntil(Goal::Win, RopeGameState::Success));
  EXPECT_FALSE(Keypad().IsDefusing());
  TypeRightCode();
  Keypad().KeyPressed(BombButton::kEnter);
  Game().GameFailed();
  EXPECT_TRUE(Game().IsThatState(RopeGameState::Success));
  driver.Wait(2);
  EXPECT_EQ(Mission(), 1);

  driver.Home();
  Reopen();
  AwaitBoard();
  driver.Wait(Game().timer() + 0.5f);
  ASSERT_TRUE(Game().IsThatState(RopeGameState::Fail));
  EXPECT_FALSE(Keypad().IsDefusing());
  TypeRightCode();
  Game().GameFinished();
  EXPECT_TRUE(Game().IsThatState(RopeGameState::Fail));
  driver.Until("ReplayButton", 10);
  EXPECT_EQ(Mission(), 1);
}

// On a slow device the close-in ends before the ropes are all made and posed, a link a frame: the clock and
// the plugs wait for them. Here the close-in runs at three times the speed, over the board of most ropes.
TEST_F(BombDefuseTest, PlayWaitsForTheRopesWhenTheCloseInEndsBeforeTheyAreBuilt) {
  driver.Set("BusCurrentMissionIndex", "11");
  bool closeInEndedFirst = false;
  for (int frame = 0; frame < 3000; ++frame) {
    driver.Frame();
    auto* level = Scenes::Find<RopeLevelManager>();
    if (!level || level->fakeLevelValue() != 11) continue;  // The board before it is still there.
    RopeGameManager& game = *level->settings.gameManager;
    RopeLevelEditor& editor = *level->settings.editor;
    if (game.IsThatState(RopeGameState::Play)) break;
    Time::SetScale(3);  // From the next frame: the level's start sets it back to 1.
    if (editor.IsBuilding() && game.settings.cam->LocalPosition() == game.settings.camEndPos)
      closeInEndedFirst = true;
  }
  Time::SetScale(1);
  EXPECT_TRUE(closeInEndedFirst);
  ASSERT_TRUE(Game().IsThatState(RopeGameState::Play));
  EXPECT_FALSE(Editor().IsBuilding());
  EXPECT_TRUE(Game().startTimer());
  for (const Handle<Rope>& rope : Editor().settings.ropes) {
    if (rope->GetNode().IsActive()) {
      EXPECT_TRUE(rope->IsSimulated()) << rope->GetNode().name;
    }
  }
}

// The right code stands green on the keypad in the close-up before the board is hung on the cheering wearer's
// vest, where it was hung in the same frame as the last key.
TEST_F(BombDefuseTest, TheRightCodeShowsGreenInTheCloseUpBeforeTheBoardIsHungOnTheVest) {
  ASSERT_TRUE(PlayUntil(Goal::Win, RopeGameState::Defuse));
  driver.StopBot();
  driver.Wait(0.5f);
  Node& board = *Game().settings.gameArea;
  TypeRightCode();
  ASSERT_TRUE(Game().IsThatState(RopeGameState::Success));
  const Vec3 near = Game().settings.cam->LocalPosition();
  driver.Wait(RopeGameManager::kRightCodeSeconds - 0.2f);
  EXPECT_EQ(board.Parent(), Game().settings.bombOrjParent.Get());
  EXPECT_EQ(Keypad().settings.frontText->color, Rgb(0x4cd964)) << "green";
  EXPECT_EQ(Game().settings.cam->LocalPosition(), near);
  driver.Wait(0.4f);
  EXPECT_EQ(board.Parent(), Game().settings.chestBombTarget.at(Game().GetCurrentCharIndex()).Get());
  EXPECT_FALSE(board.Named("Hinge").IsActive()) << "the cover comes away with its wires";
  EXPECT_TRUE(board.Named("BombSafeLight").IsActive()) << "the code's display is lit green";
}

// Tapped while its plug still rises, a socket is reached at the lifted height and the plug drops into it.
TEST_F(BombDefuseTest, ASocketTappedWhileThePlugRisesIsReachedOnceTheRiseIsOver) {
  AwaitBoard();
  RopeMovementController& plug = *Editor().settings.plugs[1];
  Node& board = *plug.GetNode().Parent();
  Tap(OnScreen(plug.GetNode().Position()));
  ASSERT_TRUE(plug.Rising());
  Tap(OnScreen(board.ToWorld({0, kFaceY + 0.08f, plug.settings.zPos - 0.35f})));
  EXPECT_TRUE(plug.Sliding());
  driver.Wait(2);
  EXPECT_FALSE(plug.Sliding() || plug.Descending() || plug.Rising());
  EXPECT_TRUE(
      Approximately(plug.GetNode().LocalPosition(), {0, plug.settings.yStartPos, plug.settings.zPos}));
}

// Tapped again while it drops into the socket it was sent to, a plug finishes its drop and stays unselected:
// the tap lifted it while it still fell, and it hung between the two for good, the keypad shut behind it.
TEST_F(BombDefuseTest, APlugTappedWhileItDropsFinishesTheDropAndCanBeLiftedAgain) {
  AwaitBoard();
  RopeMovementController& plug = *Editor().settings.plugs[1];
  Node& board = *plug.GetNode().Parent();
  Tap(OnScreen(plug.GetNode().Position()));
  Tap(OnScreen(board.ToWorld({0, kFaceY + 0.08f, plug.settings.zPos - 0.35f})));
  ASSERT_TRUE(driver.WaitFor([&plug] { return plug.Descending(); }, 3));
  Tap(OnScreen(plug.GetNode().Position()));
  driver.Wait(1);
  EXPECT_FALSE(plug.Sliding() || plug.Descending() || plug.Rising());
  EXPECT_TRUE(
      Approximately(plug.GetNode().LocalPosition(), {0, plug.settings.yStartPos, plug.settings.zPos}));
  EXPECT_FALSE(Scenes::Find<RopeInputHandler>()->selectedPlug());
  Tap(OnScreen(plug.GetNode().Position()));
  EXPECT_TRUE(plug.Rising()) << "seated, it lifts at the next tap";
}

// A lifted plug hangs over its own socket and takes the tap meant for it: tapped again, the plug goes back
// down into that socket, unselected, and a later tap lifts it once more.
TEST_F(BombDefuseTest, ALiftedPlugTappedAgainGoesBackIntoItsOwnSocket) {
  AwaitBoard();
  RopeMovementController& plug = *Editor().settings.plugs[0];
  const Vec3 seated = plug.GetNode().LocalPosition();
  Tap(OnScreen(plug.GetNode().Position()));
  ASSERT_TRUE(driver.WaitFor([&plug] { return !plug.Rising(); }, 2));
  ASSERT_TRUE(Scenes::Find<RopeInputHandler>()->selectedPlug());
  Tap(OnScreen(plug.GetNode().Position()));
  driver.Wait(1);
  EXPECT_FALSE(plug.Sliding() || plug.Descending() || plug.Rising());
  EXPECT_TRUE(Approximately(plug.GetNode().LocalPosition(), seated));
  EXPECT_FALSE(Scenes::Find<RopeInputHandler>()->selectedPlug());
  EXPECT_FALSE(Scenes::Find<RopeCollisionCalculator>()->anySelected()) << "the untangle test goes on";
  Tap(OnScreen(plug.GetNode().Position()));
  EXPECT_TRUE(plug.Rising());
}

// The bot lays the ropes of a board apart, and before the keypad can open, the rope that it moved last is
// dragged back on purpose: it lies over the others again, they touch in every second of five, the keypad
// stays shut, and the clock beeps once a second meanwhile.
TEST_F(BombDefuseTest, RopesCrossedAgainByADragTouchForFiveSecondsAndTheCoverStaysShut) {
  driver.Set("BusCurrentMissionIndex", "3");
  AwaitBoard();
  const auto howToMove = [] { return Scenes::Find<RopeLevelManager>()->GetNode().FindNamed("HowToMove"); };
  ASSERT_NE(howToMove(), nullptr);
  EXPECT_TRUE(howToMove()->IsActive()) << "shown on any board until a plug is first picked up";
  const std::vector<int> starts = Starts();
  std::vector<int> before = SocketsNow(), now = before;
  driver.StartBot(Goal::Win);
  ASSERT_TRUE(driver.WaitFor(
      [&] {
        if (!AllSeated()) return false;
        if (SocketsNow() != now) before = std::exchange(now, SocketsNow());
        return IsUntangled(Board(), starts, now);
      },
      60));
  driver.StopBot();
  ASSERT_TRUE(Game().IsThatState(RopeGameState::Play));
  EXPECT_FALSE(howToMove()->IsActive());
  int rope = 0;
  while (before[rope] == now[rope]) ++rope;
  SCOPED_TRACE(fmt::format("rope {} back to socket {}", rope, before[rope]));
  DragPlug(rope, before[rope]);
  ASSERT_FALSE(IsUntangled(Board(), starts, SocketsNow()));
  calls.Forget();
  for (int second = 0; second < 5; ++second) {
    driver.Wait(1);
    EXPECT_TRUE(Game().IsThatState(RopeGameState::Play));
    EXPECT_GT(TouchesOf(rope), 0) << "second " << second;
  }
  EXPECT_EQ(Heard("Beep"), 5);
}

// The ropes lie apart, but a plug is held up: the untangle test waits for it however long, and the cover
// opens once it is put down again.
TEST_F(BombDefuseTest, APlugHeldUpOnAnUntangledBoardKeepsTheCoverShutTillItIsPutDown) {
  AwaitBoard();
  const std::vector<int> starts = Starts();
  driver.StartBot(Goal::Win);
  ASSERT_TRUE(driver.WaitFor([&] { return AllSeated() && IsUntangled(Board(), starts, SocketsNow()); }, 60));
  driver.StopBot();
  ASSERT_TRUE(Game().IsThatState(RopeGameState::Play));
  RopeMovementController& plug = *Editor().settings.plugs[0];
  Tap(OnScreen(plug.GetNode().Position()));
  ASSERT_TRUE(driver.WaitFor([&plug] { return !plug.Rising(); }, 2));
  driver.Wait(3);
  EXPECT_TRUE(Game().IsThatState(RopeGameState::Play));
  Tap(OnScreen(plug.GetNode().Position()));
  EXPECT_TRUE(driver.WaitFor([] { return Game().IsThatState(RopeGameState::Defuse); }, 4));
}

// The board's one rule, told on the first board: the hand drags the plug that may go first; and after the top
// rope's plug has gone to the free socket, the other plug, carried across it from under, is sent back home
// with the rule and a grunt, where its rope wound round the other and the keypad could never open. It is
// refused as it is sent, not carried across first.
TEST_F(BombDefuseTest, APlugCarriedFromUnderAnotherIsSentBackWithTheRule) {
  AwaitBoard();
  ASSERT_EQ(Board().ropeCount, 2);
  const PlugBoard start = Editor().Plugs();
  const int top = start.over.begin()->second, under = 1 - top;
  const auto [first, firstSocket] = Solve(start, Board().endSlotCount).front();
  EXPECT_EQ(first, under) << "the rope from under goes first, away from the top one";
  const Node& hand = Scenes::Find<kit::PointingHand>()->GetNode();
  EXPECT_LT(Distance(Vec2(hand.Position()), OnScreen(Editor().settings.plugs[first]->GetNode().Position())),
            60);

  const auto tapTo = [this](int rope, int socket) {
    RopeMovementController& plug = *Editor().settings.plugs[rope];
    Tap(OnScreen(plug.GetNode().Position()));
    driver.Wait(0.3f);
    const Vec3 to{RowX(Board().endSlotCount, socket), kFaceY + 0.08f, plug.settings.zPos - 0.35f};
    Tap(OnScreen(plug.GetNode().Parent()->ToWorld(to)));
    ASSERT_TRUE(
        driver.WaitFor([&plug] { return !plug.Sliding() && !plug.Descending() && !plug.Rising(); }, 4));
  };
  const int free = 3 - start.slots[0] - start.slots[1], topHome = start.slots[top];
  tapTo(top, free);
  calls.Forget();
  RopeMovementController& refused = *Editor().settings.plugs[under];
  const float home = refused.GetNode().LocalPosition().x;
  float strayed = 0;
  Tap(OnScreen(refused.GetNode().Position()));
  driver.Wait(0.3f);
  Tap(OnScreen(refused.GetNode().Parent()->ToWorld(
      {RowX(Board().endSlotCount, topHome), kFaceY + 0.08f, refused.settings.zPos - 0.35f})));
  ASSERT_TRUE(driver.WaitFor(
      [&] {
        strayed = std::max(strayed, std::abs(refused.GetNode().LocalPosition().x - home));
        return !refused.Sliding() && !refused.Descending() && !refused.Rising();
      },
      4));
  EXPECT_EQ(SocketsNow()[under], start.slots[under]) << "sent back";
  EXPECT_LT(strayed, 0.05f) << "refused as it is sent, it is never carried across";
  EXPECT_EQ(Editor().Plugs().over, start.over);
  const Node* rule = Scenes::Find<RopeLevelManager>()->GetNode().FindNamed("OnlyTheTopWire");
  ASSERT_NE(rule, nullptr);
  EXPECT_TRUE(rule->IsActive());
  EXPECT_GE(Heard("Ugh"), 1);

  for (const auto& [rope, socket] : Solve(Editor().Plugs(), Board().endSlotCount)) tapTo(rope, socket);
  EXPECT_TRUE(driver.WaitFor([] { return Game().IsThatState(RopeGameState::Defuse); }, 5));
}

// Past the last board the ladder goes on from the sixth, held at the last: missions 12 and 19 play boards 5
// and 11, and a win moves the counter on all the same.
TEST_F(BombDefuseTest, PastTheLastBoardTheLadderPlaysFromTheSixthAndHoldsTheLast) {
  const int last = static_cast<int>(LoadBombDefuseRecords().levels.size()) - 1;
  bool first = true;
  for (const auto [mission, board] : {std::pair{last + 1, 5}, {last + 8, last}}) {
    SCOPED_TRACE(mission);
    driver.Set("BusCurrentMissionIndex", std::to_string(mission));
    if (!std::exchange(first, false)) Reopen();
    AwaitBoard();
    EXPECT_EQ(Scenes::Find<RopeLevelManager>()->fakeLevelValue(), board);
    ASSERT_TRUE(PlayUntil(Goal::Win, RopeGameState::Success));
    driver.Wait(2);
    EXPECT_EQ(Mission(), mission + 1);
    driver.Home();
  }
}

// A damaged save's negative counter still names a board and a wearer.
TEST_F(BombDefuseTest, ANegativeCounterStillPlays) {
  driver.Set("BusCurrentMissionIndex", "-3");
  AwaitBoard();
  EXPECT_GE(Game().GetCurrentCharIndex(), 0);
  driver.Wait(1);
  EXPECT_TRUE(Game().IsThatState(RopeGameState::Play));
}

// A new player may meet the captain here: while his bubble stands over the board the clock waits, and it
// goes on once he is tapped away.
TEST_F(BombDefuseTest, TheClockWaitsWhileTheCaptainSpeaks) {
  AwaitBoard();
  CaptainController::Instance()->SendCaptainMessage({.localID = 29550});  // His word of the bomb squad.
  ASSERT_TRUE(driver.WaitFor([] { return CaptainController::IsSpeaking(); }, 5));
  const float before = Game().timer();
  driver.Wait(3);
  EXPECT_EQ(Game().timer(), before);
  EXPECT_TRUE(Game().IsThatState(RopeGameState::Play));
  while (CaptainController::IsSpeaking() && CanTouch("CaptainButton")) {
    driver.Tap("CaptainButton");
    driver.Wait(0.5f);
  }
  ASSERT_FALSE(CaptainController::IsSpeaking());
  driver.Wait(2);
  EXPECT_LT(Game().timer(), before - 1);
}

// As the camera closes in, the board rides on the wearer's chest: a wearer who sways a step takes it along.
TEST_F(BombDefuseTest, TheBoardRidesOnTheChestWhileTheCameraClosesIn) {
  ASSERT_TRUE(driver.WaitFor(
      [] {
        auto* game = Scenes::Find<RopeGameManager>();
        return game && game->IsThatState(RopeGameState::Wait) && game->settings.gameArea->IsActive();
      },
      8));
  // Once the hands are up: while they are thrown up the chest itself moves, and the board follows it a
  // physics step behind.
  driver.Wait(0.6f);
  const RopeGameSettings& flow = Game().settings;
  Node& wearer = *flow.chars.at(Game().GetCurrentCharIndex());
  const Node& chest = *flow.chestBombTarget.at(Game().GetCurrentCharIndex());
  for (const float step : {0.3f, -0.5f, 0.2f}) {
    wearer.SetPosition(wearer.Position() + Vec3(step, 0, step / 2));
    driver.Frame();
    driver.Frame();  // A frame may pass without a physics step, which the board follows in.
    ASSERT_FALSE(Game().startTimer());
    EXPECT_LT(Distance(flow.gameArea->Position(), chest.Position() + flow.gameAreaFollowValue), 0.01f);
  }
}

// The keypad takes presses from the start, but the cover lies over it until the ropes are apart; two ropes
// that cross touch the whole time, and the keypad stays shut.
TEST_F(BombDefuseTest, CrossedRopesHeldForFiveSecondsKeepTheCoverShutOverTheKeys) {
  AwaitBoard();
  ASSERT_EQ(Board().defuseTime, 10);
  EXPECT_NEAR(Game().timer(), 40, 0.1f) << "a time of ten or less means forty";
  for (BombButton* key : Scenes::FindAll<BombButton>()) Tap(OnScreen(key->GetNode().Position()));
  EXPECT_EQ(Keypad().settings.frontText->Text(), "****");
  for (int second = 0; second < 5; ++second) {
    driver.Wait(1);
    EXPECT_TRUE(Game().IsThatState(RopeGameState::Play));
    EXPECT_GT(Scenes::Find<RopeCollisionCalculator>()->collidingRopeCount(), 0);
  }
}

}  // namespace
}  // namespace kestrow::playtest
