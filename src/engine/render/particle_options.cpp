/*
 * Computes a white picture for each particle shape, with the shape held in alpha alone, and packs
 * them all into an atlas when a sprite is first asked for.
 */
#include "engine/render/particle_options.h"

#include "engine/render/sprite_atlas.h"

namespace kestrow {
namespace {

constexpr int kPixels = 96;

/// How far inside a five-pointed star a point is, roughly.
float InsideStar(Vec2 point) {
  // Folds the five tips onto one: the angle from the nearest tip, from 0 to 36 degrees. A point 50
  // degrees from straight up gives 22.
  const float fromTip = std::abs(Repeat(std::atan2(point.x, point.y) + kPi / 5, 2 * kPi / 5) - kPi / 5);
  const Vec2 folded = Length(point) * Vec2(std::sin(fromTip), std::cos(fromTip));
  return std::min(0.5f - glm::dot(folded, Vec2(0.875f, 0.485f)), 0.95f - Length(point));
}

/// `point` runs from (-1, -1) to (1, 1).
float Opacity(ParticleShape shape, Vec2 point) {
  // The picture is 2 units wide, so opacity climbs from 0 to 1 over 1/32 of a unit, which is 1.5
  // pixels.
  const auto edge = [](float inside) { return Clamp01(inside * kPixels / 3); };
  const float radius = Length(point);
  switch (shape) {
    case ParticleShape::Disc: return edge(1 - radius);
    case ParticleShape::Soft: return SmoothStep(1, 0, radius);
    case ParticleShape::Square: return edge(0.25f - Length(glm::max(glm::abs(point) - 0.75f, 0.0f)));
    case ParticleShape::Ring: return edge(0.1f - std::abs(radius - 0.9f));
    case ParticleShape::Star: return edge(InsideStar(point));
    case ParticleShape::Sparkle: return edge(Length(1.1f - glm::abs(point)) - 1.11f);
  }
  return 0;
}

Bitmap Paint(ParticleShape shape) {
  Bitmap picture(kPixels, kPixels);
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 0; x < kPixels; ++x) {
      const Vec2 point = Vec2(2 * x + 1 - kPixels, kPixels - 2 * y - 1) / static_cast<float>(kPixels);
      picture.At(x, y) = ToPixel(kWhite.WithAlpha(Opacity(shape, point)));
    }
  }
  return picture;
}

}  // namespace

const Sprite& ParticleSprite(ParticleShape shape) {
  static const std::vector<Sprite> sprites = [] {
    // With its gap a picture takes about 112 pixels, so the page has room for three across and the
    // six shapes fit.
    SpriteAtlas atlas({.pageSize = 384, .gap = 16, .texture = {.mipmaps = true}});
    std::vector<Sprite> all;
    // The list is indexed by the enum's value, so `Sparkle` must stay its last entry.
    for (int i = 0; i <= static_cast<int>(ParticleShape::Sparkle); ++i)
      all.push_back(atlas.Add(Paint(ParticleShape(i))));
    return all;
  }();
  return sprites.at(static_cast<int>(shape));
}

}  // namespace kestrow
