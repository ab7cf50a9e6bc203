#pragma once

#include "art/sets/luggage.h"

/// The concourse's own pieces. Like those of the sets, each stands on y = 0 with its front to -z.
namespace kestrow::SnifferDog {

inline constexpr float kFountainRadius = 1.5f;
void Fountain(Model& m);

/// An oval along z: two half circles, this far apart.
inline constexpr float kCarouselStraight = 4.4f;
inline constexpr float kCarouselRadius = 1.8f;
inline constexpr float kCarouselHeight = 0.4f;
void Carousel(Model& m);

inline const Vec2 kKioskSize{3.6f, 1.5f};
void CoffeeKiosk(Model& m);
/// Within a radius of 1, stools and all.
void CafeTable(Model& m);

inline const Vec2 kShelfSize{2.4f, 0.7f};
void GiftShelf(Model& m, Color color);

/// A trough of clipped bushes along z, centred on the origin.
void Hedge(Model& m, float length);

void Carpet(Model& m, Vec2 size, Color color);
/// The police star, inlaid where the search starts.
void FloorCrest(Model& m);
/// A runner with arrows, from the origin along +z.
void Walkway(Model& m, float length);

}  // namespace kestrow::SnifferDog
