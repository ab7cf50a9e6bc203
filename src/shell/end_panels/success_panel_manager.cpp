#include "shell/end_panels/success_panel_manager.h"

#include "art/ui/counters.h"
#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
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

void SuccessPanelManager::Show(float successPercentage, bool isMainLevel) {
  multiplyManager->OnSuccessPanelOpen();
  isMainLevel_ = isMainLevel;
  ShowAmount(kGold, DataModel::SuccessGoldReward, successPercentage);
  ShowAmount(kXp, DataModel::SuccessXPReward, successPercentage);
  ShowAmount(kDiamonds, DataModel::SuccessDiamondReward, successPercentage);
  ShowAmount(kBadges, kBaseBadges, successPercentage);
  SetMultiplyValues(multiplyFactor);
  OfferButtons(false);
  shown.Fire();
  PlayLeague(successPercentage);

  mainPage->sendRewards = std::ranges::any_of(amounts_, [](int amount) { return amount > 0; });
  if (mainPage->sendRewards) mainPage->EnableSceneButtons(false);
  QuorBus::Publish(EndPanelEvents::ON_LEVEL_END_SCREEN, false);
}

void SuccessPanelManager::ShowAmount(Reward reward, int base, float successPercentage) {
  const int earned = amounts_[reward] = RoundToInt(static_cast<float>(base) * successPercentage);
  const bool reduced = successPercentage < 1 && earned != base;
  const RewardView& view = rewards[reward];
  view.amountTxt->Show(0);
  view.amountTxt->CountTo((reduced ? base : earned) * dailyActionMultiplier_, kCountSeconds);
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
    rewards[reward].multiplyTxt->SetText(
        kit::WithCommas(multiplyer * amounts_[reward] * dailyActionMultiplier_));
  }
}

void SuccessPanelManager::OfferButtons(bool offered) {
  buttonContent->SetActive(offered);
  canDown_ = offered;
}

void SuccessPanelManager::OnNextButonClick() {
  if (!std::exchange(canDown_, false)) return;
  AdManager::ShowIntersititial({.fromButton = true}, [self = Handle(this)] {
    if (self) self->OnNextAnswered();
  });
}

void SuccessPanelManager::OnNextAnswered() {
  OfferButtons(false);
  if (DataModel::DoubleExpPurchased) amounts_[kXp] *= 2;
  Pay(1);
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
    Pay(multiplyManager->multiplyAmount);
    HideSuccessScreen();
  } else {
    OfferButtons(true);
    ShowToast(kTextAdFailed);
  }
}

void SuccessPanelManager::Pay(int multiplier) {
  for (int& amount : amounts_) amount *= multiplier * dailyActionMultiplier_;
  if (IBoosts::current) {
    amounts_[kGold] *= IBoosts::current->CoinMultiplier();
    amounts_[kXp] *= IBoosts::current->ExpMultiplier();
  }
  DataModel::GoldCount += amounts_[kGold];
  DataModel::XP += amounts_[kXp];
  DataModel::DiamondCount += amounts_[kDiamonds];
}

void SuccessPanelManager::HideSuccessScreen() {
  mainPage->goldUFO->rewardAmount = amounts_[kGold];
  mainPage->xpUFO->rewardAmount = amounts_[kXp];
  mainPage->diamondUFO->rewardAmount = amounts_[kDiamonds];
  HomeLayoutManager::PopupIsOpen = false;
  Transition::Instance()->Show(Transition::LoadType::Unload, [this] { OnTransitionMidpoint(); });
}

void SuccessPanelManager::OnTransitionMidpoint() {
  ReportGain(report::Resource::Coin, amounts_[kGold], DataModel::GoldCount);
  ReportGain(report::Resource::Star, amounts_[kXp], DataModel::XP);
  ReportGain(report::Resource::Diamond, amounts_[kDiamonds], DataModel::DiamondCount);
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

void SuccessPanelManager::DailyAttendanceUFO(bool isGold, int amount) {
  (isGold ? mainPage->goldUFO : mainPage->diamondUFO)->rewardAmount = amount;
}

}  // namespace kestrow
