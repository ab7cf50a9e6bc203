#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace kestrow {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
inline constexpr std::array kAdFormats = {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded,
                                          AdFormat::AppOpen};

/// "banner", "interstitial", "rewarded" or "app_open".
std::string_view NameOf(AdFormat format);

struct AdInfo {
  std::string network;
  std::string unitId;
  std::string format;
  std::string placement;
  std::string creativeId;
  double revenue = 0;  ///< US dollars.
};

struct AdError {
  int code = 0;
  std::string message;
};

/// What happens to the ads of one format. A full-screen ad that is shown goes through displayed, revenue
/// paid, perhaps reward received, and hidden; one that is not gives display failed and nothing else.
struct AdEvents {
  Event<const AdInfo&> loaded;
  Event<const AdError&> loadFailed;
  Event<const AdInfo&> displayed;
  Event<const AdError&, const AdInfo&> displayFailed;
  Event<const AdInfo&> clicked;
  Event<const AdInfo&> revenuePaid;
  Event<const AdInfo&> rewardReceived;
  Event<const AdInfo&> hidden;
};

/// In the phone's density-independent points, from the bottom centre of the screen.
struct BannerLayout {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

struct ConsentError {
  std::string code;
  std::string message;
};

}  // namespace kestrow
