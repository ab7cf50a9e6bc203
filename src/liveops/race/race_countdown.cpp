#include "liveops/race/race_countdown.h"

#include "art/ui/text.h"
#include "core/localization/shared_texts.h"
#include "core/util/quor_date_utils.h"

namespace kestrow::RaceEvent {
namespace {

constexpr int kTextTimeLeft = 919;

std::string UnlessZero(int count, char suffix) {
  return count == 0 ? "" : fmt::format("{}{} ", count, suffix);
}

}  // namespace

void RaceCountdown::StartCountdown(DateTime start) {
  end_ = start.AddSeconds(TotalSeconds);
  written_.clear();
  isStarted_ = true;
}

void RaceCountdown::EndIt(bool withCallback) {
  StopCountdown();
  WriteToTextboxs(kTextEnded);
  if (withCallback) onTimeComplete.Fire();
}

void RaceCountdown::CheckTime() {
  if (!isStarted_) return;
  const TimeSpan left = end_ - QuorDateUtils::Now();
  left > TimeSpan() ? WriteTime(left) : EndIt(true);
}

void RaceCountdown::WriteTime(TimeSpan left) {
  const std::string time =
      fmt::format("{}{}{}{}s ", UnlessZero(left.Days(), 'd'), UnlessZero(left.Hours(), 'h'),
                  UnlessZero(left.Minutes(), 'm'), left.Seconds());
  if (std::exchange(written_, time) != time) WriteToTextboxs({kTextTimeLeft, {time}});
}

void RaceCountdown::WriteToTextboxs(const kit::Text& text) {
  for (const Handle<Label>& label : timeTxt) text.ShowOn(*label);
}

}  // namespace kestrow::RaceEvent
