#pragma once

#include <gmock/gmock.h>

#include "engine/data/record.h"
#include "playtest/driver.h"
#include "shell/flow/level_feedback.h"
#include "support/game/call_book.h"

namespace kestrow::playtest {

inline constexpr int kHour = 3600;

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// No label on the screen overflows, leaves it or lacks a glyph.
void ExpectTidyScreen();

/// Whether the fail panel's newspaper shows a headline of that kind.
bool FailHeadlineIs(FailNewsTitle kind);

/// The whole game on a fresh save, not yet started. The test fails if the frame loop catches an exception or
/// a text id is missing.
class PlayFixture : public testing::Test {
 protected:
  ~PlayFixture() override;

  /// Makes the game; `scene` and `set` are as for `--scene` and `--scene-set`. Preset the save before running
  /// the first frame.
  Driver& Launch(std::string scene = "", std::uint64_t seed = 1, std::optional<SceneSet> set = std::nullopt);
  /// Quits the game, after which `RunPlaytest` on `saves` is a restart.
  void CloseGame();

  /// A saved value: `Saved("GoldCount").Int()`.
  Record Saved(std::string_view key) const;
  /// The analytics events of that name since `calls.Forget()`.
  std::vector<std::string> Reported(const std::string& event);
  /// How often any take of that cue has played since `calls.Forget()`.
  int Heard(std::string_view cue);

  /// Runs `action` with the save copied as a kill would leave it at each of its writes, and checks that each
  /// copy holds `keys` either all as before or all as after, and that the action changed all of them.
  static void ExpectWholeAtEveryKill(const std::vector<std::string>& keys,
                                     const std::function<void()>& action);

  /// Runs until the level is ready and the curtain has lifted.
  void AwaitLevelUp(const std::function<bool()>& isReady);

  /// What the first win of a run must have paid in XP.
  enum class FirstWin { kPaysInFull, kPaysHalfAtLeast };
  /// Wins `wins` plays in a row by the bot, each after the first started from the home page's Play button as
  /// a player starts it. After each: the level reported one win, its own counter `counterKey` reads
  /// `counterAfter(won)` and, on the home page, `CurrentLevel` counted it.
  void ExpectWinsInTurn(
      int wins, std::string_view counterKey,
      const std::function<int(int won)>& counterAfter = [](int won) { return won; },
      FirstWin firstWin = FirstWin::kPaysInFull);
  /// For a level already open where the bot's worst loses a fight: the fail panel shows a `headline`; Replay
  /// brings the same level back, ready when `readyButton` shows; a second loss and Continue move `counterKey`
  /// on by one and pay no XP.
  void ExpectALostFightReplaysThenContinues(std::string_view counterKey, FailNewsTitle headline,
                                            std::string_view readyButton);
  /// Fights with the arrest tool of that button, already taken, by pointer, to win or to lose: the baton is
  /// swung to and fro while `fighting` holds (or never), the spray held long enough (or let go at once), the
  /// taser aimed and fired (or aimed for ever).
  void FightByPointer(std::string_view button, bool wins, const std::function<bool()>& fighting);

  /// The remote cheat password that a test of the loop sets, "cheat_password".
  static constexpr std::string_view kLoopPassword = "Doughnut7";
  /// From a new player's home page, with the remote cheat password `kLoopPassword` set before it: unlocks the
  /// left cheat panel by pointer and keyboard, and loops the level of that name (the loop row's options,
  /// "car_cops").
  void LoopFromTheCheatPanel(std::string_view option);

  /// For a test that means the frame loop to catch one exception: fails unless it has caught just one more.
  void ExpectCaughtException();

  const TemporaryFolder saves;
  std::optional<Driver> game;
  /// The game's events: `calls.Lines("analytics", "event")`, `calls.Names("sound", "play")`.
  CallBook calls{[this] { return game->Events(); }};

 private:
  int exceptionsBefore_ = ReportedExceptionCount();
};

/// What a run of a program in a process of its own left behind.
struct ProgramRun {
  int exitCode = 0;
  std::vector<Record> replies;  ///< One for each command of the script.
  std::string log;
};

/// Runs `kestrow-playtest`. Two runs on one folder are a real restart.
ProgramRun RunPlaytest(const std::filesystem::path& dataFolder, std::string_view script,
                       std::string_view options = "");

}  // namespace kestrow::playtest
