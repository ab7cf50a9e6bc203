/*
 * Keeps the home page's view of the free spin current: a button that is locked by level and counts
 * down, and a badge. Both share one base, which refreshes them on showing, on regained focus and
 * on the wheel's event. Between those, the button checks every frame, while the badge sleeps in a
 * routine until the cooldown should be over.
 */
#include "liveops/wheel/spinner_home_button.h"

#include "core/persistence/data_model.h"
#include "core/util/quor_date_utils.h"
#include "engine/base/log.h"
#include "liveops/wheel/spinner_controller.h"
#include "shell/home/button_rail.h"

namespace kestrow {
namespace {

using Controller = LuckySpinnerController;

// Wakes the badge slightly after the due time, so that rounding doesn't leave it just short.
constexpr float kWakeMargin = 0.05f;

}  // namespace

float FreeSpinWatcher::ResolveCooldownHours() {
  const float shared = Controller::SharedCooldownHours;
  // The wheel's popup publishes its cooldown only once opened; until then the default of 24 hours
  // stands in. A positive remote override wins over both.
  return Controller::CooldownOr(shared > 0 ? shared : Controller::kDefaultCooldownHours);
}

void FreeSpinWatcher::OnEnable() {
  Controller::SpinAvailabilityChanged.Add(*this, &FreeSpinWatcher::Refresh);
  Refresh();
}

void FreeSpinWatcher::OnDisable() {
  // Paired with the subscription in OnEnable: a hidden watcher gets no events, and showing it
  // again doesn't subscribe it twice.
  Controller::SpinAvailabilityChanged.RemoveAllOf(*this);
  StopAllRoutines();
}

void FreeSpinWatcher::OnFocus(bool hasFocus) {
  if (hasFocus && IsRunning()) Refresh();
}

// ---- Gate

void LuckySpinnerMainButtonGate::Refresh() {
  lastLevel_ = DataModel::CurrentLevel;
  lastThreshold_ = DataModel::LuckySpinnerShowLevelIndex;
  const bool unlocked = lastLevel_ >= lastThreshold_;
  if (debugLog) {
    Log::Info("[LuckySpinnerButtonGate] curLevel={} threshold={} unlocked={}", lastLevel_, lastThreshold_,
              unlocked);
  }
  entry->SetLocked(!unlocked);
  entry->button->interactable = unlocked;
  for (const Handle<Node>& part : content) part->SetActive(unlocked);

  const bool isReady = Controller::HasSpinAvailable(ResolveCooldownHours());
  labelObject->SetActive(unlocked && isReady);
  timerText->GetNode().SetActive(unlocked && !isReady);
  // Fills in the text at once, so no old time is seen until the next update.
  if (unlocked && !isReady) TickCooldownTimer();
}

void LuckySpinnerMainButtonGate::OnUpdate() {
  // Nothing announces a change of level or threshold here, so both are compared with the values
  // last shown.
  if (DataModel::CurrentLevel != lastLevel_ || DataModel::LuckySpinnerShowLevelIndex != lastThreshold_) {
    Refresh();
  } else if (timerText->GetNode().IsActiveSelf()) {
    TickCooldownTimer();
  }
}

void LuckySpinnerMainButtonGate::TickCooldownTimer() {
  const TimeSpan left = Controller::TimeToFreeSpin(ResolveCooldownHours());
  if (left <= TimeSpan()) return Refresh();
  // Rounded up, so the final minute reads 00:01 instead of 00:00, and 59.5 minutes read 01:00.
  const int minutes = CeilToInt(left.TotalMinutes());
  const std::string token = fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
  if (std::exchange(lastTimerToken_, token) != token) timerText->SetText(token);
}

// ---- Badge

void LuckySpinnerNotificationBadge::Refresh() {
  const float cooldown = ResolveCooldownHours();
  const bool visible = Controller::HasSpinAvailable(cooldown);
  if (debugLog) {
    Log::Info("[Badge] Refresh canSpin={} cooldown={}h lastSpin={} now={}", visible, cooldown,
              DataModel::LuckySpinnerLastSpinTime.Value().Iso(), QuorDateUtils::UtcNow().Iso());
  }
  badgeObject->SetActive(visible);
  // Ends the earlier wait first, so repeated refreshes never leave two running.
  StopAllRoutines();
  if (!visible) StartRoutine(WaitUntilAvailable(cooldown));
}

Routine LuckySpinnerNotificationBadge::WaitUntilAvailable(float cooldownHours) {
  while (!Controller::HasSpinAvailable(cooldownHours)) {
    const auto left = static_cast<float>(Controller::TimeToFreeSpin(cooldownHours).TotalSeconds());
    // With 150 seconds left and pieces of 60, it waits 60, 60 and about 30.05, working out the
    // rest anew each time.
    co_await RealSeconds(std::min(maxWaitChunkSeconds, left + kWakeMargin));
  }
  Refresh();
}

}  // namespace kestrow
