#include "services/ads/interstitial_pacing.h"

#include "core/persistence/data_model.h"
#include "platform/platform.h"

namespace kestrow {

bool InterstitialPacing::Admit(bool isMission) {
  using namespace DataModel;
  if (CurrentLevel <= AdsStartsFrom) return false;
  ++adsLevelStepSayac_;
  const bool inSecondSection = Section1LevelCount - 1 <= static_cast<float>(CurrentLevel);
  AdsTime = inSecondSection ? Section2AdsTime : Section1AdsTime;

  // Pacing by requests instead of time. Nothing sets it, and above 1 it never admits an ad.
  if (AdsLevelStep != -1) {
    if (adsLevelStepSayac_ >= AdsLevelStep) return true;
    adsLevelStepSayac_ = 0;
    return false;
  }
  const TimeSpan elapsed = Platform::Current().clock->Now() - lastInterstitial_;
  return elapsed.TotalSeconds() >= (isMission ? MissionAdsTime : AdsTime).Value();
}

void InterstitialPacing::RestartGap() { lastInterstitial_ = Platform::Current().clock->Now(); }

}  // namespace kestrow
