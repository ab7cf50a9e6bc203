#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/math/color.h"
#include "platform/ads/ad_types.h"

namespace kestrow {

/// The ad mediation service. It takes requests before it is initialised and serves them afterwards.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::string CountryCode() const = 0;
  virtual void ShowDebugger() = 0;

  /// Loading again is harmless. A failed load is reported and retried.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  /// For the full-screen formats. Uses up the loaded ad.
  virtual void Show(AdFormat format, const std::string& unitId) = 0;

  /// The banner sits at the bottom centre. It starts hidden, and loads by itself.
  virtual void CreateBanner(const std::string& unitId, Color background, float width) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual BannerLayout GetBannerLayout() const = 0;
  virtual float AdaptiveBannerHeight(float width) const = 0;

  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual bool HasConsentForm() const = 0;
  virtual void ShowConsentForm(std::function<void(const std::optional<ConsentError>&)> done) = 0;

  AdEvents& Events(AdFormat format) { return events_.at(static_cast<int>(format)); }

  Event<> onInitialized;

 private:
  std::array<AdEvents, 4> events_;
};

}  // namespace kestrow
