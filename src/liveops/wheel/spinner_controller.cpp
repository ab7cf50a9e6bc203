/*
 * Runs the lucky wheel from opening to payout. Opening resolves the prize table, rolls a wheel if
 * there is none and sets the buttons by whether a spin is available. A click picks the prize first
 * and then turns the wheel to it; on landing, the spin and the prize are saved together, and the
 * prize's popup follows. What remains is the arrival effect, held as one pending reward that is
 * drained once, by whichever exit comes first.
 */
#include "liveops/wheel/spinner_controller.h"

#include "core/localization/localized_text.h"
#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "core/util/quor_date_utils.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "liveops/wheel/spinner_reward_popup.h"
#include "liveops/wheel/spinner_wheel.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/ad_context.h"
#include "shell/home/overlays/popup_manager.h"
#include "shell/toasts/in_game_noti_manager.h"

namespace kestrow {
namespace {

using Controller = LuckySpinnerController;
using Overrides = LuckySpinnerRemoteOverrides;

constexpr float kOpenScaleFrom = 0.6f;
constexpr float kOpenScaleDuration = 0.4f;
constexpr float kSpinButtonPunchScale = 0.15f;
constexpr float kSpinButtonPunchDuration = 0.25f;

void Punch(Node& button) {
  // Ends a punch still under way and starts again from scale 1, so that quick clicks don't add up
  // to a wrong size.
  tween::Complete(button);
  tween::PunchScale(button.SetLocalScale(1), Vec3(kSpinButtonPunchScale), kSpinButtonPunchDuration,
                    {.vibrato = 6, .elasticity = 0.4f});
}

}  // namespace

// ---- Opening and closing

void Controller::ShowPopup() {
  GetNode().SetActive(true);
  // A tween left from an earlier opening would otherwise fight with the new one over the same
  // scale.
  tween::Kill(*popupAnimateTarget);
  tween::Scale(popupAnimateTarget->SetLocalScale(kOpenScaleFrom), 1, kOpenScaleDuration)
      .SetEase(Ease::OutBack);
}

void Controller::OnEnable() {
  // Each step needs the one before: a roll needs the table, and the wheel needs the rolled
  // segments.
  ResolveTable();
  EnsureRoll();
  ApplyWheel();
  RefreshState();
}

void Controller::ClosePanel() {
  // A second close stops here, so the popup manager hears of the end only once per opening.
  if (!GetNode().IsActiveSelf()) return;
  GetNode().SetActive(false);
  PopupManager::Instance()->OnActivePopupEnded();
}

void Controller::OnDisable() {
  DrainPendingReward();
  rewardPopup->Hide();
  keepPanelOpenAfterReward_ = false;
}

void Controller::OnPause(bool isPaused) {
  if (isPaused) DrainPendingReward();
}

// ---- The cooldown

float Controller::CooldownOr(float hours) {
  // An override of zero or less counts as none: with 24 hours passed in, 0 gives 24 and 6 gives 6.
  return Overrides::CooldownHours.value_or(0) > 0 ? *Overrides::CooldownHours : hours;
}

// Also publishes the result, so that the home button counts with this popup's cooldown.
float Controller::ResolveCooldownHours() const { return SharedCooldownHours = CooldownOr(cooldownHours); }

TimeSpan Controller::TimeToFreeSpin(float cooldownHours) {
  const DateTime lastSpin = DataModel::LuckySpinnerLastSpinTime;
  // A default time means that no free spin has been taken, and yields zero, which is ready.
  if (lastSpin == DateTime()) return {};
  // With 24 hours, a spin 20 hours ago leaves 4, and one 25 hours ago leaves -1.
  return TimeSpan::FromHours(cooldownHours) - (QuorDateUtils::UtcNow() - lastSpin);
}

bool Controller::ComputeCanSpin() const { return adSpins_ > 0 || HasSpinAvailable(ResolveCooldownHours()); }

void Controller::RefreshState() {
  const bool canSpin = ComputeCanSpin();
  // Runs only on the change from no spin to a spin, whether by time or by an ad. The previewed
  // wheel becomes the real one, and a new one is rolled if there was no preview. The flag starts
  // as false, so a first refresh with a spin ready passes here too.
  if (canSpin && !lastCanSpin_) {
    currentSegments_ = std::exchange(nextSegments_, {});
    EnsureRoll();
    ApplyWheel();
    SpinAvailabilityChanged.Fire();
  }
  lastCanSpin_ = canSpin;
  spinButton->interactable = canSpin && !isSpinning_;
  adSpinButton->interactable = !isSpinning_;
  adSpinButton->GetNode().SetActive(!isSpinning_);
  countdownContainer->SetActive(!canSpin);
  if (!canSpin) UpdateCountdownText();
}

void Controller::OnUpdate() {
  if (!isSpinning_ && countdownContainer->IsActiveSelf()) UpdateCountdownText();
}

void Controller::UpdateCountdownText() {
  const TimeSpan left = TimeToFreeSpin(ResolveCooldownHours());
  // The refresh calls back here only while no spin is available, so the two can't keep calling
  // each other.
  if (left <= TimeSpan()) return RefreshState();
  const std::string token = fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
  if (std::exchange(lastCountdownToken_, token) != token) countdownText->SetArg(token);
}

// ---- What is on the wheel

void Controller::ResolveTable() {
  table_ = LuckySpinnerTableConfig::Resolve(spinnerData);
  if (table_.IsValid()) return;
  Log::Error(
      "[LuckySpinner] Cannot resolve the table: the remote JSON is invalid and the fallback is missing.");
}

bool Controller::IsPreviewing() const {
  return Overrides::ShowNextOnCooldown.value_or(false) && !ComputeCanSpin();
}

// Rolls only where nothing is drawn yet, so repeated calls keep the prizes already on show.
void Controller::EnsureRoll() {
  if (!table_.IsValid()) return;
  if (currentSegments_.empty()) currentSegments_ = table_.RollFreshWheel();
  if (IsPreviewing() && nextSegments_.empty()) nextSegments_ = table_.RollFreshWheel();
}

void Controller::ApplyWheel() {
  wheel->Initialize(IsPreviewing() && !nextSegments_.empty() ? nextSegments_ : currentSegments_, spinnerData);
}

// ---- Spinning

bool Controller::IsReadyToSpin() const {
  if (isSpinning_) return false;
  if (!table_.IsValid()) Log::Error("[LuckySpinner] Table not resolved");
  return table_.IsValid();
}

void Controller::OnSpinClicked() {
  if (!IsReadyToSpin()) return;
  if (!ComputeCanSpin()) return RefreshState();
  Punch(spinButton->GetNode());
  isSpinning_ = true;
  // Ad spins are used up before the free one. The choice is fixed now, because an ad that answers
  // during a free spin raises the count and would otherwise be charged for it on landing.
  spinUsedAdCredit_ = adSpins_ > 0;
  // Comes before the pick, since it can still swap in a new wheel.
  RefreshState();
  const int index = PickWeightedTargetIndex(currentSegments_);
  // The callback holds its own copy of the reward, so later changes to the segments can't alter
  // the prize.
  wheel->SpinTo(index, [this, reward = currentSegments_.at(index)] { OnSpinComplete(reward); });
}

void Controller::OnAdSpinClicked() {
  if (!IsReadyToSpin()) return;
  adSpinButton->interactable = false;
  report::AdContext(report::AdReason::ExtraSpin);
  // The popup may be gone when the ad answers, so the callback holds a handle and checks it.
  AdManager::ShowRewarded([self = Handle<Controller>(*this)](const RewardedResponse& response) {
    if (self) self->OnAdAnswered(response.isRewardedCompleted);
  });
}

void Controller::OnAdAnswered(bool isCompleted) {
  if (isCompleted) ++adSpins_;
  // Lets the new credit bring up its wheel before the spin starts.
  RefreshState();
  isCompleted ? OnSpinClicked() : ShowToast(kTextAdFailed);
}

void Controller::OnSpinComplete(const SpinnerReward& reward) {
  DrainPendingReward();  // An ad that answered late can start a spin under the last one's popup.
  RecordSpin(reward);
  // Fired after the spin is recorded, so that listeners read the new time.
  SpinAvailabilityChanged.Fire();
  pendingReward_ = reward;
  // A prize popup would not be seen on a node that isn't running, so the arrival is handled at
  // once.
  if (IsRunning()) {
    keepPanelOpenAfterReward_ = spinUsedAdCredit_;
    rewardPopup->Show(reward, spinnerData);
  } else {
    DrainPendingReward();
  }
  isSpinning_ = false;
  RefreshState();
}

// ---- Paying

// The spin spent and its prize paid in one commit: a game killed under the prize's popup finds both or
// neither. What is left pending is only the prize's arrival on the home page.
void Controller::RecordSpin(const SpinnerReward& reward) {
  const SaveTransaction spin;
  ++DataModel::LuckySpinnerSpinCount;
  // An ad spin leaves the last spin's time alone, and so doesn't delay the next free one.
  if (spinUsedAdCredit_) {
    --adSpins_;
  } else {
    DataModel::LuckySpinnerLastSpinTime = QuorDateUtils::UtcNow();
  }
  payout.Deliver(reward);
}

void Controller::OnRewardPopupClosed() {
  DrainPendingReward();
  // After a free spin the panel closes with the prize; after an ad spin it stays for another.
  // Reading the flag also clears it.
  if (!std::exchange(keepPanelOpenAfterReward_, false)) return ClosePanel();
  wheel->ResetAllLoseFades();
  RefreshState();
}

void Controller::DrainPendingReward() {
  // Emptied before anything is shown, so a second call, or one after an exception, finds nothing
  // to repeat.
  const std::optional<SpinnerReward> reward = std::exchange(pendingReward_, std::nullopt);
  try {
    if (reward) payout.ShowArriving(*reward);
  } catch (const std::exception& error) {
    Log::Error("[LuckySpinner] DrainPendingReward threw: {}", error.what());
  }
}

}  // namespace kestrow
