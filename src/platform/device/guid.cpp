/*
 * Fills in the pattern of a version 4 UUID with digits from the system's random source.
 */
#include "platform/device/guid.h"

#include <random>

namespace kestrow {

std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::random_device random;
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& place : guid) {
    if (place == 'x') place = kDigits[random() % 16];
    // An index of 8 to 11 gives 8, 9, a or b, the variant digit of such a UUID.
    if (place == 'y') place = kDigits[8 + random() % 4];
  }
  return guid;
}

}  // namespace kestrow
