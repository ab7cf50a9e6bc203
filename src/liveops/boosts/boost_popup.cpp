/*
 * Shows one boost offer and turns the answer into a started boost or, for the free one, a decline.
 * ShowPopup fixes the free or rewarded mode; OK then takes the boost at once or after a completed
 * ad. An offer taken or declined ends in Close, which hands the turn back to PopupManager.
 */
#include "liveops/boosts/boost_popup.h"

#include "core/localization/localized_text.h"
#include "core/localization/shared_texts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "liveops/boosts/boost_manager.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/ad_context.h"
#include "shell/home/overlays/popup_manager.h"
#include "shell/toasts/in_game_noti_manager.h"

namespace kestrow {
namespace {

constexpr int kTextGet = 333;

}  // namespace

void BoostPopup::ShowPopup() {
  ApplyOfferMode();
  content->SetActive(true);
  openTween_.Kill();
  openTween_ = tween::Scale(window->SetLocalScale(0), 1, openDuration).SetEase(openEase).SetUnscaled();
}

void BoostPopup::ApplyOfferMode() {
  awaitingAd_ = false;
  // Held for as long as the popup is up, so OK and close act on the mode the player was shown.
  rewardedMode_ = BoostManager::IsRvPhaseUnlocked();
  okButton->interactable = true;
  okLabel->SetId(rewardedMode_ ? kTextGet : kTextClaim);
  adBadge->SetActive(rewardedMode_);
  if (!rewardedMode_) BoostManager::MarkFreeOfferShown();
}

void BoostPopup::OnOkClicked() {
  if (awaitingAd_) return;
  if (!rewardedMode_) return Take();
  awaitingAd_ = true;
  okButton->interactable = false;
  report::AdContext(boostType == BoostType::Coin ? report::AdReason::CoinBoost : report::AdReason::ExpBoost);
  // The handle lets a late answer find the popup gone.
  AdManager::ShowRewarded([self = Handle<BoostPopup>(*this)](const RewardedResponse& response) {
    if (self) self->OnAdAnswered(response.isRewardedCompleted);
  });
}

void BoostPopup::OnAdAnswered(bool isCompleted) {
  awaitingAd_ = false;
  // Comes before the open check: a completed ad pays even if the popup was closed meanwhile.
  if (isCompleted) return Take();
  if (!IsOpen()) return;
  okButton->interactable = true;
  ShowToast(kTextAdFailed);
}

void BoostPopup::Take() {
  BoostManager::Instance()->StartBoost(boostType);
  taken.Fire();
  Close();
}

void BoostPopup::OnCloseButtonEvent() {
  if (!rewardedMode_) BoostManager::OnFreeOfferDeclined();
  Close();
}

void BoostPopup::Close() {
  // Keeps a second close from ending another popup's turn.
  if (!IsOpen()) return;
  openTween_.Kill();
  window->SetLocalScale(1);
  content->SetActive(false);
  PopupManager::Instance()->OnActivePopupEnded();
}

bool BoostPopup::IsOpen() const { return content->IsActiveSelf(); }

}  // namespace kestrow
