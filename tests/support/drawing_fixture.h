#pragma once

#include "engine/render/offscreen_context.h"
#include "support/engine_fixture.h"

namespace kestrow {

inline constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A running engine whose frames can be drawn off screen and looked at.
class DrawingFixture : public EngineFixture {
 protected:
  /// Runs one frame and draws it, at the size last given to `Screen::SetWindowPixels`.
  const Bitmap& DrawFrame();
  /// The colour of the last drawn frame at a point of the virtual screen.
  Color ColorAt(Vec2 screenPoint) const;
  gl::Context& Context() { return context_; }

 private:
  OffscreenContext context_{1, 1};
  Bitmap frame_;
};

/// Matches a colour to within `tolerance` in every channel.
MATCHER_P2(IsColorWithin, tolerance, expected, "") {
  const Vec4 gap =
      glm::abs(Vec4(arg.r - expected.r, arg.g - expected.g, arg.b - expected.b, arg.a - expected.a));
  return std::max({gap.r, gap.g, gap.b, gap.a}) <= tolerance;
}
inline auto LooksLike(Color expected, float tolerance = 0.02f) { return IsColorWithin(tolerance, expected); }

void PrintTo(const Color& color, std::ostream* out);

}  // namespace kestrow
