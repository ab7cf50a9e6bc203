/*
 * Works out the seconds left in a quest period and counts them down for display. SecondsLeftOf
 * reads the clock, while QuestCountdown only subtracts the frame times it is given.
 */
#include "liveops/quests/quest_countdown.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/localization/localizator.h"
#include "core/localization/text_arguments.h"
#include "core/util/quor_date_utils.h"

namespace kestrow {
namespace {

constexpr int kTextDaysAndHours = 13606;  ///< "{0}D {1}H", in each language's own letters.

}  // namespace

int SecondsLeftOf(int periodHours, DateTime start) {
  // Bounded, since a clock that was set back by decades would overflow.
  const double left = periodHours * 3600.0 - std::trunc((QuorDateUtils::Now() - start).TotalSeconds());
  // A period that is over gives 0, and the upper bound still fits an int.
  return static_cast<int>(std::clamp(left, 0.0, 1e9));
}

void QuestCountdown::Set(int secondsLeft) {
  hours_ = secondsLeft / 3600;
  minutes_ = secondsLeft % 3600 / 60;
  seconds_ = static_cast<float>(secondsLeft % 60);
}

void QuestCountdown::CalculateChange(float deltaSeconds) {
  seconds_ -= deltaSeconds;
  // Borrows from the minutes and hours once the seconds run out: 1:0:0 becomes 3600 - 1 = 3599,
  // which is 0:59:59. At the end it stays at zero.
  if (seconds_ <= 0) Set(std::max(hours_ * 3600 + minutes_ * 60 - 1, 0));
}

std::string QuestCountdown::GetTimeStringFromDateData() const {
  if (hours_ >= 24) {
    const TextArgument daysAndHours[] = {hours_ / 24, hours_ % 24};
    return WithArguments(Localizator::Localize(kTextDaysAndHours, "{0}D {1}H"), daysAndHours);
  }
  return fmt::format("{}:{}:{}", hours_, minutes_, static_cast<int>(std::ceil(seconds_)));
}

}  // namespace kestrow
