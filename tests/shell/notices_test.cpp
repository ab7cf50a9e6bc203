/*
 * Tests the notices that lie over other screens: toasts, ticket counters, notes for unlimited
 * tickets, the radio line and the panel for a lost connection. The fixture builds them all in one
 * scene and keeps handles to them. Most tests start several notices close together and look at
 * chosen moments, so the waits bracket how long each one lives and show whether an older one's end
 * disturbs a newer one.
 */
#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "engine/ui/canvas.h"
#include "platform/local/local_services.h"
#include "services/ads/ad_manager.h"
#include "shell/in_level/in_level_views.h"
#include "shell/network/no_internet_view.h"
#include "shell/tickets/skip_ad_noti_manager.h"
#include "shell/tickets/ticket_views.h"
#include "shell/toasts/toast_views.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The small things that lie over every screen.
class NoticesTest : public PlatformFixture {
 protected:
  NoticesTest() {
    Localizator::InitializeLocalizator();
    Scenes::Open("Main", [this](Scene& scene) {
      toasts = BuildToasts(scene);
      tickets = BuildTickets(scene);
      radio = BuildRadio(scene);
      network = BuildInternetChecker(scene, 0.5f);
    });
  }

  /// From back to front.
  static std::vector<std::string> Showing(const InGameNotiManager::Ring& ring) {
    std::vector<std::string> texts;
    // Nothing here tests for visibility: the list leaves out hidden toasts because FindAll does.
    // Child order is drawing order, so the newest toast comes last.
    for (const auto* toast : ring[0]->GetNode().Parent()->FindAll<InGameNotification>()) {
      texts.push_back(toast->message->Text());
    }
    return texts;
  }

  void SetReachable(bool reachable) {
    // Doubled braces are literal ones in the format string, and a bool prints as a bare word, so
    // true gives {"reachable": true}.
    platform->local->device.Configure(
        Record::Parse(fmt::format(R"({{"reachable": {}}})", reachable), "test"));
  }

  Handle<InGameNotiManager> toasts;
  Handle<SkipItTickets> tickets;
  Handle<PoliceRadioFeedback> radio;
  Handle<InternetChecker> network;
};

TEST_F(NoticesTest, ToastsTakeTurnsOnTheirOwnChannelAndReuseTheOldestView) {
  for (const char* text : {"a", "b", "c", "d"}) toasts->ShowMessage(text);
  toasts->ShowQuestMessage("quest");
  // The quest toast is up at once although ordinary messages are still waiting, as the two kinds
  // do not share a queue.
  EXPECT_THAT(Showing(toasts->questNotifications), ElementsAre("quest"));
  RunSeconds(0.3f);
  EXPECT_THAT(Showing(toasts->notifications), ElementsAre("a"));
  RunSeconds(0.1f);
  EXPECT_THAT(Showing(toasts->notifications), ElementsAre("a", "b"));
  RunSeconds(0.7f);
  // By 1.1 seconds the fourth message has taken over the view of the first, which is why a is gone
  // early and d lies in front. Left alone a toast lasts much longer: d is still there 2.4 seconds
  // later.
  EXPECT_THAT(Showing(toasts->notifications), ElementsAre("b", "c", "d"));
  RunSeconds(2.4f);
  EXPECT_THAT(Showing(toasts->notifications), ElementsAre("d"));
  RunSeconds(0.3f);
  EXPECT_THAT(Showing(toasts->notifications), IsEmpty());
  toasts->ShowMessage("e");
  // With the channel idle again, a message appears without any wait.
  EXPECT_THAT(Showing(toasts->notifications), ElementsAre("e"));
}

TEST_F(NoticesTest, RewardedButtonsAndCountersFollowTheTickets) {
  Node& hud = AddCanvas(root, "Hud");
  Label& counter = AddLabel(hud, "Counter", {});
  tickets->countTexts = {counter};
  tickets->SetSkipItTicketCount(2);
  // Added after the count was set, so the button must pick up the present state by itself and not
  // wait for the next change.
  const kit::ButtonParts button = AddRewardedButton(hud, "Dog", {.size = {400, 160}}, "DOG");
  const Label& badge = button.node->Named("TicketCount").Require<Label>();
  const auto looks = [&] {
    return fmt::format("{} {} {}", counter.Text(),
                       button.icon->sprite == kit::IconSprite(kit::Icon::Ticket) ? "ticket" : "video",
                       badge.GetNode().IsActive() ? badge.Text() : "-");
  };
  EXPECT_EQ(looks(), "2 ticket +2");

  // A ticket takes the place of the ad, so both the counter and the badge fall from 2 to 1.
  AdManager::ShowRewarded([](const RewardedResponse&) {});
  EXPECT_EQ(looks(), "1 ticket +1");
  // The count stops at zero, on the labels and in the saved value alike. Without tickets the
  // button goes back to the video icon and its badge is hidden.
  tickets->SetSkipItTicketCount(-3);
  EXPECT_EQ(looks(), "0 video -");
  EXPECT_EQ(DataModel::OwnedSkipItCount, 0);

  DataModel::IsPurchasedUnlimitedSkipIt = true;
  // Writing the purchase flag does not redraw anything by itself in this test; the refresh carries
  // it to the labels.
  tickets->RefreshSkipItUI();
  EXPECT_EQ(looks(), "∞ ticket ∞");
  EXPECT_THAT(badge.MissingGlyphs(), IsEmpty());
  // Destroyed immediately, so that the labels are gone before the next call, while countTexts
  // still refers to the counter.
  hud.DestroyNow();
  tickets->SetSkipItTicketCount(5);  // Nothing is left to tell.
}

TEST_F(NoticesTest, UnlimitedTicketsShowNotesInTurn) {
  DataModel::IsPurchasedUnlimitedSkipIt = true;
  const auto& notes = SkipAdNotiManager::Instance()->skipAdNotis;
  for (int use = 0; use < 3; ++use) {
    AdManager::ShowRewarded([](const RewardedResponse&) {});
    RunSeconds(0.5f);
  }
  // The uses fall at 0, 0.5 and 1 second, and it is now 2.3. The first note, restarted by the
  // third use, is 1.3 seconds old and still up; the second is 1.8 seconds old and gone. Half a
  // second later the first reaches that age too.
  RunSeconds(0.8f);
  EXPECT_TRUE(notes[0]->GetNode().IsActive()) << "the third use restarted it";
  EXPECT_FALSE(notes[1]->GetNode().IsActive());
  RunSeconds(0.5f);
  EXPECT_FALSE(notes[0]->GetNode().IsActive());
}

TEST_F(NoticesTest, TheRadioReplacesItsLineAndThenLeaves) {
  const Label& line = *radio->feedbackText;
  radio->GetNode().SetActive(true);
  radio->StartFeedback(RadioFeedback::Positive);
  RunSeconds(1.5f);
  EXPECT_TRUE(line.GetNode().IsActive());
  // The line is picked from a set, so the test turns the text back into its id and looks for that
  // among the ids of the positive kind.
  EXPECT_THAT(radio->kinds[0].localIDs, testing::Contains(Localizator::GetKeyByValue(line.Text())));

  radio->StartFeedback("too fast", RadioFeedback::Warning);
  // The first line's time runs out during this wait. It must not take down the line that replaced
  // it, which leaves only after the further second below.
  RunSeconds(1.5f);
  EXPECT_TRUE(line.GetNode().IsActive());
  EXPECT_EQ(line.Text(), "TOO FAST");
  EXPECT_EQ(radio->bubbleTelsizBack->color, radio->kinds[2].color);
  RunSeconds(1);
  EXPECT_FALSE(radio->bubbleTelsizBack->GetNode().IsActive());

  for (const auto& kind : radio->kinds) {
    for (const int id : kind.localIDs) EXPECT_NE(Localizator::Localize(id), "") << id;
  }
}

TEST_F(NoticesTest, TheNoInternetPanelFollowsTheNetworkUnlessStartUpHasFailed) {
  const Node& panel = *network->NoInternetPanel;
  // The checker was built with an interval of half a second. The first check has not run after 24
  // frames but has after 28, and until then the status counts as not reachable.
  RunFrames(24);
  EXPECT_EQ(network->Status(), CheckStatus::NotRachable) << "not yet checked";
  RunFrames(4);
  EXPECT_EQ(network->Status(), CheckStatus::Reachable);

  for (const bool reachable : {false, true}) {
    SetReachable(reachable);
    RunSeconds(0.5f);
    EXPECT_EQ(panel.IsActive(), !reachable);
  }
  // The network is reachable again at this point. The two seconds cover several checks, none of
  // which may close the panel after a failed start.
  network->ShowStartUpFailure();
  RunSeconds(2);
  EXPECT_TRUE(panel.IsActive());
}

}  // namespace
}  // namespace kestrow
