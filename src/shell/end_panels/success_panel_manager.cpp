/*
 * Turns a passed level into a debt and settles it. `Owe` sets the amounts and must run before
 * `Show`, which displays them and holds the buttons back until the league is done. Next, the
 * video, leaving the game and the next start all end in `Pay`, which gives only the difference
 * between what is due and what `paid_` already holds. Next and the video then hide the screen
 * behind a transition, at whose midpoint the payment is reported and the home page takes over.
 */
#include "shell/end_panels/success_panel_manager.h"

#include "art/ui/counters.h"
#include "core/events/quor_bus.h"
#include "core/persistence/data_manipulation.h"
#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/ad_context.h"
#include "services/analytics/event_catalogue.h"
#include "shell/end_panels/multiply_managers.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"
#include "shell/flow/transition.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/main_page_manager.h"
#include "shell/home/ufo_item.h"
#include "shell/needs/boosts.h"
#include "shell/needs/league.h"
#include "shell/toasts/in_game_noti_manager.h"
#include "shell/tutorials/skin_focuser.h"

namespace kestrow {
namespace {

constexpr int kBaseBadges = 50;
constexpr float kCountSeconds = 1;

void ReportGain(report::Resource resource, int amount, std::int64_t balance) {
  report::ResourceChange(resource, amount, static_cast<int>(balance), report::Source::LevelSuccessUi);
}

}  // namespace

void SuccessPanelManager::Owe(float successPercentage) {
  // Remembering comes before the assignments: a field changed first would be remembered with its
  // new value, and a failed commit could not bring the old one back.
  DataManipulation::Remember(amounts_);
  DataManipulation::Remember(paid_);
  DataManipulation::Remember(isUnpaid_);
  DataManipulation::Remember(isReported_);
  const auto earned = [successPercentage](int base) {
    // A base of 50 gives 25 at a share of 0.5 and 75 at 1.5.
    return RoundToInt(static_cast<float>(base) * successPercentage);
  };
  amounts_ = {earned(DataModel::SuccessGoldReward), earned(DataModel::SuccessXPReward),
              earned(DataModel::SuccessDiamondReward), earned(kBaseBadges)};
  paid_ = {};
  isUnpaid_ = true;
  isReported_ = false;
  // The save holds gold, XP and diamonds in enum order, because `PayWhatAKilledGameOwed` reads
  // them back by the same indices.
  DataModel::OwedLevelReward = {amounts_[kGold], amounts_[kXp], amounts_[kDiamonds]};
}

void SuccessPanelManager::PayWhatAKilledGameOwed() {
  const auto owed = DataModel::OwedLevelReward.Value();
  // A debt of this run is left alone, since its own panel or leaving the game will pay it.
  if (isUnpaid_ || std::ranges::none_of(owed, [](int amount) { return amount > 0; })) return;
  // A damaged save's debt is never taken from the player.
  const auto at = [&](std::size_t reward) { return reward < owed.size() ? std::max(owed[reward], 0) : 0; };
  // A short list or a negative entry reads as 0.
  amounts_ = {at(kGold), at(kXp), at(kDiamonds), 0};
  paid_ = {};
  // `ReportPaid` does nothing while this is true, which it is from construction on, so it has to
  // be cleared for the payment below to be reported.
  isReported_ = false;
  PayNextsReward();
  ReportPaid();
}

void SuccessPanelManager::Show(float successPercentage, bool isMainLevel) {
  multiplyManager->OnSuccessPanelOpen();
  isMainLevel_ = isMainLevel;
  ShowAmount(kGold, DataModel::SuccessGoldReward, successPercentage);
  ShowAmount(kXp, DataModel::SuccessXPReward, successPercentage);
  ShowAmount(kDiamonds, DataModel::SuccessDiamondReward, successPercentage);
  ShowAmount(kBadges, kBaseBadges, successPercentage);
  SetMultiplyValues(multiplyFactor);
  // This has to come before `PlayLeague`: without a league table that call offers the buttons at
  // once, and closing them afterwards would leave the player with none.
  OfferButtons(false);
  shown.Fire();
  PlayLeague(successPercentage);

  // Badges count here too, so a level that pays no gold, XP or diamonds can still pass as having
  // earned something.
  mainPage->sendRewards = std::ranges::any_of(amounts_, [](int amount) { return amount > 0; });
  SetMood(successPercentage >= kCheeringShare, mainPage->sendRewards);
  if (mainPage->sendRewards) mainPage->EnableSceneButtons(false);
  QuorBus::Publish(EndPanelEvents::ON_LEVEL_END_SCREEN, false);
}

void SuccessPanelManager::SetMood(bool cheers, bool earnedAnything) {
  cheering->SetActive(cheers);
  confetti->SetActive(cheers);
  glum->SetActive(!cheers);
  cheeringHeading->SetActive(cheers);
  glumHeading->SetActive(!cheers);
  videoOffer->SetActive(earnedAnything);
  multiplyManager->GetNode().SetActive(earnedAnything);
  RectTransform& buttons = RectOf(*buttonContent);
  // The built height is stored once and each showing starts from it. Built at 185 with a rise of
  // 360, the buttons stand at 545 after any number of empty wins, instead of climbing further each
  // time.
  if (!buttonsY_) buttonsY_ = buttons.AnchoredPosition().y;
  buttons.SetAnchoredPosition(
      {buttons.AnchoredPosition().x, *buttonsY_ + (earnedAnything ? 0 : nextRisesBy)});
}

void SuccessPanelManager::ShowAmount(Reward reward, int base, float successPercentage) {
  const int earned = amounts_[reward];
  // With a base of 100 and a share of 0.5, the number counts to 100 in the fail colour and the
  // lesser section shows 50. A base of 1 at 0.6 rounds back to 1, so nothing counts as reduced.
  const bool reduced = successPercentage < 1 && earned != base;
  const RewardView& view = rewards[reward];
  view.amountTxt->Show(0);
  view.amountTxt->CountTo(SaturatedProduct(reduced ? base : earned, dailyActionMultiplier_), kCountSeconds);
  view.amountTxt->GetNode().Require<Label>().color = reduced ? failColor : view.successColor;
  view.lessTxt->SetText(kit::WithCommas(earned));
  view.lessSection->SetActive(reduced);
}

void SuccessPanelManager::PlayLeague(float successPercentage) {
  if (ILeagueTable::current) {
    ILeagueTable::current->Init(false, successPercentage);
  } else {
    OnLeaderboardComplete();
  }
}

void SuccessPanelManager::SetMultiplyValues(int multiplyer) {
  videoBtnTxt->SetText("x" + std::to_string(multiplyer));
  for (int reward = 0; reward < kRewardCount; ++reward) {
    // The saturated products stop at the limit of an int instead of overflowing. Without a daily
    // multiplier, 25 at x3 reads 75.
    rewards[reward].multiplyTxt->SetText(kit::WithCommas(
        SaturatedProduct(SaturatedProduct(multiplyer, amounts_[reward]), dailyActionMultiplier_)));
  }
}

void SuccessPanelManager::OfferButtons(bool offered) {
  buttonContent->SetActive(offered);
  canDown_ = offered;
}

void SuccessPanelManager::OnNextButonClick() {
  // The flag drops before the ad opens, so a second press while it runs neither opens another nor
  // pays again.
  if (!std::exchange(canDown_, false)) return;
  AdManager::ShowIntersititial({.fromButton = true}, [self = Handle(this)] {
    if (self) self->OnNextAnswered();
  });
}

void SuccessPanelManager::OnNextAnswered() {
  OfferButtons(false);
  // Paying comes before hiding, because `HideSuccessScreen` copies `paid_` to the home page's
  // flyers.
  PayNextsReward();
  HideSuccessScreen();
  if (GameManager::instance->CheckSkinsAvailable()) SkinFocuser::instance->ShowSkinFocuser();
}

void SuccessPanelManager::OnVideoButonClick() {
  if (!canDown_) return;
  OfferButtons(false);
  HomeLayoutManager::PopupIsOpen = false;
  multiplyManager->SetAnimationPlaying(false);
  report::AdContextMultiply(multiplyManager->multiplyAmount);
  AdManager::ShowRewarded([self = Handle(this)](const RewardedResponse& response) {
    if (self) self->OnVideoAnswered(response);
  });
}

void SuccessPanelManager::OnVideoAnswered(const RewardedResponse& response) {
  if (response.isRewardedCompleted) {
    Pay(multiplyManager->multiplyAmount, false);
    HideSuccessScreen();
  } else {
    // Nothing was paid, so `isUnpaid_` still holds and the player can retry, press Next or leave
    // with the plain reward.
    OfferButtons(true);
    ShowToast(kTextAdFailed);
  }
}

void SuccessPanelManager::PayOwed() {
  if (isUnpaid_) PayNextsReward();
}

void SuccessPanelManager::PayOwedOnQuit() {
  PayOwed();
  ReportPaid();
}

// Purchased double XP applies to the plain reward only; the video passes false.
void SuccessPanelManager::PayNextsReward() { Pay(1, DataModel::DoubleExpPurchased); }

// Leaving aside boosts, 100 gold paid on leaving the game puts 100 in `paid_`. A later x3 video
// makes 300 due and adds 200, while Next makes 100 due and adds nothing.
void SuccessPanelManager::Pay(int multiplier, bool doubleXp) {
  std::array<int, kRewardCount> due = amounts_;
  for (int& amount : due)
    amount = SaturatedProduct(amount, SaturatedProduct(multiplier, dailyActionMultiplier_));
  if (doubleXp) due[kXp] = SaturatedProduct(due[kXp], 2);
  if (IBoosts::current) {
    due[kGold] = SaturatedProduct(due[kGold], IBoosts::current->CoinMultiplier());
    due[kXp] = SaturatedProduct(due[kXp], IBoosts::current->ExpMultiplier());
  }
  // What an earlier payment on leaving the game gave is not given again.
  const auto rest = [&](Reward reward) { return std::max(due[reward] - paid_[reward], 0); };
  {
    // The balances and the cleared debt belong to one transaction; saved apart, a game killed in
    // between could pay twice or lose the reward.
    const SaveTransaction payment;
    DataModel::GoldCount += rest(kGold);
    DataModel::XP += rest(kXp);
    DataModel::DiamondCount += rest(kDiamonds);
    DataModel::OwedLevelReward = {0, 0, 0};
  }
  // The larger value stays: with 200 paid and only 100 due, nothing is added and `paid_` remains
  // 200.
  for (int reward = 0; reward < kRewardCount; ++reward) paid_[reward] = std::max(due[reward], paid_[reward]);
  isUnpaid_ = false;
}

void SuccessPanelManager::HideSuccessScreen() {
  mainPage->goldUFO->rewardAmount = paid_[kGold];
  mainPage->xpUFO->rewardAmount = paid_[kXp];
  mainPage->diamondUFO->rewardAmount = paid_[kDiamonds];
  HomeLayoutManager::PopupIsOpen = false;
  Transition::Instance()->Show(Transition::LoadType::Unload, [this] { OnTransitionMidpoint(); });
}

void SuccessPanelManager::ReportPaid() {
  // The midpoint and quitting can both get here for one level; the first reports, and the next
  // `Owe` arms it again.
  if (std::exchange(isReported_, true)) return;
  ReportGain(report::Resource::Coin, paid_[kGold], DataModel::GoldCount);
  ReportGain(report::Resource::Star, paid_[kXp], DataModel::XP);
  ReportGain(report::Resource::Diamond, paid_[kDiamonds], DataModel::DiamondCount);
}

void SuccessPanelManager::OnTransitionMidpoint() {
  ReportPaid();
  GetNode().SetActive(false);

  LevelManager& levels = *LevelManager::instance;
  if (isMainLevel_) {
    levels.CallPopups();
  } else {
    QuorBus::Publish(MenuEvents::SHOW_MAINMENU);
  }
  LevelManager::OnLevelEnded(true);
  levels.game_context = LevelManager::kAtHome;
  levels.AfterLevelEndMiniEventPanelOpenCheck();
}

// Anything but gold goes to the diamond flyer. The amount replaces whatever `HideSuccessScreen`
// last put there.
void SuccessPanelManager::DailyAttendanceUFO(bool isGold, int amount) {
  (isGold ? mainPage->goldUFO : mainPage->diamondUFO)->rewardAmount = amount;
}

}  // namespace kestrow
