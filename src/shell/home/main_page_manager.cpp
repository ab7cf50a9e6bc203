/*
 * Fills the home page on each return and plays out the rewards there. Without rewards,
 * OnMainPageShow writes the balances at once. With `sendRewards` it launches flyers instead, and a
 * balance is written when its flyer ends, so the counters keep their old values until then.
 * OnXPUFOEnd brings the buttons back and has the rank gifts given; the gold and diamond bar flyers
 * have end handlers of their own, which bring the buttons back once more. DataModel holds the
 * amounts, and the labels only copy them.
 */
#include "shell/home/main_page_manager.h"

#include "art/profile/avatars.h"
#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "core/util/debug_utils.h"
#include "core/util/scene/activation.h"
#include "core/util/text/text_helpers.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/platform.h"
#include "services/notifications/local_noti_manager.h"
#include "services/rating/quor_rate_me.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/transition.h"
#include "shell/home/overlays/main_page_organizator.h"
#include "shell/home/ufo_item.h"
#include "shell/needs/inventory.h"
#include "shell/needs/quests.h"
#include "shell/needs/race.h"
#include "shell/needs/ranks.h"
#include "shell/tickets/skip_it_tickets.h"
#include "shell/tutorials/tutorial_focuser.h"

namespace kestrow {
namespace {

constexpr int kTextLevelNumber = 947;
constexpr float kFlyerGap = 0.25f;

struct BottomHeights {
  float bar;
  float playArea;
};
// Above a phone's banner both heights grow by about 126.78, so the play area keeps its distance
// from the bar. On a tablet only the bar grows further, to 360.
constexpr BottomHeights kWithoutBanner{157.4905f, 410.2881f};
constexpr BottomHeights kAboveBanner{284.27f, 537.0659f};
constexpr BottomHeights kAboveTabletBanner{360, kAboveBanner.playArea};

void WriteBalance(const Handle<Label>& home, const Handle<Label>& store, int balance) {
  // Without the home label nothing is written, not even the store's copy.
  if (!home) return;
  home->SetText(std::to_string(balance));
  if (store) store->SetText(home->Text());
}

void Launch(UFOItem& flyer) { flyer.GetNode().SetActive(true); }

void RefreshRankBar() {
  if (IRankBar::current) IRankBar::current->Refresh();
}

void AskForRating() {
  const auto rateMe = QuorRateMe::Instance();
  if (!rateMe || !QuorRateMe::IsDue()) return;
  // Goes through the queue and is not shown directly, so that it takes its turn with the other
  // overlays.
  MainPageOrganizator::Instance()->SendPromptRequest(
      [rateMe] { DebugUtils::MonitorAction("", "ShowRateBox", &QuorRateMe::ShowRateBox, *rateMe); });
}

}  // namespace

void MainPageManager::OnShow() {
  DebugUtils::MonitorAction("MainPageManager_", "OnMainPageShow", &MainPageManager::OnMainPageShow, this);
}

void MainPageManager::OnMainPageShow() {
  if (sendRewards) {
    SendRewardsUfo();
  } else {
    RefreshMoney();
    RefreshRankBar();
    AskForRating();
  }
  ShowSelection();
  // Cleared only after the test above has read `sendRewards`; if it stayed set, the next return
  // would send the same flyers again.
  singleBar = sendRewards = false;
  LevitatePlatforms();
  SetPlayButtonLvlTxt();
  OnSetBottomButtonSize();
  SetCrossPromo();
}

void MainPageManager::ShowSelection() {
  SenkHelper::OpenOne(cars, DataModel::SelectedCar);
  SenkHelper::OpenOne(cops, DataModel::SelectedCharacter);
  SenkHelper::OpenOne(dogs, DataModel::SelectedDog);
  if (IGunLooks::current) {
    IGunLooks::current->SetGunMat(-1);
    IGunLooks::current->SetGunOutline(-1);
  }
  avatarImg->sprite = AvatarPicture(DataModel::AvatarIndex);
  frameImg->sprite = AvatarFramePicture(DataModel::FrameIndex);
  ShowRankBadge();
}

// RankIndex counts from zero, so the first rank shows as 1.
void MainPageManager::ShowRankBadge() { avatarBadgeTxt->SetText(std::to_string(DataModel::RankIndex + 1)); }

void MainPageManager::RefreshGold() { WriteBalance(goldTxt, goldStoreTxt, DataModel::GoldCount); }

void MainPageManager::RefreshDiamond() { WriteBalance(diamondTxt, diamondStoreTxt, DataModel::DiamondCount); }

void MainPageManager::RefreshXP() { xpTxt->SetText(std::to_string(DataModel::XP.Value())); }

void MainPageManager::RefreshTicket() { ticketTxt->SetText(SkipItTickets::CountText()); }

void MainPageManager::RefreshMoney() {
  RefreshGold();
  RefreshDiamond();
  RefreshXP();
  RefreshTicket();
}

void MainPageManager::SetPlayButtonLvlTxt() {
  std::string text = Localizator::Localize(kTextLevelNumber);
  // A blank translation would leave Play without a level, so a fixed text steps in. With
  // CurrentLevel 11 it becomes "LEVEL 12".
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) text = "LEVEL XX";
  playButtonLvlTxt->SetText(Helper::Replace(text, "XX", std::to_string(DataModel::CurrentLevel + 1)));
}

void MainPageManager::SetCrossPromo() {
  // CurrentLevel counts from zero: at the default of 30 the button first appears when Play reads
  // level 31.
  crossPromoButton->SetActive(DataModel::CurrentLevel >= crossPromoShowLevel && !crossPromoLink.empty());
}

void MainPageManager::OnSetBottomButtonSize() {
  const BottomHeights withBanner = Platform::Current().device.IsTablet() ? kAboveTabletBanner : kAboveBanner;
  const BottomHeights heights = GameManager::IsAdRemoveActive() ? kWithoutBanner : withBanner;
  bottomButtonRectTra->SetHeight(heights.bar);
  playButtonsRectTra->SetHeight(heights.playArea);
}

void MainPageManager::EnableSceneButtons(bool value) {
  SetPlayButtonLvlTxt();
  homeButtonsActive_ = value;
  for (const Handle<Node>& buttons : openAfterPlayButton) buttons->SetActive(value);
}

void MainPageManager::LevitatePlatforms() {
  // `objToYs` needs a height for each object here, since `at` throws on a missing one.
  objTwns_.resize(objsToLevitate.size());
  for (std::size_t i = 0; i < objTwns_.size(); ++i) {
    // Ends the tween of an earlier showing, so that two of them do not pull at one platform.
    // Starts are 0.05 s apart: the third platform waits 0.1 s.
    objTwns_[i].Kill();
    objTwns_[i] = tween::MoveLocal(*objsToLevitate[i], Axis::Y, objToYs.at(i), 0.5f)
                      .SetEase(Ease::OutBack)
                      .SetDelay(i * 0.05f);
  }
}

void MainPageManager::KillPoliceTween() {
  // The list is empty until LevitatePlatforms has first run.
  if (!objTwns_.empty()) objTwns_.front().Kill();
}

// ---- Buttons

void MainPageManager::OnPlayButtonClick() {
  MainPageOrganizator::Instance()->CloseAll();
  GameManager::PlayButtonClick();
  const bool inTutorial = TutorialFocuser::instance && TutorialFocuser::instance->IsActive();
  // The order of the tests matters: during a tutorial the race is not even asked, so its panel
  // cannot cover the step. If ShowStarterPanel returns true, the level does not start from here.
  if (inTutorial || !IRace::current || !IRace::current->ShowStarterPanel()) OnPlayAction();
}

void MainPageManager::OnPlayAction() { Transition::Instance()->Show(Transition::LoadType::Load); }

void MainPageManager::OnQuestButtonClick() {
  GameManager::PlayButtonClick();
  if (IQuests::current) IQuests::current->Button_OnQuestPanel(true);
}

void MainPageManager::OnAvatarButtonClick() {
  GameManager::PlayButtonClick();
  if (avatarPanel) avatarPanel->SetActive(true);
}

void MainPageManager::OnSettingsButtonClick() {
  GameManager::PlayButtonClick();
  settingsPanel->SetActive(true);
}

void MainPageManager::OnCrossPromoBtnClick() { Platform::Current().device.OpenLink(crossPromoLink); }

void MainPageManager::Button_OnShowNotifButtonPressed() { LocalNotiManager::Instance()->RequestPermission(); }

// ---- Flyers

void MainPageManager::SendRewardsUfo() {
  GameManager::PlayUfoAppearSound();
  Launch(*goldUFO);
  // The other flyers follow only while the home page is active; otherwise the gold flies alone.
  if (homePage->IsActive()) StartRoutine(FollowTheGold());
}

Routine MainPageManager::FollowTheGold() {
  co_await Seconds(kFlyerGap);
  // With diamonds the XP leaves 0.5 s after the gold; without them the flyer is skipped and the XP
  // leaves after 0.25 s.
  if (diamondUFO->rewardAmount > 0) {
    Launch(*diamondUFO);
    co_await Seconds(kFlyerGap);
  }
  Launch(*xpUFO);
}

void MainPageManager::OnXPUFOEnd() {
  EnableSceneButtons(true);
  if (IRanks::current) {
    // The rank is brought up to date before ShowRankBadge and RefreshRankBar below, which would
    // otherwise show the old one.
    IRanks::current->SetRankIndex();
    IRanks::current->GiveRankGifts(true);
  }
  ShowRankBadge();
  RefreshXP();
  RefreshRankBar();
  if (GameManager::instance) GameManager::instance->SetWantedPosterButton();
  AskForRating();
}

void MainPageManager::OnGoldBarUFOEnd() {
  RefreshGold();
  // With `singleBar` the gold gift is the last, so the buttons return here. Otherwise the diamond
  // flyer goes next and OnDiamondBarUFOEnd brings them back.
  if (singleBar) {
    EnableSceneButtons(true);
  } else {
    Launch(*diamondBarUFO);
  }
}

void MainPageManager::OnDiamondBarUFOEnd() {
  RefreshDiamond();
  EnableSceneButtons(true);
}

void MainPageManager::OnDailyAttendanceRewardSending(bool isGold) { Launch(isGold ? *goldUFO : *diamondUFO); }

}  // namespace kestrow
