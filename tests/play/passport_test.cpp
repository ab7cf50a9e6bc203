/*
 * Checks the passport game at two levels: plain tests parse and judge records without launching
 * anything, and fixture tests play the launched game through its driver. A fixture test writes its
 * saved values first, then waits for the level, then taps, draws or hands over to the bot. Results
 * are read back from saved values, from the recorded calls and from the live level, UI and page
 * objects. Saved values carry over from one level to the next within a test, so a later check
 * often builds on what earlier rounds left behind.
 */
#include <regex>

#include <fmt/core.h>

#include "engine/data/record.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "minigames/airport/passport/paint_receiver.h"
#include "minigames/airport/passport/passport_level_manager.h"
#include "minigames/airport/passport/passport_manager.h"
#include "minigames/airport/passport/passport_records.h"
#include "minigames/airport/passport/passport_ui_manager.h"
#include "play/play_fixture.h"
#include "shell/end_panels/fail_panel_manager.h"
#include "shell/flow/game_manager.h"

namespace kestrow::playtest {
namespace {

using namespace Passport;

TEST(PassportRecords, EveryGuiltyPassportShowsWhatIsWrongAndNoInnocentOneDoes) {
  const PassportRecords records = LoadPassportRecords();
  EXPECT_EQ(records.levels.size(), 6u);
  for (const PassportLevel& level : records.levels) {
    // Stops here on a wrong count, because code further down indexes passengers by fixed
    // positions.
    ASSERT_EQ(level.levelCharData.size(), 3u) << level.name;
    for (const PassportLevelData& passenger : level.levelCharData) {
      SCOPED_TRACE(passenger.name);
      // Comparing both ways catches a guilty passenger with nothing to find as well as an innocent
      // one whose passport looks wrong.
      EXPECT_EQ(ShownMismatch(records, passenger).has_value(), passenger.isGuilty);
    }
  }
  EXPECT_TRUE(records.levels[0].levelCharData[0].isGuilty) << "the tutorial's first is marked";
  EXPECT_FALSE(records.levels[0].levelCharData[1].isGuilty) << "and its second approved";
}

// A passenger's lines must fit the page: a fourth would never be seen, and a clue on it never found.
TEST(PassportRecords, APassengerWithMoreLinesThanThePageHoldsIsRefused) {
  // Builds a whole record file around one varying passenger. The text passed in goes straight
  // after the Age entry, so it must bring its own leading comma; an empty string leaves two lines.
  const auto file = [](std::string_view extra) {
    const std::string line = R"({"type": "Name", "data": "Maud"})";
    const auto passenger = [&](bool guilty, std::string_view more) {
      // Doubled braces are literal JSON braces to the formatter, and single ones are slots. The
      // photo follows the guilt flag, so a guilty passenger has a mismatch to show and an innocent
      // one has none.
      return fmt::format(R"({{"name": "p", "guilty": {}, "person": "granny", "photo": "{}", "line": 22521,
                             "info": [{}, {{"type": "Age", "data": "78"}}{}]}})",
                         guilty, guilty ? "banker" : "granny", line, more);
    };
    return fmt::format(R"({{"characters": [{{"person": "granny", "looks": [65, 95]}}],
                           "levels": [{{"name": "l", "passengers": [{}, {}, {}]}}]}})",
                       passenger(true, ""), passenger(false, ""), passenger(false, extra));
  };
  // Name, Age and Nationality make three lines, the most that is accepted; the case below adds a
  // fourth and must throw.
  EXPECT_NO_THROW(ParsePassportRecords(file(R"(, {"type": "Nationality", "text": 22603})"), "three.json"));
  EXPECT_THROW(
      ParsePassportRecords(
          file(R"(, {"type": "Nationality", "text": 22603}, {"type": "Name", "data": "Maud"})"), "four.json"),
      RecordError);
}

TEST(PassportRecords, APassportGivesItsHolderAwayByTheirFaceTheirAgeOrTheirWords) {
  const PassportRecords records{.characters = {{"granny", 65, 95}}};
  // The baseline has nothing wrong: the photo matches character 0, 78 lies within that character's
  // looks of 65 to 95, and the passenger says nothing that contradicts the page.
  const PassportLevelData honest{.characterID = 0,
                                 .photo = "granny",
                                 .passPortInfo = {{PassportInfoType::Name, "Maud"},
                                                  {PassportInfoType::Nationality, "", 22603},
                                                  {PassportInfoType::Age, "78"}}};
  EXPECT_FALSE(ShownMismatch(records, honest));
  // Changes a fresh copy each time, so one case tests one difference and leaves the baseline alone
  // for the next.
  const auto with = [&](auto change) {
    PassportLevelData passenger = honest;
    change(passenger);
    return ShownMismatch(records, passenger).has_value();
  };
  EXPECT_TRUE(with([](PassportLevelData& p) { p.photo = "banker"; }));
  // 24 is below the 65 that this face can pass for.
  EXPECT_TRUE(with([](PassportLevelData& p) { p.passPortInfo[2].data = "24"; }));
  EXPECT_TRUE(with([](PassportLevelData& p) { p.says.nationality = 22601; }));
  EXPECT_TRUE(with([](PassportLevelData& p) { p.says.name = "Edna"; }));
  // Spoken words alone are no clue; these repeat the page's nationality and name, so there is no
  // mismatch.
  EXPECT_FALSE(with([](PassportLevelData& p) { p.says = {.nationality = 22603, .name = "Maud"}; }));
  EXPECT_FALSE(with([](PassportLevelData& p) { p.passPortInfo[2].type = PassportInfoType::None; }))
      << "an age that is not shown cannot give anyone away";
}

// Launches the game while its members are being initialised, before the constructor body and the
// test body run. Tests therefore set saved values in a game that is already running, but before
// they wait for the level.
class PassportTest : public PlayFixture {
 protected:
  PassportTest() { driver.Service("ads", R"({"auto": "finish"})"); }

  /// A level after the tutorial, unless told otherwise.
  void Open(int record) {
    // The saved number is a zero-based index into the records, so Open(4) brings up
    // records.levels[4].
    driver.Set("PassportCheckLevelNumber", std::to_string(record));
    WaitForLevel();
  }
  // The level object can exist before the desk takes input, so this also waits for the first
  // button and then a little longer. Call it again after a replay or a return from home.
  void WaitForLevel() {
    driver.WaitFor([] { return Scenes::Find<PassportLevelManager>() != nullptr; }, 10);
    driver.Until("SuspiciousButton", 12);
    driver.Wait(0.5f);
  }
  /// A stroke across the page, as the bot draws one.
  void Scribble() {
    const Camera& camera = *Level().settings.cam;
    const Node& page = *Level().settings.passportTra;
    // The end points are given in the page's own space and projected through the level's camera,
    // so the stroke lands on the page wherever the camera puts it.
    const auto onScreen = [&](Vec3 local) { return Vec2(camera.WorldToScreen(page.ToWorld(local))); };
    driver.Down(onScreen({-0.1f, 0.05f, -0.01f}));
    driver.Move(onScreen({0.1f, -0.05f, -0.01f}), 0.3f);
    driver.Up();
  }
  /// One letter for each passenger: A marks and arrests, R marks and releases, P approves.
  void Decide(std::string_view decisions) {
    for (const char decision : decisions) {
      driver.Until("SuspiciousButton", 12);
      driver.Wait(0.5f);
      if (decision == 'P') {
        driver.Tap("ApproveButton");
        // An approval brings no drawing and no arrest panel, so there is nothing more to tap for
        // this passenger.
        continue;
      }
      driver.Tap("SuspiciousButton");
      driver.Wait(0.3f);
      Scribble();
      // The arrest panel comes up only after a stroke, so this wait also proves that the scribble
      // counted.
      driver.Until("ArrestButton", 3);
      driver.Tap(decision == 'A' ? "ArrestButton" : "LetGoButton");
    }
  }

  int Record() const { return Saved("PassportCheckLevelNumber").Int(); }
  // Looks the level up on each call, since a replay or the next level may bring a new object. It
  // dereferences the result, so use it only once the level has been waited for.
  static PassportLevelManager& Level() { return *Scenes::Find<PassportLevelManager>(); }
  static PassportUIManager& Ui() { return *Scenes::Find<PassportUIManager>(); }
  static PaintReceiver& Page() { return *Level().settings.paintReceivers.front(); }

  const PassportRecords records = LoadPassportRecords();
  Driver& driver = Launch("Level_Pasaport");
};

TEST_F(PassportTest, TheBotWinsEveryLevelInTurnTutorialFirstAndTheFirstComesRoundAgain) {
  // One win more than there are levels: with six records, the seventh win is on the first level
  // again.
  ExpectWinsInTurn(std::ssize(records.levels) + 1, "PassportCheckLevelNumber");
}

// The tutorial's locks keep the first level from being lost, so losing starts at the second.
TEST_F(PassportTest, TheBotLosesEveryLaterLevelAtTheSecondWrongDecisionAndContinueMovesOn) {
  Open(1);
  for (int record = 1; record < std::ssize(records.levels); ++record) {
    SCOPED_TRACE(record);
    // Drops the calls of earlier rounds, so the single LevelEnd expected below belongs to this
    // one.
    calls.Forget();
    driver.Play(Goal::Lose);
    EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='lost'")));
    EXPECT_EQ(GameManager::instance->failPanel->newTitle->Text(), Localizator::Localize(kTextFailHeadline))
        << "the passport check's own words, not a breath test's";
    EXPECT_EQ(Record(), record) << "the record waits for the player's answer";
    driver.Until("ContinueButton");
    driver.Tap("ContinueButton");
    driver.Home();
    // The number runs on past the last index: after losing record 5 it reads 6, not 0.
    EXPECT_EQ(Record(), record + 1);
    driver.Tap("PlayButton");
  }
  // Five losses in a row have paid no experience.
  EXPECT_EQ(Saved("XP").Int(), 0);
}

TEST_F(PassportTest, ReplayAfterALossBringsTheSameTravellersBack) {
  Open(2);
  driver.Play(Goal::Lose);
  driver.Tap("ReplayButton");
  WaitForLevel();
  EXPECT_EQ(Record(), 2);
  // The first passenger is compared with the record itself, so a level that moved on or was
  // reshuffled would show.
  EXPECT_EQ(Level().CurrentData().name, records.levels[2].levelCharData[0].name);
}

// A decision that the shell's unload lets through after the second wrong one ends nothing again.
TEST_F(PassportTest, TheLevelFailsOnceHoweverManyWrongDecisionsFollow) {
  Open(1);  // innocent, guilty, innocent
  // Arresting the innocent first passenger is the first wrong decision; one more loses the level.
  Decide("A");
  driver.Until("SuspiciousButton", 12);
  driver.Wait(0.5f);
  calls.Forget();
  const int played = Saved("BaseLevelTime").Int();
  // Calls the level directly, because the panels may no longer take taps once the level has ended.
  // The expected 3 is one from the arrest and one from each of these calls.
  Level().CheckIsGuilty(false);
  Level().CheckIsGuilty(false);
  EXPECT_EQ(Level().WrongDecisions(), 3);
  driver.Until("ContinueButton");
  const std::vector<std::string> ends = Reported("LevelEnd");
  ASSERT_THAT(ends, ElementsAre(HasSubstr("result='lost'")));
  std::smatch seconds;
  // Takes the whole seconds out of the report. If 12 were reported, the saved total must grow by
  // 12; an ending handled twice would add more.
  ASSERT_TRUE(std::regex_search(ends[0], seconds, std::regex("level_time=(\\d+)")));
  EXPECT_GT(std::stoi(seconds[1]), 0);
  EXPECT_EQ(Saved("BaseLevelTime").Int(), played + std::stoi(seconds[1])) << "the play time counted once";
}

TEST_F(PassportTest, OneWrongDecisionPaysTwoThirdsAndTheAirportShowsOnlyWhileTheDeskDoes) {
  driver.Set("CurrentLevel", "20");
  Open(3);  // innocent, guilty, innocent
  EXPECT_TRUE(GameManager::instance->mainSceneAirport->IsActive());
  // Read before playing, because gold and diamonds are checked as gains over the starting balance,
  // while experience is checked as a total from zero.
  const int gold = Saved("GoldCount").Int(), diamonds = Saved("DiamondCount").Int();
  // Approving all three is right for the innocent pair and wrong for the guilty second, which
  // makes one mistake and still wins.
  Decide("PPP");
  driver.Until("NextButton", 10);
  driver.Home();
  const auto twoThirds = [this](std::string_view reward) {
    // Dividing by a float keeps the fraction for rounding: a reward of 100 gives 66.67 and so 67,
    // where whole-number division would give 66.
    return RoundToInt(Saved(reward).Int() * 2 / 3.0f);
  };
  EXPECT_EQ(Saved("XP").Int(), twoThirds("SuccessXPReward"));
  EXPECT_EQ(Saved("GoldCount").Int() - gold, twoThirds("SuccessGoldReward"));
  EXPECT_EQ(Saved("DiamondCount").Int() - diamonds, twoThirds("SuccessDiamondReward"));
  EXPECT_EQ(Record(), 4);
  EXPECT_FALSE(GameManager::instance->mainSceneAirport->IsActive());
}

TEST_F(PassportTest, TheFirstLevelLeadsTheHandThroughAMarkAndAnApproval) {
  WaitForLevel();
  // Relies on a new save starting at record 0, so nothing is set beforehand.
  ASSERT_EQ(Record(), 0);
  EXPECT_TRUE(Level().IsSusTutorial());
  // Hints and buttons are numbered in opposite order: hint 1 points at Suspicious and hint 0 at
  // Approve, but button 0 is Suspicious and button 1 is Approve. Button 2 is Release.
  EXPECT_TRUE(Ui().settings.tutorials[1]->IsActive()) << "pointing at Suspicious";
  EXPECT_FALSE(Ui().settings.tutorials[0]->IsActive());
  const auto tone = [](int button) { return Ui().settings.buttons.at(button)->style.tone; };
  EXPECT_EQ(tone(1), Ui().settings.inactive) << "Approve is greyed";
  EXPECT_EQ(tone(0), Ui().settings.badButton);
  driver.Tap("ApproveButton");
  // Gives a tap that did work time to change the panel, so the check after it means something.
  driver.Wait(0.3f);
  EXPECT_TRUE(Ui().SuspiciousPanelShown()) << "Approve is greyed and does nothing";
  driver.Tap("SuspiciousButton");
  EXPECT_TRUE(Level().settings.passport->IsTutorialShown()) << "the draw hint";
  Scribble();
  EXPECT_FALSE(Level().settings.passport->IsTutorialShown());
  driver.Until("ArrestButton", 3);
  EXPECT_EQ(tone(2), Ui().settings.inactive) << "so is Release";
  driver.Tap("LetGoButton");
  driver.Wait(0.3f);
  EXPECT_TRUE(Ui().ArrestPanelShown()) << "Release does nothing either";
  driver.Tap("ArrestButton");

  driver.Until("SuspiciousButton", 12);
  EXPECT_TRUE(Level().IsApproveTutorial());
  EXPECT_TRUE(Ui().settings.tutorials[0]->IsActive()) << "pointing at Approve";
  EXPECT_EQ(tone(0), Ui().settings.inactive) << "Suspicious is greyed";
  EXPECT_EQ(tone(1), Ui().settings.goodButton);
  driver.Tap("SuspiciousButton");
  driver.Wait(0.3f);
  EXPECT_TRUE(Ui().SuspiciousPanelShown());
  driver.Tap("ApproveButton");

  driver.Until("SuspiciousButton", 12);
  EXPECT_FALSE(Level().IsSusTutorial() || Level().IsApproveTutorial()) << "the third is the player's own";
  EXPECT_FALSE(Ui().settings.tutorials[0]->IsActive() || Ui().settings.tutorials[1]->IsActive());
  EXPECT_EQ(tone(0), Ui().settings.badButton);
  EXPECT_EQ(tone(1), Ui().settings.goodButton);
  EXPECT_EQ(Level().WrongDecisions(), 0);
}

// What the player compares is big enough to compare: at the desk the passenger's head, measured half a unit
// about its bone, is a tenth of the screen's height and more, and the passport's page a quarter and more
// (from over the desk the passenger, hat to counter, was a seventh of it and the page a fifth), and neither
// runs off the screen or under the other.
TEST_F(PassportTest, TheFaceAndThePageEachFillALargeShareOfTheScreen) {
  Open(2);
  driver.Until("SuspiciousButton");
  const Camera& camera = *Level().settings.cam;
  const float tall = camera.ScreenRect().Size().y;
  // Screen heights grow upwards here, so the checks below run from the top of the screen down
  // through head, chin, page top and page foot to the upper edge of the Approve button.
  const auto y = [&](Vec3 world) { return camera.WorldToScreen(world).y; };
  const Node& head = Level().GetCurrentCharacter().BoneNode(Bone::Head);
  const float headTop = y(head.Position() + kUp * 0.25f), chin = y(head.Position() - kUp * 0.25f);
  // The page is measured from 0.16 above its centre to 0.16 below, in its own units.
  const float pageTop = y(Level().settings.passportTra->ToWorld({0, 0.16f, 0}));
  const float pageFoot = y(Level().settings.passportTra->ToWorld({0, -0.16f, 0}));
  EXPECT_GT((headTop - chin) / tall, 0.1f);
  EXPECT_GT((pageTop - pageFoot) / tall, 0.25f);
  EXPECT_LT(headTop, camera.ScreenRect().max.y);
  EXPECT_LT(pageTop, chin) << "the page below the face";
  EXPECT_GT(pageFoot, RectOf(*Ui().settings.buttons[1]).ScreenRect().max.y) << "and above the buttons";
}

TEST_F(PassportTest, ATapStampsAStrokeMarksAndEachPassengerGetsABlankPage) {
  Open(2);
  driver.Tap("SuspiciousButton");
  EXPECT_FALSE(Level().settings.passport->IsTutorialShown()) << "no draw hint after the first level";
  const Camera& camera = *Level().settings.cam;
  const Vec2 middle(camera.WorldToScreen(Level().settings.passportTra->ToWorld({0, 0, -0.01f})));
  driver.Tap(middle);
  driver.Wait(0.1f);
  EXPECT_EQ(Page().PaintedCount(), 25) << "a five by five stamp";
  EXPECT_FALSE(Ui().ArrestPanelShown()) << "a tap is no stroke";
  EXPECT_TRUE(Scenes::FindNamed("MarkHint")) << "the page still says what to do";
  driver.Tap(middle + Vec2(0, 700));
  EXPECT_EQ(Page().PaintedCount(), 25) << "off the page";
  // Far enough to the side that the two stamps share no cell, so the count is exactly 25 + 25; a
  // joining line would push it over 50.
  driver.Tap(middle + Vec2(200, 0));
  driver.Wait(0.1f);
  EXPECT_EQ(Page().PaintedCount(), 50)
      << "a touch after a lift stamps anew, with no line from the last point";
  EXPECT_FALSE(Ui().ArrestPanelShown());
  Scribble();
  EXPECT_GT(Page().PaintedCount(), 50);
  EXPECT_TRUE(Ui().ArrestPanelShown());
  EXPECT_FALSE(Scenes::FindNamed("MarkHint"));
  driver.Tap("ArrestButton");
  // Looks several times over two and a half seconds, because a hint that came back late would slip
  // past a single check.
  for (int look = 0; look < 5; ++look) {
    driver.Wait(0.5f);
    EXPECT_FALSE(Scenes::FindNamed("MarkHint")) << "no draw hint over the arrest, with the passport put away";
  }
  driver.Until("SuspiciousButton", 12);
  EXPECT_EQ(Page().PaintedCount(), 0);
  EXPECT_FALSE(Page().IsPainted());
  // A radius of 2 covers five cells each way, as in the stamp above; around the corner only
  // columns and rows 0 to 2 lie on the page, giving 3 by 3.
  Page().PaintOver({0, 0}, 2);
  EXPECT_EQ(Page().PaintedCount(), 9) << "a stamp in the corner keeps to the page";
}

// A player, or a bot after the monkey, may leave a passport marked and waiting for its stroke.
TEST_F(PassportTest, TheBotTakesOverAPassportMarkedByHandAndWinsTheLevel) {
  Open(3);
  driver.Tap("SuspiciousButton");
  driver.Wait(0.5f);
  // With neither panel up, the passport is waiting for its stroke, the stage the bot must
  // recognise. This first passenger is innocent, so to win the bot draws the stroke and then taps
  // LetGoButton.
  ASSERT_FALSE(Ui().SuspiciousPanelShown() || Ui().ArrestPanelShown());
  calls.Forget();
  driver.Play(Goal::Win);
  EXPECT_THAT(Reported("LevelEnd"), ElementsAre(HasSubstr("result='win'")));
}

TEST_F(PassportTest, ThePassportShowsTheRecordsLinesWithTheNationalityInThePlayersLanguage) {
  driver.Set("Language", "8");  // German
  Open(4);
  // The labels and the nationality are translated, while the name appears just as the record holds
  // it.
  EXPECT_THAT(Level().settings.passport->ShownLines(),
              ElementsAre("Name: Sven Haugen", "Nationalität: Norwegisch", "Alter: 38"));
}

// A line of no kind leaves its place on the page empty, and the lines after it keep theirs.
TEST_F(PassportTest, ALineOfNoKindIsNotShown) {
  Open(4);
  // Works on a copy and hands it to the passport directly, so the shared records stay as loaded.
  PassportLevelData data = records.levels[4].levelCharData[0];
  ASSERT_EQ(data.passPortInfo.size(), 3u);
  data.passPortInfo[1] = {};
  Level().settings.passport->SetPassportData(data);
  EXPECT_THAT(Level().settings.passport->ShownLines(), ElementsAre("Name: Sven Haugen", "Age: 38"));
  // Places are fixed by index: the second is switched off, and the age stays in the third instead
  // of moving up.
  EXPECT_FALSE(Level().settings.passport->settings.infoText[1]->GetNode().IsActive());
  EXPECT_TRUE(Level().settings.passport->settings.dataText[2]->GetNode().IsActive());
}

TEST_F(PassportTest, ArrestsAlternateTheKneeAndTheKickAcrossLevels) {
  // Starts the saved counter from a known value. Counts 0, 1 and 2 then give Arrest1, Arrest2 and
  // Arrest1, with the third arrest falling in the next level, so the order holds only if the
  // counter outlasts the level.
  driver.Set("PassportAnimationCounter", "0");
  Open(4);  // innocent, guilty, guilty
  Decide("PAA");
  driver.Until("NextButton", 10);
  driver.Home();
  driver.Tap("PlayButton");
  WaitForLevel();
  Decide("PPA");  // level 5: innocent, innocent, guilty
  driver.Until("NextButton", 10);
  std::vector<std::string> blows = calls.Names("sound", "play");
  // Other sounds play during these levels too; only the arrest cues are kept, in the order they
  // were played.
  std::erase_if(blows, [](const std::string& cue) { return !cue.starts_with("Arrest"); });
  EXPECT_THAT(blows, ElementsAre(HasSubstr("Arrest1"), HasSubstr("Arrest2"), HasSubstr("Arrest1")));
  EXPECT_EQ(Saved("PassportAnimationCounter").Int(), 3);
}

}  // namespace
}  // namespace kestrow::playtest
