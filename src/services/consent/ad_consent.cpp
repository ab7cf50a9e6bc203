/*
 * Lets the player change the consent to personalised ads, then reloads the banner, interstitial
 * and rewarded ads. Where there is no form, or the form reports an error, consent is set to false
 * instead. Both ways end in `ReloadAdsAfterConsentChange`, which spreads the loading over two
 * delays.
 */
#include "services/consent/ad_consent.h"

#include "engine/base/log.h"
#include "engine/routine/delay.h"
#include "platform/ads/ad_network.h"
#include "platform/platform.h"

namespace kestrow {
namespace {

constexpr float kBannerReloadSeconds = 2;
constexpr float kFullScreenReloadSeconds = 0.75f;

AdNetwork& Network() { return Platform::Current().ads; }

// Catches only what is thrown while the step runs. Callbacks that the step leaves for later run
// outside this try.
void WarnOnFailure(std::string_view what, const Action& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::Warning("{}: {}", what, error.what());
  }
}

void ReloadAdsAfterConsentChange(const AdUnits& units) {
  WarnOnFailure("Ad init/load error", [&] {
    Network().HideBanner();
    // The units are captured by value, since the caller's reference may be gone when the delay
    // ends. Ad removal is checked at that time too.
    Delay(kBannerReloadSeconds, [units] {
      Network().Load(AdFormat::Banner, units.banner);
      if (!AdManager::IsAdRemoveActive()) Network().ShowBanner();
    });
    Delay(kFullScreenReloadSeconds, [units] {
      if (!AdManager::IsAdRemoveActive()) Network().Load(AdFormat::Interstitial, units.interstitial);
      // Rewarded ads are loaded even with ad removal active, unlike interstitials.
      Network().Load(AdFormat::Rewarded, units.rewarded);
    });
  });
}

void RevokeAdConsent(const AdUnits& units) {
  WarnOnFailure("Ad consent revoke error", [&] {
    // Set before the reload, so that the new ads are requested under the new terms.
    Network().SetHasUserConsent(false);
    ReloadAdsAfterConsentChange(units);
  });
}

void OnFormClosed(const AdUnits& units, const std::optional<ConsentError>& error) {
  if (!error) return ReloadAdsAfterConsentChange(units);
  Log::Warning("Ad consent: form unavailable ({}) {} — falling back to revoke.", error->code, error->message);
  RevokeAdConsent(units);
}

}  // namespace

void OnAdConsentRequested(const AdUnits& units) {
  if (!AdManager::IsAdSdkInitialized()) {
    return Log::Warning("Ad consent: SDK not initialized yet, consent form cannot be shown.");
  }
  WarnOnFailure("Ad consent error", [&] {
    if (!Network().HasConsentForm()) return RevokeAdConsent(units);
    Network().ShowConsentForm([units](const auto& error) { OnFormClosed(units, error); });
  });
}

}  // namespace kestrow
