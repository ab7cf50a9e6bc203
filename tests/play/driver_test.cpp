/*
 * Checks the tools that the other play tests stand on: tapping by name, key names, the list of
 * label problems, screenshots, and the program that reads commands line by line. DriverTest builds
 * small screens of its own on an overlay scene, so a result does not depend on the game's layout.
 * The PlaytestProgram tests run the whole program on a temporary save folder and judge it by its
 * replies, exit code and log.
 */
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "play/play_fixture.h"
#include "playtest/command.h"

namespace kestrow::playtest {
namespace {

using testing::ThrowsMessage;

class DriverTest : public PlayFixture {
 protected:
  // Must stay above canvas: members are initialised in the order of their declaration, so the game
  // is launched before the scene is opened.
  Driver& driver = Launch();
  /// An overlay, so that the game behind it stands still.
  Node& canvas = AddCanvas(Scenes::Open("Bench", {}, SceneKind::Overlay), "Canvas");
};

TEST_F(DriverTest, TapsByNameOnlyWhatWouldGetTheTouch) {
  int clicks = 0;
  Button& button = AddElement<Button>(canvas, "Go", {.size = {300, 100}});
  button.clicked.Add([&] { ++clicks; });
  // Added after Go and stretched over the canvas, so it gets the touch that is meant for Go.
  Node& cover = AddElement<Button>(canvas, "Cover", Stretched()).GetNode();
  driver.Frame();
  // The error has to name what is in the way, by its path.
  EXPECT_THAT([&] { driver.Tap("Go"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Canvas/Cover")));
  // Until waits for a button that can be touched. Go exists all along, but under the cover that is
  // not enough.
  EXPECT_THROW(driver.Until("Go", 0.1f), std::runtime_error);

  // Takes the cover away after a second, so Until has to keep looking instead of judging once.
  button.After(1, [&] { cover.SetActive(false); });
  driver.Until("Canvas/Go");
  driver.Tap("Go");
  EXPECT_EQ(clicks, 1);
  button.interactable = false;
  EXPECT_FALSE(CanTouch("Go"));
}

TEST_F(DriverTest, PressesKeysByTheirNames) {
  // Writes down the keys in the order they go down, which lets one comparison check the names, the
  // order and that none came twice.
  struct Keys final : Component {
    std::vector<Key> heard;
    void OnUpdate() override {
      for (const Key key : {Key::Space, Key{'P'}, Key{'3'}, Key::Back}) {
        if (Keyboard::WentDown(key)) heard.push_back(key);
      }
    }
  };
  auto& keys = canvas.Add<Keys>();
  // Small letters arrive as capitals, p as 'P', and Escape arrives as Key::Back.
  for (const char* line : {"key space", "key p", "key 3", "key Escape"})
    EXPECT_TRUE((*RunLine(driver, line))["ok"].get<bool>()) << line;
  driver.Wait(0.1f);
  EXPECT_THAT(keys.heard, ElementsAre(Key::Space, Key{'P'}, Key{'3'}, Key::Back));
  EXPECT_THAT((*RunLine(driver, "key hyper"))["error"].get<std::string>(), HasSubstr("no key HYPER"));
}

TEST_F(DriverTest, ReportsTheProblemsOfLabels) {
  AddElement<Label>(canvas, "Tight", {.size = {40, 20}}, "Far too many words for this box");
  AddElement<Label>(canvas, "Lost", {.at = {520, 0}, .size = {300, 80}}, "Half gone");
  // A code point from the private use area, for which the font has no picture.
  AddElement<Label>(canvas, "Odd", {.size = {300, 80}}, "\U0010fffd");
  driver.Wait(0.1f);
  std::map<std::string, std::vector<std::string>> problems;
  for (const ScreenItem& item : ReadScreen()) problems[item.name] = item.problems;
  EXPECT_THAT(problems["Tight"], ElementsAre("overflow", "too small")) << "it shrank to half of 48";
  EXPECT_THAT(problems["Lost"], ElementsAre("off screen"));
  EXPECT_THAT(problems["Odd"], ElementsAre("missing glyph"));
}

TEST_F(PlayFixture, APictureAskedForBeforeAnyFrameShowsTheFirstOne) {
  const Bitmap first = Launch().Shot();
  // One pixel that is not black is enough to tell a drawn frame from an empty one.
  EXPECT_TRUE(
      std::ranges::any_of(first.Pixels(), [](Pixel pixel) { return pixel.r + pixel.g + pixel.b > 0; }));
}

TEST(PlaytestProgram, AnswersEachLineAndKeepsTheSaveForTheNextRun) {
  const TemporaryFolder saves;
  const ProgramRun first = RunPlaytest(saves.Path(), "# A comment.\nset GoldCount 1234\nwait 0.1\n");
  EXPECT_EQ(first.exitCode, 0) << first.log;

  // The two bad lines must not stop the program: all four lines get a reply, and the errors show
  // only in the replies and the exit code.
  const ProgramRun second = RunPlaytest(saves.Path(), "wait soon\ndance\nget GoldCount\nstats\n");
  EXPECT_EQ(second.exitCode, 1);
  ASSERT_EQ(second.replies.size(), 4u) << second.log;
  EXPECT_THAT(second.replies[0]["error"].Text(), HasSubstr("soon"));
  EXPECT_FALSE(second.replies[1]["ok"].Bool());
  EXPECT_EQ(second.replies[2]["value"].Int(), 1234);
  EXPECT_GT(second.replies[3]["rss_mib"].Float(), 1);
}

TEST(PlaytestProgram, GoesHomeFromALevelThroughTheStaffPromptOverIt) {
  const TemporaryFolder saves;
  std::string script = "home\ntap HomePage/PlayButton\nwait 1\n";
  // Eight taps on the hidden button bring up the staff prompt over the level.
  for (int knock = 0; knock < 8; ++knock) script += "tap CheatsButton\nwait 0.1\n";
  const ProgramRun run = RunPlaytest(saves.Path(), script + "wait 0.5\nui\nhome\n");
  ASSERT_EQ(run.exitCode, 0) << run.log;
  // The last reply belongs to "home", so the one before it is the answer to "ui", taken while the
  // prompt was open.
  EXPECT_THAT(run.replies.at(run.replies.size() - 2).Dump(), HasSubstr("PasswordInput"));
}

TEST(PlaytestProgram, StopsWithOneLineWhenItCannotStart) {
  const TemporaryFolder saves;
  EXPECT_THAT(RunPlaytest(saves.Path(), "", "--scene Atlantis").log, HasSubstr("no scene \"Atlantis\""));

  const TemporaryFolder damaged;
  DataFolder(damaged.Path()).Replace("save.db", "this is no database, however long it goes on");
  const ProgramRun run = RunPlaytest(damaged.Path(), "wait 1\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.log, HasSubstr("save.db"));
  // One line break means one line of log: the message alone, with no trace after it.
  EXPECT_EQ(std::ranges::count(run.log, '\n'), 1);
}

}  // namespace
}  // namespace kestrow::playtest
