/*
 * Gives each ad format its text name, from a table in the enum's order.
 */
#include "platform/ads/ad_types.h"

#include <array>

namespace kestrow {

std::string_view NameOf(AdFormat format) {
  static constexpr std::array kNames = {"banner", "interstitial", "rewarded", "app_open"};
  return kNames.at(static_cast<int>(format));
}

}  // namespace kestrow
