/*
 * Reads the build's switches and keys from a JSON asset on first use and keeps them for the rest
 * of the run.
 */
#include "services/startup/quor_config.h"

#include "engine/data/record.h"

namespace kestrow {
namespace {

QuorConfig ReadConfig(const Record& file) {
  return {.firebase = file["Firebase"].Bool(),
          .appLovinKey = file["AppLovinKey"].Text(),
          .adUnits = {.banner = file["ANDROIDApplovinBannerUnitId"].Text(),
                      .interstitial = file["ANDROIDApplovinIntersititialUnitId"].Text(),
                      .rewarded = file["ANDROIDApplovinRewarded_UnitId"].Text()},
          .appOpenUnitId = file["AppOpenUnitId"].Text(),
          .appsflyerDevKey = file["AppsflyerDevKey"].Text(),
          .appStoreAppId = file["AppStoreAppId"].Text(),
          .supportFormUrl = file["SupportFormUrl"].Text()};
}

}  // namespace

const QuorConfig& QuorConfig::GetInstance() {
  // A load that throws leaves the static unset, so the next call tries again.
  static const QuorConfig config = ReadConfig(Record::Load("SDK Config File.json"));
  return config;
}

}  // namespace kestrow
