#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/needs/wanted_posters.h"

namespace kestrow::BreathTest {

/// The queue stops with one passenger left, and a fourth would be brought to the analyser after the end: a
/// day holds exactly three, one for each decision.
inline constexpr int kPassengersPerDay = 3;

/// One passenger as the records have them; the scene makes an `AirPortCharacter` of each.
struct PassengerData {
  std::string person;  ///< An outfit's id.
  int talkID = 0;      ///< The line in the bubble, a fair clue to the reading.
  int drunkNess = 0;   ///< 1 drunk, 0 sober.
  std::optional<WantedPersonEnum> wantedPersonID;
};

struct QueueCharsByDay {
  std::vector<PassengerData> chars;  ///< In queue order.
};

struct BreathRecords {
  std::vector<QueueCharsByDay> days;
};

/// From assets/levels/breath_test.json. A day of other than three passengers is refused.
BreathRecords LoadBreathRecords();

}  // namespace kestrow::BreathTest
