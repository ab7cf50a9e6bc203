#include "liveops/race/race_countdown.h"

#include "art/ui/text.h"
#include "core/localization/localizator.h"
#include "core/localization/shared_texts.h"
#include "core/localization/text_arguments.h"
#include "core/util/quor_date_utils.h"

namespace kestrow::RaceEvent {
namespace {

constexpr int kTextTimeLeft = 919;
/// Each part's number with its unit, in the language's own short form ("2d", "2 T.").
constexpr int kTextDays = 28500, kTextHours = 28501, kTextMinutes = 28502, kTextSeconds = 28503;

std::string Part(int count, int unitText) {
  const std::array<TextArgument, 1> number{std::int64_t{count}};
  return WithArguments(Localizator::Localize(unitText), number) + " ";
}

std::string UnlessZero(int count, int unitText) { return count == 0 ? "" : Part(count, unitText); }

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
  // Read as the whole seconds that remain after this instant: a day's race opens on "23h 59m 59s", as a
  // countdown that has already ticked once does, never on the "1d 0s" of the very instant it began.
  left > TimeSpan() ? WriteTime(left - TimeSpan::FromTicks(1)) : EndIt(true);
}

void RaceCountdown::WriteTime(TimeSpan left) {
  const std::string time = UnlessZero(left.Days(), kTextDays) + UnlessZero(left.Hours(), kTextHours) +
                           UnlessZero(left.Minutes(), kTextMinutes) + Part(left.Seconds(), kTextSeconds);
  if (std::exchange(written_, time) != time) WriteToTextboxs({kTextTimeLeft, {time}});
}

void RaceCountdown::WriteToTextboxs(const kit::Text& text) {
  for (const Handle<Label>& label : timeTxt) text.ShowOn(*label);
}

}  // namespace kestrow::RaceEvent
