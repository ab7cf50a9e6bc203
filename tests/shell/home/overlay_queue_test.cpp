/*
 * Checks the queue that lets one overlay at a time use the home screen, whether calendar, popup,
 * rank-up or tutorial. Requests go in through the Send methods, and the next one starts when the
 * active one reports its end or is closed with the back button. What was started can be read from
 * features->asked, in order, while mainpageInUse tells whether a turn is still running. Most waits
 * are a few frames, because the next overlay need not start in the same call.
 */
#include "core/events/event_names.h"
#include "core/events/quor_bus.h"
#include "engine/ui/label.h"
#include "shell/captain/captain_controller.h"
#include "shell/home/home_fixture.h"
#include "shell/tutorials/main_page_tutorials.h"

namespace kestrow {
namespace {

class OverlayQueueTest : public HomeFixture {
 protected:
  // The home screen is already open when a test body begins, so values that a test sets there
  // reach a live screen.
  OverlayQueueTest() {
    DataModel::CurrentLevel = 3;
    OpenHome();
  }

  // Plays the part of an overlay that has finished: it gives the turn back, then runs frames so
  // that the next request can start.
  void EndOverlay() {
    home.queue->OnActivePopupEnded();
    RunFrames(4);
  }
  // A tutorial can point only at a button registered for its type, so the new rail button is
  // handed to home as well as placed on the rail.
  Button& AddQuestButton() {
    RailButton& quests = AddRailButton(*home.rightRail, "Quests", {.order = RailOrder::Quests});
    home.SetTutorialButton(TutorialTypes::Quests, *quests.button);
    return *quests.button;
  }
  TutorialFocuser& Focuser() const { return *home.tutorials->focuser; }
};

TEST_F(OverlayQueueTest, ShowsOneAtATimeWithRankUpsLastAndOnlyOneOfThose) {
  home.queue->SendDailyRewardOpenRequest();
  home.queue->SendRankUpRequest();
  home.queue->SendRankUpRequest();
  // Sent last but shown second: a rank-up yields to whatever else is waiting. The second rank-up
  // is dropped with a log entry, so three overlays come from four requests.
  home.queue->SendPopupRequest(PopupType::LuckySpinner);
  RunFrames(4);
  EXPECT_THAT(features->asked, ElementsAre("calendar"));

  EndOverlay();
  PressBack();
  EXPECT_THAT(features->asked, ElementsAre("calendar", "popup", "rank up"));

  EndOverlay();
  EXPECT_EQ(features->asked.size(), 3);
  EXPECT_THAT(logged, Contains(HasSubstr("'Rankup' slotu")));
  EXPECT_FALSE(home.queue->mainpageInUse);
  EXPECT_FALSE(HomeLayoutManager::PopupIsOpen);
}

TEST_F(OverlayQueueTest, AnnouncesTheMenuWhenItRunsDryOutsideALevel) {
  for (const int context : {LevelManager::kInLevel, LevelManager::kAtHome}) {
    // Hides the menu first, so that an active roadmap afterwards can only come from the queue
    // running empty.
    QuorBus::Publish(MenuEvents::HIDE_MAINMENU);
    LevelManager::instance->game_context = context;
    home.queue->SendDailyRewardOpenRequest();
    EndOverlay();
    EXPECT_EQ(home.roadmap->Child(0).IsActive(), context == LevelManager::kAtHome);
  }
}

TEST_F(OverlayQueueTest, AnUnregisteredPopupIsSkippedInsteadOfReopeningTheLast) {
  home.queue->SendPopupRequest(PopupType::LuckySpinner, true);
  home.queue->SendPopupRequest(PopupType::BoostExp);
  home.queue->SendDailyRewardOpenRequest();
  // Closing the first popup brings up BoostExp, which has no panel. The queue logs that and goes
  // straight on to the calendar, so popup appears once in the list.
  PressBack();
  EXPECT_THAT(features->asked, ElementsAre("popup", "calendar"));
  EXPECT_THAT(logged, Contains("[PopupManager] No popup registered for BoostExp"));
}

TEST_F(OverlayQueueTest, APopupWaitsForTheHomeTabAndStaysCurrentWhenItComesTwice) {
  TapNode("LeagueTab");
  home.queue->SendPopupRequest(PopupType::LuckySpinner);
  home.queue->SendPopupRequest(PopupType::LuckySpinner);
  RunSeconds(0.5f);
  EXPECT_THAT(features->asked, IsEmpty());

  TapNode("HomeTab");
  // Closes the first of two equal popups, whereupon the second opens. The end of the first must
  // not clear the open state that now belongs to the second.
  PressBack();
  RunFrames(4);
  EXPECT_THAT(features->asked, ElementsAre("popup", "popup"));
  EXPECT_TRUE(home.popups->IsPopupShowing());
  EXPECT_TRUE(HomeLayoutManager::PopupIsOpen);
}

TEST_F(OverlayQueueTest, CloseAllDropsWhatWaitsAndALaterRequestStartsAfresh) {
  LevelManager::instance->game_context = LevelManager::kLevelWon;
  home.queue->SendPopupRequest(PopupType::None);
  home.queue->SendRankUpRequest();
  home.queue->CloseAll();
  LevelManager::instance->game_context = LevelManager::kAtHome;
  home.queue->SendDailyRewardOpenRequest();
  // Ends the calendar's turn. A rank-up that had survived CloseAll would start now and appear as a
  // second entry.
  EndOverlay();
  EXPECT_THAT(features->asked, ElementsAre("calendar"));
}

TEST_F(OverlayQueueTest, ATutorialWaitsForTheButtonsThenLetsOnlyItsOwnBeTapped) {
  int opened = 0;
  AddQuestButton().clicked.Add([&] { ++opened; });
  home.mainPage->EnableSceneButtons(false);
  home.queue->SendTutorialRequest(TutorialTypes::Quests);
  home.queue->SendTutorialRequest(TutorialTypes::Race);  // Nobody has given it a button.
  home.queue->SendDailyRewardOpenRequest();
  TapNode("SettingsButton");
  EXPECT_FALSE(Focuser().IsActive());

  home.mainPage->EnableSceneButtons(true);
  // The tutorial starts only after the buttons are back, and from then on a tap on the settings
  // button must have no effect.
  RunSeconds(1);
  TapNode("SettingsButton");
  EXPECT_FALSE(home.mainPage->settingsPanel->IsActive());
  EXPECT_TRUE(CaptainController::IsSpeaking());

  TapNode("Quests");
  RunSeconds(0.5f);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(Focuser().IsActive());
  EXPECT_FALSE(CaptainController::IsSpeaking());
  // The Race request has no button to point at and is passed over, so the calendar follows the
  // quest tutorial directly.
  EXPECT_THAT(features->asked, ElementsAre("calendar"));

  TapNode("Quests");
  EXPECT_TRUE(home.queue->mainpageInUse) << "a second tap must not end the calendar's turn";
}

TEST_F(OverlayQueueTest, ADeferredTutorialLeavesTheQueueToItsButtonsOwner) {
  // Called from within the tap, this separates two things that otherwise happen together: the
  // focus closes, but the turn stays taken until the button's owner gives it back.
  AddQuestButton().clicked.Add([this] { Focuser().DeferQueueAdvance(); });
  home.queue->SendTutorialRequest(TutorialTypes::Quests);
  RunSeconds(1);
  TapNode("Quests");
  EXPECT_FALSE(Focuser().IsActive());
  EXPECT_TRUE(home.queue->mainpageInUse);
}

TEST_F(OverlayQueueTest, TheCrimeBoardsStepIsRememberedAndInfoStandsBesideTheHole) {
  Button& button = AddQuestButton();
  RunSeconds(0.5f);
  home.SetTutorialButton(TutorialTypes::CrimeBoard, button);
  // The position has to be set before the step is shown, as the text is placed from it. LeftTop
  // means 25 units to the left of the hole and 25 above it.
  home.tutorials->Step(TutorialTypes::CrimeBoard).focus.infoPosition = TutorialFocuser::InfoPosition::LeftTop;
  home.tutorials->ShowTutorial(TutorialTypes::CrimeBoard);
  // Already saved when the step is shown, without waiting for the tap.
  EXPECT_TRUE(DataModel::IsCaptainShowedCrimeboard);
  const Rect hole = RectOf(button).ScreenRect(), info = Focuser().infoTxt->GetRect().ScreenRect();
  EXPECT_NEAR(hole.min.x - info.max.x, 25, 0.01f);
  EXPECT_NEAR(info.min.y - hole.max.y, 25, 0.01f);
}

}  // namespace
}  // namespace kestrow
