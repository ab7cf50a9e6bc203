/*
 * Plays the league through taps and panels: a win lifts the player's place, and reaching the top,
 * or a good enough place once time is up, pays gold and moves the player on a tier. The fixture's
 * helpers open the success panel or the league page, and the same checks then read either view.
 * LigSiram, WhichLig and LigLastEnter2 are values the tests share with the game and write
 * directly, so a view has to be opened or initialised again before it shows them. The last test
 * uses separate program runs over one save folder instead.
 */
#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "core/util/quor_date_utils.h"
#include "engine/ui/label.h"
#include "liveops/league/lead_item.h"
#include "liveops/league/lead_manager.h"
#include "liveops/league/lead_setter.h"
#include "platform/platform.h"
#include "play/shell_fixture.h"
#include "shell/end_panels/success_panel_manager.h"
#include "shell/home/widgets/rank_road_map.h"

namespace kestrow::playtest {
namespace {

using namespace league;
using namespace DataModel;
using testing::Ge;
using testing::Le;

constexpr char kFile[] = "LeadData.txt";

class LeagueTest : public ShellFixture {
 protected:
  /// Nothing else pays gold or stands in Play's way.
  LeagueTest() {
    Remotes(R"({"race_showlevel": 999, "rateme_show_level": 999})");
    StartAtHome();
  }

  static LeadManager& Manager() { return *Scenes::Find<LeadManager>(); }
  static LeadSetter& Page() { return *Manager().leadSetter; }
  static LeadSetter& Panel() { return *Hub().successPanel->GetNode().Find<LeadSetter>(Among::All); }
  // The search starts at the view's parent, so a label standing beside the view is found too.
  static const std::string& TextOf(LeadSetter& view, std::string_view label) {
    return view.GetNode().Parent()->Named(label).Require<Label>().Text();
  }

  /// Leaves the success panel open, with the climb played out.
  void Win(float percentage = 1) {
    EnterLevel();
    // Forgetting the calls here, after the level is entered, leaves the events of the panel alone
    // to be checked.
    calls.Forget();
    // The percentage is the share of a full rise: 1 lifts by 90 to 109 places, 0.5 by half as
    // many, 0 not at all.
    Hub().ShowSuccessPanel(percentage, 0);
    driver.Until("NextButton", 10);
    driver.Wait(1.2f);
  }
  void OpenTab(const std::string& tab) {
    driver.Tap(tab);
    driver.Wait(0.2f);
  }

  /// The rows are evenly spaced and numbered in a run, with the player once among them, in sight and in
  /// place.
  static void ExpectSound(LeadSetter& view) {
    const LeadItem& you = *view.youLeadItem;
    // LigSiram counts from 0 and the line shows it from 1, so 494 reads as 495.
    EXPECT_EQ(you.lineNumTxt->Text(), std::to_string(LigSiram + 1));
    EXPECT_TRUE(RectOf(view).ScreenRect().Contains(RectOf(you).ScreenRect().Center()));
    for (const Handle<LeadItem>& row : view.leadPool) {
      const float rowsAbove = (RectOf(*row).AnchoredPosition() - RectOf(you).AnchoredPosition()).y / 120;
      EXPECT_NEAR(rowsAbove, you.LineNum() - row->LineNum(), 0.01f);
      EXPECT_GE(row->LineNum(), 1);
      // The pooled row that shares the player's number is hidden, since the player's own item
      // stands in that place.
      EXPECT_EQ(row->GetNode().IsActive(), row->LineNum() != you.LineNum());
      EXPECT_FALSE(row->GetNode().IsActive() && row->nickTxt->Text() == you.nickTxt->Text())
          << row->LineNum();
    }
  }
};

TEST_F(LeagueTest, WinsLiftThePlayerUntilTheTopPaysOnce) {
  EXPECT_EQ(LigSiram, 494);
  Win(0);
  EXPECT_EQ(LigSiram, 494);
  driver.Home();
  Win();
  EXPECT_THAT(494 - LigSiram, AllOf(Ge(90), Le(109)));
  ExpectSound(Panel());
  driver.Home();

  // From 80 even the smallest full rise, 90 places, passes the top.
  LigSiram = 80;
  const int gold = GoldCount;
  EnterLevel();
  calls.Forget();
  Hub().ShowSuccessPanel(1, 0);
  // The tier changes before the climb has been shown, so this moment serves as the start for the
  // timed checks on the prize that follow.
  ASSERT_TRUE(driver.WaitFor([] { return WhichLig == 1; }, 5));
  driver.Wait(1.7f);
  EXPECT_EQ(Scenes::FindNamed("LeagueReward")->Find<Label>(), nullptr) << "the climb is seen to its end";
  EXPECT_FALSE(CanTouch("NextButton"));
  driver.Wait(2);
  EXPECT_NE(Scenes::FindNamed("LeagueReward")->Find<Label>(), nullptr);
  EXPECT_FALSE(CanTouch("NextButton")) << "the prize lies over the panel";
  driver.Until("NextButton", 0.4f);
  EXPECT_EQ(GoldCount, gold + 300);
  EXPECT_THAT(Reported("ResourceChange"), ElementsAre(AllOf(HasSubstr("'leaderboard'"), HasSubstr("=300"))));
  EXPECT_EQ(TextOf(Panel(), "LeagueTitle"), "BRONZE\nLEAGUE");
  ExpectSound(Panel());
  driver.Home();

  // Without a visit to the league's page in between.
  const std::string oldTable = *Platform::Current().files.Read(kFile);
  Win(0.5f);
  EXPECT_EQ(WhichLig, 1);
  // The second tier starts at 794, and half of a rise of 90 to 109 places is 45 to 54.
  EXPECT_THAT(794 - LigSiram, AllOf(Ge(45), Le(54)));
  EXPECT_EQ(TextOf(Panel(), "LeagueTitle"), "SILVER\nLEAGUE");
  EXPECT_NE(Platform::Current().files.Read(kFile), oldTable);
}

TEST_F(LeagueTest, ThePrizeIsSavedWholeWhereverAKillFalls) {
  LigSiram = 80;
  EnterLevel();
  // Gold and tier have to reach the save together: gold alone would let the prize be paid again,
  // and the tier alone would lose it.
  ExpectWholeAtEveryKill({"GoldCount", "WhichLig"}, [&] {
    Hub().ShowSuccessPanel(1, 0);
    ASSERT_TRUE(driver.WaitFor([] { return WhichLig == 1; }, 5));
  });
  EXPECT_EQ(GoldCount, 300);
}

TEST_F(LeagueTest, OnceTimeIsUpPlaceOneHundredIsEnough) {
  LigSiram = 101;
  // After 25 hours this league's time is up. A LigSiram of 101 then misses the prize and 100 earns
  // it, which pins the border to a single place.
  driver.AdvanceClock(25 * kHour);
  Win(0);
  EXPECT_TRUE(Panel().completedObj->IsActive());
  EXPECT_EQ(WhichLig, 0);
  driver.Home();

  LigSiram = 100;
  OpenTab("LeagueTab");
  EXPECT_EQ(WhichLig, 0) << "the page never pays";
  OpenTab("HomeTab");
  Win(0);
  EXPECT_EQ(WhichLig, 1);
  driver.Home();

  Win(0);
  EXPECT_FALSE(Panel().completedObj->IsActive());
  EXPECT_THAT(TextOf(Panel(), "Amount"), testing::StartsWith("23:59:"));
}

TEST_F(LeagueTest, TimeRunningOutOnThePanelPaysAndTheLastTierRepeats) {
  WhichLig = 5;
  LigSiram = 60;
  // Puts the start 72 hours back less ten seconds, so the time runs out during the wait of 12
  // while the panel is open.
  LigLastEnter2 = QuorDateUtils::Now().AddSeconds(10 - 72 * kHour);
  Win(0);
  // Read after the win and before the wait, so the 2500 can come from nothing but the time running
  // out.
  const int gold = GoldCount;
  ASSERT_TRUE(IsLigCreated);
  driver.Wait(12);
  EXPECT_EQ(GoldCount, gold + 2500);
  driver.Home();

  OpenTab("LeagueTab");
  EXPECT_EQ(WhichLig, 5);
  EXPECT_EQ(LigSiram, 1994);
  EXPECT_EQ(Manager().KalanHours(), 72);
}

TEST_F(LeagueTest, NoPlaceLeavesAGapOrShowsThePlayerTwice) {
  for (const int place : {0, 2, 4, 10, 11, 20, 21, 7}) {
    SCOPED_TRACE(place);
    LigSiram = place;
    OpenTab("LeagueTab");
    ExpectSound(Page());
    OpenTab("HomeTab");
  }
  // Opens the panel once without a climb; the loop below then starts each climb through Init.
  Win(0);
  // Every draw makes this share of a full rise three places.
  for (const int from : {4, 7, 8, 10, 15, 20, 23, 300}) {
    SCOPED_TRACE(from);
    LigSiram = from;
    // The smallest rise gives 90 * 0.03 = 2.7 places and the largest 109 * 0.03 = 3.27, and both
    // come to three.
    Panel().Init(false, 0.03f);
    driver.Wait(1.6f);
    EXPECT_EQ(LigSiram, from - 3);
    ExpectSound(Panel());
  }
}

TEST_F(LeagueTest, TheLinesReadInOrderAllThroughTheClimb) {
  Win(0);
  LigSiram = 300;
  Panel().Init(false, 0.5f);
  const LeadItem& you = *Panel().youLeadItem;
  // The distance between two neighbouring rows is measured on the screen, because the positions
  // compared below are screen positions too.
  const float pitch = RectOf(*Panel().leadPool[0]).ScreenRect().Center().y -
                      RectOf(*Panel().leadPool[1]).ScreenRect().Center().y;
  for (const float at : {0.6f, 0.9f, 1.2f, 1.5f}) {
    // The first wait is 0.6 and the later ones 0.3, so the total matches the time named in the
    // loop.
    driver.Wait(at > 0.6f ? 0.3f : 0.6f);
    SCOPED_TRACE(at);
    EXPECT_LT(you.LineNum(), 301);
    for (const Handle<LeadItem>& row : Panel().leadPool) {
      const float rowsAbove =
          (RectOf(*row).ScreenRect().Center().y - RectOf(you).ScreenRect().Center().y) / pitch;
      // In mid-climb the player lies between two lines while the number is whole, so up to half a
      // row of difference is right.
      EXPECT_NEAR(rowsAbove, you.LineNum() - row->LineNum(), 0.51f);
    }
  }
}

TEST_F(LeagueTest, ThePageFollowsTheTierAndTheProfile) {
  WhichLig = 2;
  OpenTab("LeagueTab");
  EXPECT_EQ(TextOf(Page(), "LeagueTitle"), "GOLD\nLEAGUE");
  EXPECT_TRUE(Scenes::Find<RankRoadMap>()->shines[2]->IsActive());

  driver.Tap("AvatarButton");
  driver.Wait(0.4f);
  const Sprite before = Page().youLeadItem->avatarImg->sprite;
  driver.Tap("Avatar3");
  driver.Tap("NicknameInput");
  // Four characters must be counted below: read as markup, the tag would not show as the four that
  // were typed.
  driver.Type("<br>");
  driver.Tap("Profile/CloseButton");
  EXPECT_NE(Page().youLeadItem->avatarImg->sprite.texture, before.texture);
  EXPECT_EQ(Page().youLeadItem->nickTxt->CharacterCount(), 4) << "no markup";
}

TEST_F(LeagueTest, TheTitleFollowsTheLanguageAndKeepsItsFirstWordOnTop) {
  OpenTab("LeagueTab");
  DataModel::Language = static_cast<int>(QuorLanguages::Hebrew);
  // The localizator has to hold the new language before the event goes out, or the open page would
  // fetch its title in the old one.
  Localizator::InitializeLocalizator();
  QuorBus::Publish(kReLocalizeEvent);
  EXPECT_THAT(TextOf(Page(), "LeagueTitle"), testing::StartsWith("תגיל\n")) << "'league', in visual order";
}

TEST(LeagueRestart, KeepsTheTableAndMendsABrokenFileWithoutLosingProgress) {
  const TemporaryFolder saves;
  const DataFolder files(saves.Path());
  const auto run = [&](const std::string& before) {
    const ProgramRun run = RunPlaytest(saves.Path(), before + R"(
set CurrentLevel 3
set CharacterSelectionEnded true
home
tap LeagueTab
get LigSiram
get LigLastEnter2
)");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    // Joins the last two replies, the place and the entry time. The time is dumped as a quoted
    // string, so place 7 makes the result begin with 7 and a quote.
    return run.replies.end()[-2]["value"].Dump() + run.replies.back()["value"].Dump();
  };
  run("clock 2026-03-01T12:00:00Z");
  const std::string table = files.Read(kFile).value();
  ASSERT_EQ(ReadScores(table).size(), kRowCount);

  const std::string progress = run("clock 2026-03-01T15:00:00Z\nset LigSiram 7");
  EXPECT_THAT(progress, testing::StartsWith("7\""));
  EXPECT_EQ(files.Read(kFile), table);

  files.Replace(kFile, "0#0#\xff\xfe#99#5#,\x01#junk");
  // The comparison includes the entry time, so mending the table must neither move the player nor
  // start the league's time again.
  EXPECT_EQ(run("clock 2026-03-01T18:00:00Z"), progress);
  EXPECT_EQ(ReadScores(files.Read(kFile).value()).size(), kRowCount);

  std::filesystem::remove(files.PathOf(kFile));
  std::filesystem::create_directory(files.PathOf(kFile));
  EXPECT_EQ(run("clock 2026-03-01T19:00:00Z"), progress) << "it can be neither read nor written";
}

}  // namespace
}  // namespace kestrow::playtest
