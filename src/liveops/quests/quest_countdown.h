#pragma once

#include <string>

#include "platform/time/date_time.h"

namespace kestrow {

/// Of a period that began at `start` by the device's clock; never below 0.
int SecondsLeftOf(int periodHours, DateTime start);

/// What the quest panel shows of a period. Its minutes last 59 seconds, so set it again at each showing.
class QuestCountdown {
 public:
  void Set(int secondsLeft);
  void CalculateChange(float deltaSeconds);
  /// "5:7:30", and from a day up "2D 5H".
  std::string GetTimeStringFromDateData() const;

 private:
  int hours_ = 0;
  int minutes_ = 0;
  float seconds_ = 0;  ///< Shown rounded up.
};

}  // namespace kestrow
