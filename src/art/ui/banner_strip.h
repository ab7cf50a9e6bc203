#pragma once

namespace kestrow::kit {

// The most that the banner ad covers at the bottom of the screen. It lies over every canvas.
inline constexpr float kBannerStrip = 126;
inline constexpr float kTabletBannerStrip = 180;

}  // namespace kestrow::kit
