/*
 * Drives the home page's avatar and frame panel by taps and typing, then checks the saved values,
 * the pictures and gold shown at home and the analytics events. `OpenWith` sets the gold, starts
 * at home, opens the panel and clears the recorded calls, so its tests see only what they cause
 * from there on. The restart test uses no fixture: it runs the program twice on one save folder
 * and reads the second run's replies.
 */
#include "art/profile/avatars.h"
#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/label.h"
#include "play/shell_fixture.h"
#include "progression/profile/avatar_list_item.h"
#include "progression/profile/avatar_manager.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/main_page_manager.h"
#include "shell/toasts/in_game_noti_manager.h"

namespace kestrow::playtest {
namespace {

using namespace DataModel;

class Profile : public ShellFixture {
 protected:
  static MainPageManager& Home() { return *Hub().mainPageManager; }
  static AvatarManager& Panel() { return Home().avatarPanel->Require<AvatarManager>(); }

  void OpenWith(int gold) {
    GoldCount = gold;
    StartAtHome();
    Press("AvatarButton");
    calls.Forget();
  }
  void Press(const std::string& button) {
    driver.Tap(button);
    driver.Wait(0.4f);
  }
  void ScrollToTheEnd() {
    driver.Down({540, 600});
    driver.Move({540, 1300}, 0.2f);
    driver.Up();
    driver.Wait(1);
  }
  bool Toasts(int text) {
    const auto shown = [&] {
      return std::ranges::count(ReadScreen(), Localizator::Localize(text), &ScreenItem::text) > 0;
    };
    return driver.WaitFor(shown, 3);
  }
};

TEST_F(Profile, AFreeAvatarAndFrameAreWornAtOnce) {
  OpenWith(0);
  EXPECT_TRUE(HomeLayoutManager::PopupIsOpen);
  Press("Avatar7");
  Press("FramesTab");
  Press("Frame2");
  // An event carries the whole look, not just the change: the first still has frame 0, the second
  // keeps avatar 7.
  EXPECT_THAT(Reported("AvatarChange"), ElementsAre(HasSubstr("avatar_name=7, frame_name=0"),
                                                    HasSubstr("avatar_name=7, frame_name=2")));
  EXPECT_THAT(calls.Lines("analytics"),
              AllOf(Contains(HasSubstr("player_avatar")), Contains(HasSubstr("player_frame"))));
  EXPECT_EQ(Home().avatarImg->sprite.texture, AvatarPicture(7).texture);
  EXPECT_EQ(Home().frameImg->sprite.texture, AvatarFramePicture(2).texture);

  driver.Press(Key::Back);
  EXPECT_FALSE(Panel().IsRunning());
  EXPECT_FALSE(HomeLayoutManager::PopupIsOpen);

  // Both handlers are called directly with no frame run in between, so the pick reaches the panel
  // in the very frame it opens.
  Home().OnAvatarButtonClick();
  Panel().OnAvatarButtonItemClick(1);
  EXPECT_EQ(AvatarIndex, 7) << "touches in the opening frame are ignored";
}

TEST_F(Profile, APlayerOneCoinShortIsRefusedUntilAnAdHasPaid) {
  // The avatar costs 500. The finished ad adds 250, so 499 becomes 749 and the purchase leaves
  // 249.
  OpenWith(499);
  ScrollToTheEnd();
  Press("Avatar31");
  Press("UnlockButton");
  EXPECT_TRUE(Toasts(kTextNoGold));
  EXPECT_EQ(AvatarIndex, 0);

  driver.Service("ads", R"({"auto": "skip"})");
  Press("GetGoldButton");
  Press("WatchButton");
  EXPECT_TRUE(Toasts(kTextAdFailed));
  EXPECT_THAT(Reported("ResourceChange"), IsEmpty());

  driver.Service("ads", R"({"auto": "finish"})");
  driver.Wait(3);
  Press("GetGoldButton");
  Press("WatchButton");
  EXPECT_EQ(Home().goldTxt->Text(), "749");
  // The point is taken once, so the second tap lands on the same spot whatever the first did to
  // the button, and must not charge again.
  const Vec2 unlock = AimAt("UnlockButton").point;
  driver.Tap(unlock);
  driver.Tap(unlock);
  EXPECT_EQ(GoldCount, 249);
  EXPECT_EQ(Home().goldTxt->Text(), "249");
  EXPECT_EQ(Home().avatarImg->sprite.texture, AvatarPicture(31).texture);
  EXPECT_FALSE(Panel().avatarPage.items[31]->locked->IsActive());
  EXPECT_TRUE(Panel().avatarPage.items[32]->locked->IsActive());
  // The purchase event also reports 749, the balance before the 500 is taken off, not the 249
  // left.
  EXPECT_THAT(Reported("ResourceChange"),
              ElementsAre(AllOf(HasSubstr("'avatar_ui'"), HasSubstr("=250"), HasSubstr("=749")),
                          AllOf(HasSubstr("'buy_avatar'"), HasSubstr("=-500"), HasSubstr("=749"))));
}

TEST_F(Profile, AnAvatarIsBoughtWholeWhereverAKillFalls) {
  OpenWith(750);
  ScrollToTheEnd();
  Press("Avatar31");
  ExpectWholeAtEveryKill({"GoldCount", "UnlockedAvatars", "AvatarIndex"}, [&] { Press("UnlockButton"); });
  EXPECT_EQ(GoldCount, 250);
}

TEST_F(Profile, TheOfferOfGoldCanBeLeftEitherWay) {
  OpenWith(0);
  Press("FramesTab");
  Press("Frame6");
  Press("GetGoldButton");
  // Back closes the offer alone, as the next press still finds the panel open on the locked frame.
  // `EarnButton` closes the panel as well, and reopening it shows the avatars with the unfinished
  // choice dropped.
  driver.Press(Key::Back);
  Press("GetGoldButton");
  Press("EarnButton");
  EXPECT_FALSE(Panel().IsRunning());

  Press("AvatarButton");
  EXPECT_TRUE(CanTouch("Avatar1"));
  EXPECT_FALSE(CanTouch("UnlockButton"));
}

TEST_F(Profile, ANicknameLosesWhatNoFontCanDrawAndIsNeverLeftEmpty) {
  OpenWith(0);
  Press("NicknameInput");
  // Three presses clear the three letters of "YOU". The name may be empty while it is edited; the
  // default is back once the panel has been closed and reopened.
  for (int i = 0; i < 3; ++i) driver.Press(Key::Backspace);
  EXPECT_EQ(Nickname.Value(), "");
  Press("Profile/CloseButton");
  Press("AvatarButton");
  EXPECT_EQ(Nickname.Value(), "YOU");

  // The first letter replaces the default name; a second press keeps the new one and types on.
  Press("NicknameInput");
  driver.Type("Zo\U0010FFFDë\U0010FFFD");
  EXPECT_EQ(Nickname.Value(), "Zoë");
  Press("NicknameInput");
  driver.Type("7");
  EXPECT_EQ(Nickname.Value(), "Zoë7");
  EXPECT_EQ(Panel().inputField->Value(), "Zoë7");
  EXPECT_TRUE(Toasts(879));
  EXPECT_THAT(calls.Lines("analytics"), Contains(AllOf(HasSubstr("player_name"), HasSubstr("Zoë7"))));
}

TEST(ProfileRestart, KeepsWhatWasBoughtAndOpensOnTheChosenAvatar) {
  const TemporaryFolder saves;
  const ProgramRun first = RunPlaytest(saves.Path(), R"(set CurrentLevel 3
set CharacterSelectionEnded true
set GoldCount 1000
set AvatarIndex 29
home
tap AvatarButton
wait 0.4
tap NicknameInput
type Ace
tap FramesTab
wait 0.1
tap Frame10
tap UnlockButton
)");
  ASSERT_EQ(first.exitCode, 0) << first.log;

  // Avatar28 is tapped without scrolling, so the panel must open with the list already moved to
  // the chosen avatar 29.
  const ProgramRun second = RunPlaytest(saves.Path(), R"(home
tap AvatarButton
wait 0.4
tap Avatar28
get GoldCount
get FrameIndex
get UnlockedFrames
get Nickname
)");
  ASSERT_EQ(second.exitCode, 0) << second.log;
  // The last four replies answer the four `get` lines in their order. Frame 10 cost the whole 1000
  // gold, hence the 0.
  const auto saved = second.replies.end() - 4;
  EXPECT_EQ(saved[0]["value"].Int(), 0);
  EXPECT_EQ(saved[1]["value"].Int(), 10);
  EXPECT_TRUE(saved[2]["value"][10].Bool());
  EXPECT_EQ(saved[3]["value"].Text(), "Ace");
}

}  // namespace
}  // namespace kestrow::playtest
