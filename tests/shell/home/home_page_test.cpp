/*
 * Drives the assembled home screen from outside: a test fills DataModel, calls OpenHome, acts
 * through taps, the back button or direct calls on the page, and then reads nodes, saved data and
 * recorded device calls. Values meant to be seen at opening are set before OpenHome, while later
 * changes need a refresh such as OnShow. Flights and slides progress as the test runs frames or
 * seconds, so the waits are part of what is checked. The name check for close buttons stands apart
 * and needs no screen.
 */
#include "core/localization/localizator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"
#include "shell/home/back_button_handler.h"
#include "shell/home/home_fixture.h"
#include "shell/home/ufo_item.h"

namespace kestrow {
namespace {

using HomePageTest = HomeFixture;

// Gives the indexes of the active models in ascending order. Comparing the whole list with one
// number checks both that the chosen model is shown and that no other is shown beside it.
std::vector<int> Shown(const std::vector<Handle<Node>>& models) {
  std::vector<int> shown;
  for (int i = 0; i < std::ssize(models); ++i) {
    if (models[i]->IsActive()) shown.push_back(i);
  }
  return shown;
}

TEST_F(HomePageTest, ShowsWhatIsSaved) {
  DataModel::SelectedCharacter = 16;
  DataModel::SelectedDog = 9;
  DataModel::SelectedCar = 11;
  DataModel::GoldCount = 12345;
  // Five thousand million does not fit in 32 bits, so a narrowing anywhere between the saved value
  // and the label would change the text.
  DataModel::XP = 5'000'000'000;
  DataModel::OwnedSkipItCount = 4;
  // Unlimited use takes precedence over the count of 4 set above: the ticket label shows the
  // infinity sign, not the number.
  DataModel::IsPurchasedUnlimitedSkipIt = true;
  // Levels are saved from zero and shown from one, so 29 reads as LEVEL 30 on the play button.
  DataModel::CurrentLevel = 29;
  OpenHome();
  MainPageManager& page = *home.mainPage;
  EXPECT_THAT(Shown(page.cops), ElementsAre(16));
  EXPECT_THAT(Shown(page.dogs), ElementsAre(9));
  EXPECT_THAT(Shown(page.cars), ElementsAre(11));
  EXPECT_EQ(page.goldTxt->Text(), "12345");
  EXPECT_EQ(page.xpTxt->Text(), "5000000000");
  EXPECT_EQ(page.ticketTxt->Text(), "∞");
  EXPECT_EQ(page.playButtonLvlTxt->Text(), "LEVEL 30");
  EXPECT_THAT(Localizator::MissingIds(), IsEmpty());
}

TEST_F(HomePageTest, TheBottomBarMakesRoomForTheBanner) {
  OpenHome();
  // Each call makes the page work out the height again, so a change of device or purchase made
  // just before it is seen in the result.
  const auto barHeight = [this] {
    home.mainPage->OnSetBottomButtonSize();
    return home.mainPage->bottomButtonRectTra->Size().y;
  };
  EXPECT_FLOAT_EQ(barHeight(), 284.27f);
  platform->local->Configure("device", Record::Parse(R"({"width_dp": 600})", "test"));
  EXPECT_FLOAT_EQ(barHeight(), 360);
  RunFrames();
  // Screen y grows upwards: the lower edge of the play button has to lie above the upper edge of
  // the tab selector, even with the taller bar.
  EXPECT_GT(RectOf(Named("PlayButton")).ScreenRect().min.y, home.layout->bottomSelecter->ScreenRect().max.y);
  // The device is still 600 wide here, so the drop from 360 to 157.4905 comes from the purchase
  // alone.
  DataModel::IAPRemoveAds = true;
  EXPECT_FLOAT_EQ(barHeight(), 157.4905f);
}

TEST_F(HomePageTest, RewardsFlyInAndTheXpBringsTheButtonsAndTheRank) {
  OpenHome();
  MainPageManager& page = *home.mainPage;
  // Without diamonds the XP flyer is already under way after 0.4 seconds; with 2 diamonds their
  // flyer is running at that moment and the XP has to wait.
  for (const int diamonds : {0, 2}) {
    // Taken before the gold is raised. In the second pass it is the total that the first pass
    // ended on, because the label has caught up by then.
    const std::string goldBefore = page.goldTxt->Text();
    DataModel::GoldCount += 50;
    page.diamondUFO->rewardAmount = diamonds;
    page.sendRewards = true;
    // The buttons are hidden first, so that finding PlayButton again later proves that the rewards
    // brought it back.
    page.EnableSceneButtons(false);
    page.OnShow();
    RunSeconds(0.4f);
    EXPECT_EQ(page.goldUFO->rewardTxt->Text(), "+0");
    EXPECT_EQ(page.diamondUFO->IsRunning(), diamonds > 0);
    EXPECT_EQ(page.xpUFO->IsRunning(), diamonds == 0);
    // The saved total has already risen by 50, but the label keeps the old amount while the
    // rewards are in flight.
    EXPECT_EQ(page.goldTxt->Text(), goldBefore);
    EXPECT_FALSE(Scenes::FindNamed("PlayButton"));

    RunSeconds(2);
    EXPECT_EQ(page.goldTxt->Text(), std::to_string(DataModel::GoldCount));
    EXPECT_EQ(page.avatarBadgeTxt->Text(), "4");
    EXPECT_TRUE(Scenes::FindNamed("PlayButton"));
    EXPECT_FALSE(page.xpUFO->IsRunning());
    // The gold icon must be back at its natural size, or repeated rewards would leave it scaled.
    EXPECT_THAT(home.gold.icon->GetNode().LocalScale(), IsNear(Vec3(1)));
  }
  // One request for gifts in each of the two passes; a third entry would mean that a single show
  // had asked twice.
  EXPECT_THAT(features->asked, ElementsAre("gifts", "gifts"));
}

TEST_F(HomePageTest, RankGiftsHoldTheButtonsUntilTheirLastFlyerLands) {
  OpenHome();
  MainPageManager& page = *home.mainPage;
  // With a single bar the buttons are back within 1.2 seconds. Otherwise they are still held at
  // that point and return by 2.8 seconds, the sum of both waits.
  for (const bool single : {true, false}) {
    page.singleBar = single;
    page.EnableSceneButtons(false);
    // Activating the node is what starts the flight; there is no separate call to begin it.
    page.goldBarUFO->GetNode().SetActive(true);
    RunSeconds(1.2f);
    EXPECT_EQ(page.HomeButtonsActive(), single);
    RunSeconds(1.6f);
    EXPECT_TRUE(page.HomeButtonsActive());
  }
}

TEST_F(HomePageTest, AFlyerShownAgainIsNotHiddenByItsOldPulse) {
  OpenHome();
  UFOItem& flyer = *home.mainPage->goldUFO;
  int arrivals = 0;
  flyer.onEndAction.Add([&] { ++arrivals; });
  flyer.GetNode().SetActive(true);
  // Here speed serves as a duration in seconds: the flyer has landed by the end of it, and 0.35
  // seconds later its closing pulse is still going on.
  RunSeconds(flyer.speed + 0.35f);
  // Switching off and on with no frame between restarts the flight while the old pulse is
  // unfinished. If that pulse lived on, it would hide the flyer during the second flight, and the
  // last check would fail.
  flyer.GetNode().SetActive(false).SetActive(true);
  RunSeconds(flyer.speed + 0.35f);
  EXPECT_EQ(arrivals, 2);
  EXPECT_TRUE(flyer.IsRunning());
}

TEST_F(HomePageTest, ARailKeepsItsOrderAndFitsWhateverItIsGiven) {
  OpenHome();
  for (int i = 0; i < 9; ++i) {
    // Since 4 and 9 share no factor, this visits each order once, but shuffled: 0, 4, 8, 3, 7, 2,
    // 6, 1, 5. The name equals the order, so the buttons can be looked up in sorted order below.
    AddRailButton(*home.leftRail, std::to_string(i * 4 % 9), {.order = static_cast<RailOrder>(i * 4 % 9)});
  }
  RunSeconds(0.5f);
  // Starts at the top of the rail and then moves to the lower edge of each button. Every button
  // must lie wholly under the one before, and the final value shows whether the ninth still fits
  // in the rail. The 0.1 allows for rounding.
  float ceiling = RectOf(*home.leftRail).ScreenRect().max.y + 0.1f;
  for (int i = 0; i < 9; ++i) {
    const Rect button = RectOf(home.leftRail->GetNode().Named(std::to_string(i))).ScreenRect();
    EXPECT_LE(button.max.y, ceiling) << i;
    ceiling = button.min.y;
  }
  EXPECT_GE(ceiling, RectOf(*home.leftRail).ScreenRect().min.y - 0.1f);
}

TEST_F(HomePageTest, TabsSwitchPagesOnceAndTheSelectorLiesUnderItsButton) {
  DataModel::CurrentLevel = 1;
  OpenHome();
  std::string heard;
  for (int i = 0; i < 3; ++i) {
    home.Tab(i).onPageShowing.Add([&heard, i] { heard += fmt::format("+{}", i); });
    home.Tab(i).onPageUnShowing.Add([&heard, i] { heard += fmt::format("-{}", i); });
  }
  // Home is tab 1 and already open, so the first tap must announce nothing; that is why the record
  // begins with -1 from the second tap.
  for (const auto& [name, tab] : {std::pair("HomeTab", 1), {"InventoryTab", 2}, {"LeagueTab", 0}}) {
    TapNode(name);
    EXPECT_EQ(home.layout->station->IsActive(), tab == 2);
    EXPECT_EQ(home.showcase.scenery->IsActive(), tab != 2);
    EXPECT_EQ(home.roadmap->Child(0).IsActive(), tab == 1);
    EXPECT_EQ(home.leaguePage->IsActive(), tab == 0);
    const Rect selector = home.layout->bottomSelecter->ScreenRect(),
               button = RectOf(Named(name)).ScreenRect();
    EXPECT_NEAR(selector.min.x, button.min.x, 0.1f);
    EXPECT_NEAR(selector.max.x, button.max.x, 0.1f);
  }
  EXPECT_EQ(heard, "-1+2-2+0");

  // The league page is open at this point, yet the return adds just +1 and no -0. Two frames are
  // run so that a repeated announcement would show up.
  home.layout->OnShow();
  RunFrames(2);
  EXPECT_EQ(heard, "-1+2-2+0+1") << "a return to the home screen shows the home tab, once";
}

TEST_F(HomePageTest, ASwitchThatStartsOffLooksOff) {
  DataModel::IsSoundOpen = false;
  OpenHome();
  TapNode("SettingsButton");
  RunSeconds(0.5f);
  // Looks the toggle up by name at each call and reads how far its track is filled. The vibration
  // switch, which is on, serves as the reference for both the track and the knob.
  const auto lit = [&](const char* toggle) { return Named(toggle).Named("On").Require<Shape>().fillAmount; };
  EXPECT_EQ(lit("SoundToggle"), 0) << "its track grey, as its knob is on the off side";
  EXPECT_EQ(lit("VibrationToggle"), 1);
  EXPECT_LT(Named("SoundToggle").Named("Knob").LocalPosition().x,
            Named("VibrationToggle").Named("Knob").LocalPosition().x);
}

TEST_F(HomePageTest, SettingsAreSavedAtOnceAndShownAgain) {
  OpenHome();
  TapNode("SettingsButton");
  EXPECT_TRUE(HomeLayoutManager::PopupIsOpen);
  TapNode("SoundToggle");
  TapNode("ConsentButton");
  PressBack();
  EXPECT_FALSE(HomeLayoutManager::PopupIsOpen);
  EXPECT_TRUE(DataModel::IsUserRemoveAdConsent);

  // Opening the panel a second time checks that the switches are drawn from the saved values, and
  // that the consent button stays away once consent is given.
  TapNode("SettingsButton");
  EXPECT_FALSE(DataModel::IsSoundOpen);
  EXPECT_TRUE(DataModel::IsVibrationOpen);
  EXPECT_LT(Named("SoundToggle").Named("Knob").LocalPosition().x,
            Named("VibrationToggle").Named("Knob").LocalPosition().x);
  EXPECT_FALSE(Scenes::FindNamed("ConsentButton"));

  TapNode("LanguageDropdown");
  TapNode("Option2");
  // The option's number is saved as the language, counted from zero.
  EXPECT_EQ(DataModel::Language, 2);
}

TEST_F(HomePageTest, OnlyWebLinksAreOpened) {
  DataModel::RemoteTermOfUse = "file:///etc/passwd";
  OpenHome();
  TapNode("SettingsButton");
  for (const char* button : {"SupportButton", "PrivacyButton", "TermsButton"}) TapNode(button);
  home.mainPage->OnCrossPromoBtnClick();
  const Device& device = platform->device;
  // Four things are pressed but two links are recorded, support and then privacy. The terms
  // address has a file scheme and must not reach the device, and the promotion opens nothing here
  // either.
  EXPECT_THAT(calls.Names("device", "open_link"),
              ElementsAre(testing::EndsWith("userId=" + device.Id() + " _ version:" + device.AppVersion()),
                          DataModel::RemotePrivacyPolicy.Value()));
}

TEST_F(HomePageTest, AButtonWithoutALinkIsHidden) {
  DataModel::InstagramLink = "";
  DataModel::RemotePrivacyPolicy = "";
  OpenHome();
  TapNode("SettingsButton");
  for (const char* linked : {"DiscordButton", "TiktokButton", "TermsButton", "SupportButton"})
    EXPECT_TRUE(Scenes::FindNamed(linked)) << linked;
  for (const char* unlinked : {"InstagramButton", "PrivacyButton"})
    EXPECT_FALSE(Scenes::FindNamed(unlinked)) << unlinked;

  // Shows the page again after each change, since that is when the promotion button is decided.
  // With the same link it is hidden at saved level 29 and shown at 30.
  const auto showsPromotion = [this](int level, const char* link) {
    DataModel::CurrentLevel = level;
    home.mainPage->crossPromoLink = link;
    home.mainPage->OnShow();
    return home.mainPage->crossPromoButton->IsActive();
  };
  EXPECT_FALSE(showsPromotion(29, "https://f.example"));
  EXPECT_TRUE(showsPromotion(30, "https://f.example"));
  EXPECT_FALSE(showsPromotion(30, ""));
}

TEST(BackButton, KnowsCloseButtonsByName) {
  // A known name may carry a copy suffix: one space, then parentheses that may hold a number.
  for (const char* name : {"Close", "NoThanksButton", "CloseButton (2)", "CloseBtn ()"}) {
    EXPECT_TRUE(AndroidBackButtonHandler::IsCloseName(name)) << name;
  }
  // The match is exact and case-sensitive: a plural, a suffix without its space or an unclosed
  // parenthesis is enough to reject a name.
  for (const char* name : {"CloseButtons", "Close()", "close", "Close (2", ""}) {
    EXPECT_FALSE(AndroidBackButtonHandler::IsCloseName(name)) << name;
  }
}

TEST_F(HomePageTest, BackClosesFromTheTopDownAndAtLastLeaves) {
  OpenHome();
  TapNode("LeagueTab");
  std::string closed;
  // The button records its mark and hides its own canvas, so the next press finds the canvas
  // below. The canvas is returned so that a caller can add to it.
  const auto addCloseButton = [&](char mark, int order, Vec2 at = {}) -> Node& {
    Node& canvas = AddCanvas(root, "Canvas", order);
    AddElement<Button>(canvas, "CloseButton", {.at = at, .size = {99, 99}})
        .clicked.Add([&closed, &canvas, mark] {
          closed += mark;
          canvas.SetActive(false);
        });
    return canvas;
  };
  addCloseButton('b', 5);
  addCloseButton('a', 10);
  // At order 20 this canvas and the next lie above the others and would be closed first if they
  // counted. One is almost transparent and the other's button is far off the screen, so neither
  // mark may appear.
  addCloseButton('x', 20).Add<Group>().alpha = 0.04f;
  addCloseButton('y', 20, {2000, 0});
  home.queue->SendPopupRequest(PopupType::LuckySpinner, true);

  // Five presses in all: the popup, canvas a at order 10, canvas b at order 5, the step from the
  // league tab to home, and finally the move to the background.
  PressBack();
  EXPECT_FALSE(home.popups->IsPopupShowing());
  EXPECT_EQ(closed, "");
  for (int i = 0; i < 3; ++i) PressBack();
  EXPECT_EQ(closed, "ab");
  EXPECT_EQ(home.layout->SelectedButtonIndex(), 1);
  EXPECT_THAT(calls.Lines("device", "move_to_background"), IsEmpty());
  PressBack();
  EXPECT_EQ(calls.Lines("device", "move_to_background").size(), 1);
}

}  // namespace
}  // namespace kestrow
