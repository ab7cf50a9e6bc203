/*
 * Layers a touch-blocking gradient, the world cover and a faint sunburst on an end panel's canvas,
 * then returns an empty frame, raised by half the banner strip less 10 units.
 */
#include "shell/end_panels/backdrop.h"

#include "art/ui/banner_strip.h"
#include "engine/render/world_cover.h"

namespace kestrow {

Node& AddEndBackdrop(Node& canvas, Color top, Color bottom, float raysAt) {
  AddShape(canvas, "Backdrop", Stretched(-4), {.fill = top, .fillBottom = bottom}).blocksTouches = true;
  canvas.Add<WorldCover>();
  kit::AddSunburst(canvas, {.at = {0, raysAt}, .size = {1900, 1900}}, kWhite.WithAlpha(0.3f));
  return AddRect(
      canvas, "Frame",
      {.at = {0, kit::kTabletBannerStrip / 2 - 10}, .size = {1080, 1920 - kit::kTabletBannerStrip}});
}

}  // namespace kestrow
