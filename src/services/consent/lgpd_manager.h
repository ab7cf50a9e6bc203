#pragma once

#include "engine/scene/component.h"

namespace kestrow {

/// Finds out whether the player is in Brazil, whose data protection law is the LGPD.
class LGPDManager final : public Component {
 public:
  /// Starts the geo-IP lookup, which has two seconds to answer.
  void StartPrefetching();

  static bool IsGeoIpReady();
  /// By the lookup if it has found a country, else by the device's region.
  static bool IsBrazil();
};

}  // namespace kestrow
