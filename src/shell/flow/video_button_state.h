#pragma once

#include <string>
#include <string_view>

namespace kestrow {

/// What remote configuration says of one rewarded button. No level locks a button by it.
struct VideoButtonState {
  static constexpr std::string_view VID_PEPPER = "pepper";
  static constexpr std::string_view VID_TAZER = "tazer";
  static constexpr std::string_view VID_DETECTOR = "detector";
  static constexpr std::string_view VID_DOG = "dog";
  static constexpr std::string_view VID_TANK = "tank";
  static constexpr std::string_view VID_HELI = "heli";
  static constexpr std::string_view VID_MOTO = "moto";

  std::string btnName;
  bool btnLevelEnabled = true;
  int leveltoActive = 0;
};

}  // namespace kestrow
