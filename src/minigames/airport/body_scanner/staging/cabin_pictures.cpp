#include "minigames/airport/body_scanner/staging/cabin_pictures.h"

#include <fmt/core.h>

#include "engine/render/bitmap.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_picture.h"

namespace kestrow::XrayKabin {
namespace {

constexpr int kPixels = 256;
/// The scan's amber, as a real body scanner marks what it finds.
constexpr Color kScanGlow = Rgb(0xffd24a);
/// How far into the shape its bright rim reaches, in pixels: thick enough to read at the tablet's size.
constexpr int kRim = 5;
/// The body's glow, below the rim's, and how much of the model's own light and shade shows through it.
constexpr float kBodyAlpha = 0.55f, kShadeShows = 0.7f;
/// A dark edge round the outside of the shape, in pixels, which parts it from another item that it lies
/// over, as the tablet's own ground would.
constexpr int kHalo = 9;
constexpr Color kHaloInk = Rgb(0x0b1533);

float Coverage(const Bitmap& picture, int x, int y) {
  return picture.Contains(x, y) ? picture.At(x, y).a / 255.0f : 0;
}

/// The least coverage within `reach` pixels of a pixel, low on the shape's edges and round its holes; or
/// with `most`, the greatest, high just outside the shape.
float CoverageWithin(const Bitmap& picture, int x, int y, int reach, bool most) {
  float found = most ? 0 : 1;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (dx * dx + dy * dy > reach * reach) continue;
      const float covered = Coverage(picture, x + dx, y + dy);
      found = most ? std::max(found, covered) : std::min(found, covered);
    }
  }
  return found;
}

}  // namespace

void AsScanned(Bitmap& picture) {
  const Bitmap model = picture;
  for (int y = 0; y < model.Height(); ++y) {
    for (int x = 0; x < model.Width(); ++x) {
      const float covered = Coverage(model, x, y);
      if (covered <= 0) {
        picture.At(x, y) = ToPixel(kHaloInk.WithAlpha(CoverageWithin(model, x, y, kHalo, true)));
        continue;
      }
      const Pixel lit = model.At(x, y);
      const float shade = (lit.r + lit.g + lit.b) / (3 * 255.0f);
      const float rim = covered - CoverageWithin(model, x, y, kRim, false);
      const float light = Lerp(1 - kShadeShows, 1, shade) + rim * 0.4f;
      const Color glow = kScanGlow * Color{light, light, light, covered * std::max(kBodyAlpha, rim)};
      picture.At(x, y) = ToPixel(glow);
    }
  }
}

Sprite TabletPicture(const items::Item& item) {
  const PictureOptions flat{.width = kPixels,
                            .height = kPixels,
                            .yaw = 180,
                            .pitch = 0,
                            .fieldOfView = 0,
                            .margin = 0.06f,  // room for the dark edge
                            .touchUp = AsScanned};
  const auto build = [item](Node& node) {
    MeshRenderer& model = items::AddItem(node, item).Require<MeshRenderer>();
    model.castsShadow = false;
    model.Slot(0) = {.color = kWhite};
  };
  return PictureOf(fmt::format("body scanner/{}", item.key), build, flat);
}

}  // namespace kestrow::XrayKabin
