/*
 * Carries the shared steps of the play tests: launching and closing a game, reading its save and
 * recorded calls, and playing whole rounds of wins and losses. Launch fills the fixture's game,
 * and the helpers that tap or read the save work on it, so they need a launch first. The recorded
 * calls last until calls.Forget(), which the round helpers call before they count reports.
 * RunPlaytest stands apart: it runs the playtest program as a process of its own and collects its
 * replies.
 */
#include "play/play_fixture.h"

#include <sstream>

#include <fmt/core.h>
#include <sys/wait.h>

#include "core/localization/localizator.h"
#include "engine/data/assets.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "platform/platform.h"
#include "shell/end_panels/fail_panel_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/transition.h"
#include "support/game/kill_points.h"

namespace kestrow::playtest {

void ExpectTidyScreen() {
  for (const ScreenItem& item : ReadScreen()) EXPECT_THAT(item.problems, IsEmpty()) << item.name;
}

// The panel may show one of several headlines for a kind, so a match with any of them, in the
// current language, is enough.
bool FailHeadlineIs(FailNewsTitle kind) {
  const FailPanelManager& panel = *GameManager::instance->failPanel;
  return std::ranges::any_of(panel.headlineIds.at(kind),
                             [&](int id) { return Localizator::Localize(id) == panel.newTitle->Text(); });
}

PlayFixture::~PlayFixture() {
  // Closes first, so that an exception reported while the game shuts down is counted too.
  CloseGame();
  EXPECT_EQ(ReportedExceptionCount(), exceptionsBefore_) << "the frame loop caught an exception";
}

Driver& PlayFixture::Launch(std::string scene, std::uint64_t seed, std::optional<SceneSet> set) {
  // A game that is still open is replaced without the checks of CloseGame. The data folder stays
  // the same, so a second launch in one test finds what the first has saved.
  return game.emplace(GameOptions{
      .dataFolder = saves.Path(), .scene = std::move(scene), .sceneSet = set, .engine = {.seed = seed}});
}

void PlayFixture::ExpectCaughtException() {
  // Raises the baseline by one, so the destructor accepts this exception and still fails on a
  // further one. Call it once for each expected exception, after it has happened.
  EXPECT_EQ(ReportedExceptionCount(), ++exceptionsBefore_) << "the frame loop caught that many";
}

void PlayFixture::CloseGame() {
  // Makes a second call harmless, since the destructor closes the game again after a test that has
  // closed it itself.
  if (!game) return;
  game->Quit();
  EXPECT_THAT(Localizator::MissingIds(), IsEmpty()) << "these text ids are missing";
  game.reset();
}

void PlayFixture::ExpectWholeAtEveryKill(const std::vector<std::string>& keys,
                                         const std::function<void()>& action) {
  EXPECT_TRUE(KillAtEachWrite(Platform::Current().store, action).FindWholeOrNone(keys));
}

Record PlayFixture::Saved(std::string_view key) const {
  return Record::Parse(game->Get(key), std::string(key));
}

std::vector<std::string> PlayFixture::Reported(const std::string& event) {
  std::vector<std::string> lines = calls.Lines("analytics", "event");
  // The bracket ends the name, so "LevelEnd" does not also match a longer event name that begins
  // with it.
  std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(event + "("); });
  return lines;
}

int PlayFixture::Heard(std::string_view cue) {
  // Matches by prefix, so a cue also counts its numbered variants: "MaleScream" would take in
  // "MaleScream2".
  return std::ranges::count_if(calls.Names("sound", "play"),
                               [&](const std::string& name) { return name.starts_with(cue); });
}

void PlayFixture::LoopFromTheCheatPanel(std::string_view option) {
  for (int tap = 0; tap < 8; ++tap) {
    game->Tap("CheatsButton");
    game->Wait(0.1f);
  }
  game->Type(kLoopPassword);
  game->Press(Key::Enter);
  game->Wait(1);
  game->Tap("ToolsTab");
  game->Wait(0.5f);
  Node& row = *Scenes::FindNamed("CheatCanvas")->FindNamed("Loop", Among::Active);
  const std::vector<std::string>& options = row.Find<Dropdown>()->Options();
  // The list's entries are named by position, so the third option is "Option2". The entry itself
  // is looked up only after the tap that opens the dropdown, and is scrolled into view before it
  // is tapped.
  const std::string name = fmt::format("Option{}", std::ranges::find(options, option) - options.begin());
  game->Tap("Loop/Dropdown");
  game->Wait(0.5f);
  row.Find<ScrollView>()->CenterOn(RectOf(*Scenes::FindNamed(name)));
  game->Tap(name);
  game->Wait(0.5f);
  game->Tap("Loop/Apply");
}

void PlayFixture::AwaitLevelUp(const std::function<bool()>& isReady) {
  // A failed ASSERT leaves only this function, so the calling test runs on after the time is up.
  ASSERT_TRUE(game->WaitFor([&] { return isReady() && !Transition::Instance()->onTransition; }, 8));
}

void PlayFixture::ExpectWinsInTurn(int wins, std::string_view counterKey,
                                   const std::function<int(int won)>& counterAfter, FirstWin firstWin) {
  for (int won = 1; won <= wins; ++won) {
    SCOPED_TRACE(fmt::format("win {}", won));
    // The first round starts in the level that the test has launched; later ones start from the
    // home page that the round before ended on.
    if (won > 1) game->Tap("PlayButton");
    calls.Forget();
    game->Play(Goal::Win);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
    EXPECT_EQ(Saved(counterKey).Int(), counterAfter(won));
    game->Home();
    EXPECT_EQ(Saved("CurrentLevel").Int(), won);
    // XP is compared only after the first win, while the total is still that one reward. The
    // halved bound rounds down: 25 would ask for at least 12.
    if (won > 1) continue;
    const int full = Saved("SuccessXPReward").Int();
    if (firstWin == FirstWin::kPaysInFull) {
      EXPECT_EQ(Saved("XP").Int(), full);
    } else {
      EXPECT_GE(Saved("XP").Int(), full / 2);
    }
  }
}

void PlayFixture::ExpectALostFightReplaysThenContinues(std::string_view counterKey, FailNewsTitle headline,
                                                       std::string_view readyButton) {
  const int counter = Saved(counterKey).Int();
  calls.Forget();
  game->Play(Goal::Lose);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
  EXPECT_TRUE(FailHeadlineIs(headline));
  EXPECT_EQ(Saved(counterKey).Int(), counter);
  game->Tap("ReplayButton");
  game->Until(readyButton);
  EXPECT_EQ(Saved(counterKey).Int(), counter) << "a replay brings the same level back";
  // The second loss is left through Continue instead of Replay, and only that moves the counter
  // on, by one and without any XP.
  game->Play(Goal::Lose);
  game->Tap("ContinueButton");
  game->Home();
  EXPECT_EQ(Saved(counterKey).Int(), counter + 1);
  EXPECT_EQ(Saved("XP").Int(), 0);
}

void PlayFixture::FightByPointer(std::string_view button, bool wins, const std::function<bool()>& fighting) {
  const Vec2 middle{540, 900};
  if (button == "BatonButton") {
    if (!wins) return;
    game->Down(middle);
    // Swings between x 480 and 600 until the fight ends, with 60 swings as the limit so that a
    // fight that never ends cannot hang the test.
    for (int swing = 0; swing < 60 && fighting(); ++swing)
      game->Move(middle + Vec2(swing % 2 ? 60 : -60, 0), 0.2f);
    game->Up();
  } else if (button == "PepperButton") {
    game->Down(middle);
    // Winning and losing make the same drag and differ only in how long it lasts.
    game->Move(middle + Vec2(0, 40), wins ? 3.5f : 0.5f);
    game->Up();
  } else if (wins) {
    // Letting go is what fires here, so the win needs the Up, and the losing branch below leaves
    // the pointer down when it returns.
    game->Down(middle);
    game->Move(middle + Vec2(30, 80), 0.4f);
    game->Up();
  } else {
    game->Down(middle);  // aims for ever and never fires
  }
}

ProgramRun RunPlaytest(const std::filesystem::path& dataFolder, std::string_view script,
                       std::string_view options) {
  const TemporaryFolder scratch;
  const DataFolder files(scratch.Path());
  files.Replace("script", script);
  // The shell changes folder first, so a relative dataFolder would be looked up under the scratch
  // folder. The paths stand in single quotes and must not contain one; the options are unquoted,
  // so that they can be several words.
  const std::string command = fmt::format(
      "cd '{}' && '{}/kestrow-playtest' --data-dir '{}' {} <script >replies 2>log", scratch.Path().string(),
      assets::Folder().parent_path().string(), dataFolder.string(), options);
  const int status = std::system(command.c_str());

  // std::system returns a wait status, not the exit code; -1 stands for a run that did not exit
  // normally. The log and the replies are read into memory here because the scratch folder goes
  // away on return.
  ProgramRun run{.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1, .log = files.Read("log").value()};
  std::istringstream replies(files.Read("replies").value());
  for (std::string line; std::getline(replies, line);) run.replies.push_back(Record::Parse(line, "reply"));
  return run;
}

}  // namespace kestrow::playtest
