#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "shell/needs/wanted_posters.h"

namespace kestrow::PullOver {

/// The face that a driver wears at rest, by its state's name.
enum class PullOverFaceAnimStates { Idle, Nervous, Angry };

/// A label for the traits that a role's driver carries; it changes nothing by itself.
enum class DriverKind { Normal, Drunk, Druged, Aggressive };

/// How drunk a driver is: only `kDrunk` turns the breathalyser red, and a drugged driver blows green.
inline constexpr float kSober = 0, kDrunk = 1, kDrugged = 2;

/// One role of a day as the records have it.
struct DriverData {
  std::string inspectorName;  ///< For the records only.
  DriverKind kind = DriverKind::Normal;
  std::string person;           ///< An outfit's id.
  int dialogId = 0;             ///< The opening line at the window.
  int weight = 1;               ///< Its chance against the day's other roles.
  std::array<int, 2> speeds{};  ///< The speed is drawn from [speeds[0], speeds[1]).
  float drunkness = kSober;
  bool isWeedUser = false;      ///< Smoke pours out of the window; only a drugged driver's.
  bool shouldSearched = false;  ///< Carries contraband: arrested after a search, rightly.
  bool isRuner = false;         ///< Flees when arrested.
  bool isMuscleMan = false;     ///< A larger body, with poses of its own.
  PullOverFaceAnimStates face = PullOverFaceAnimStates::Idle;
  std::string item;  ///< What the hands find on the driver, by the item catalogue's key.
  std::optional<WantedPersonEnum> wantedPersonID;
};

struct PullOverDayDrivers {
  std::string name;
  std::vector<DriverData> drivers;
};

struct PullOverRecords {
  std::vector<PullOverDayDrivers> days;
  /// The pool of cars on the road, each by its `carValue`: its number among the road cars.
  std::vector<int> cars;
};

/// From assets/levels/pull_over.json. Refuses a day of other than three to five roles, a speed range that is
/// empty, smoke from a driver who is not drugged, an item whose harm does not match the driver's, and a car
/// that is not among the road cars.
PullOverRecords LoadPullOverRecords();

}  // namespace kestrow::PullOver
