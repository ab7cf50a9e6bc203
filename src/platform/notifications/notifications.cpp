/*
 * Gives each permission the text used in settings and saved files.
 */
#include "platform/notifications/notifications.h"

#include <array>

namespace kestrow {

std::string_view NameOf(NotificationPermission permission) {
  // Indexed by the enum's value, so both must keep the same order.
  static constexpr std::array kNames = {"NotDetermined", "Denied", "Authorized", "Provisional"};
  return kNames.at(static_cast<int>(permission));
}

}  // namespace kestrow
