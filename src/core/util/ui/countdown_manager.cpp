/*
 * Runs a countdown held as whole hours, minutes and seconds, with a fractional second beneath
 * them. Each frame lowers the fraction, borrows from the larger units if needed, writes the label
 * and, at zero, fires the event. Writing the label at zero also stops the countdown, so the event
 * does not repeat every frame.
 */
#include "core/util/ui/countdown_manager.h"

#include <fmt/core.h>

#include "core/localization/localizator.h"
#include "core/localization/shared_texts.h"
#include "engine/frame/time.h"
#include "engine/ui/label.h"

namespace kestrow {

void CountdownManager::SetTime(int hour, int minute, int second) {
  hours_ = std::max(hour, 0);
  minutes_ = std::max(minute, 0);
  seconds_ = std::max(second, 0);
  secondReal_ = second;
  WriteLabel();
}

void CountdownManager::StartCountdown() {
  if (IsItCompleted()) return CallCompleteEvent();
  isStart_ = true;
  backImg->color = activeColor;
}

void CountdownManager::EndIt(bool withCallback) {
  StopCountdown();
  timeTxt->SetText(Localizator::Localize(kTextEnded));
  backImg->color = endColor;
  if (withCallback) CallCompleteEvent();
}

void CountdownManager::OnEnable() {
  // Drops the fraction, so a resumed countdown starts from the full second shown.
  secondReal_ = seconds_;
  WriteLabel();
}

void CountdownManager::OnUpdate() {
  if (!isStart_) return;
  secondReal_ -= Time::Delta();
  // Rounding up shows 4.2 as 5, and 0 only once the time is up.
  seconds_ = CeilToInt(secondReal_);
  if (seconds_ <= 0) BorrowMinute();
  WriteLabel();
  // Comes after the label, so a listener that sets a new time is not overwritten by the end
  // message.
  if (IsItCompleted()) CallCompleteEvent();
}

// From 1:00:00 the first update goes to 0:59:59. With nothing to borrow, the seconds stay at or
// below 0, which marks the end.
void CountdownManager::BorrowMinute() {
  if (minutes_ > 0) {
    --minutes_;
  } else if (hours_ > 0) {
    --hours_;
    minutes_ = 59;
  } else {
    return;
  }
  secondReal_ = seconds_ = 59;
}

void CountdownManager::WriteLabel() {
  if (IsItCompleted()) return EndIt(false);
  timeTxt->SetText(fmt::format("{:02}:{:02}:{:02}", hours_, minutes_, seconds_));
}

}  // namespace kestrow
