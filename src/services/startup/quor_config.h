#pragma once

#include <string>

#include "services/ads/ad_manager.h"

namespace kestrow {

/// The switches and keys of this build, from the asset "SDK Config File".
struct QuorConfig {
  bool firebase = false;  ///< Off, remote configuration is never asked for and start-up never ends.
  std::string appLovinKey;
  AdUnits adUnits;
  std::string appOpenUnitId;
  std::string appsflyerDevKey;
  std::string appStoreAppId;
  std::string supportFormUrl;  ///< Ends in "userId=".

  static const QuorConfig& GetInstance();
};

}  // namespace kestrow
