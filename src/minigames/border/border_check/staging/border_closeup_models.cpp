#include "minigames/border/border_check/staging/border_closeup_models.h"

#include "art/model/palette.h"

namespace kestrow::BorderCheck {
namespace {

using namespace palette;

/// Half the cushion's width, out to its leather sides; the flaps hinge there.
constexpr float kCushionHalf = 0.29f;
constexpr Color kFoam = Rgb(0xffe9a0);
constexpr Color kSeatFelt = Rgb(0x5d6678);
/// The floor of the well under the gear boot: the dark of a cavity, a shade lighter.
const Color kWellFloor = Lighter(Rgb(0x20160f), 0.1f);

}  // namespace

/// A hand in a pale search glove, fingers along +x, lying palm down, with its flared cuff and the uniform's
/// sleeve reaching in from -x; pale, so that it stands out from the seat's tan and from the goods under it,
/// and the dark sleeve says whose hand it is.
void Glove(Model& m) {
  m.Ellipsoid({0.055f, 0.028f, 0.048f}, kSky).Sides(12);
  m.Capsule({0.03f, 0, -0.033f}, {0.095f, -0.012f, -0.036f}, 0.016f, kSky).Repeat(4, {0, 0, 0.022f});
  m.Capsule({0, 0, 0.045f}, {0.045f, -0.01f, 0.08f}, 0.017f, kSky);
  m.Lathe({{0.042f, 0}, {0.05f, 0.03f}, {0.058f, 0.05f}}, Darker(kSky, 0.15f))
      .Sides(12)
      .Turn(0, 0, 90)
      .At(-0.035f, 0, 0);
  m.Capsule({-0.09f, 0.004f, 0}, {-0.3f, 0.03f, 0}, 0.052f, kNavy);
}

/// A box cutter, its blade's tip at the origin in the seam and the cut running along +z: a chunky yellow
/// handle with a black grip and a thumb slide, and a broad steel blade with a bright edge, turned so that
/// its flat shows to the camera above the seat; stood upright and thin, it read as a pencil.
void BoxCutter(Model& m) {
  // Spun about its handle so that the blade's flat faces the camera, then leant back from the cut, so that
  // the blade shows below the handle on the screen rather than hidden under it.
  Model& knife = m.Group().Turn(0, 60, 0).Turn(-40, 0, 0);
  knife.Box({0.036f, 0.12f, 0.06f}, kYellow).Round(0.015f).At(0, 0.105f, -0.01f);
  knife.Box({0.04f, 0.07f, 0.034f}, kCharcoal).Round(0.01f).At(0, 0.12f, -0.02f);
  knife.Box({0.022f, 0.02f, 0.03f}, kInk).Round(0.006f).At(0, 0.06f, 0.026f);
  const Outline blade{{-0.03f, 0.05f}, {0.034f, 0.05f}, {0.034f, 0.012f}, {0.0f, -0.042f}, {-0.03f, -0.01f}};
  knife.Extrude(blade, 0.006f, kSilver).Round(0).Turn(0, -90, 0);
  knife.Rod({0, -0.01f, -0.03f}, {0, -0.042f, 0}, 0.004f, kSnow).Turn(0, -90, 0);
  knife.Rod({0, 0.03f, -0.01f}, {0, -0.004f, 0.03f}, 0.003f, Darker(kSilver, 0.35f)).Turn(0, -90, 0);
}

/// The cushion's leather top, in two flaps that meet at the seam, each padded in two long rolls. `open`
/// (0 to 1) pulls each back towards its hinge at the side, bunched up and lifted at its cut edge, as the
/// hands drag the seam apart: a shape that a straight blend between rest and open still draws as leather
/// pulled back, where one folded over its edge shrank through its middle on the way.
void CushionFlaps(Model& m, float open) {
  const float width = kCushionHalf - 0.005f;
  for (const float side : {-1.0f, 1.0f}) {
    Model& flap =
        m.Group()
            .At(side * kCushionHalf, 0.015f, 0)
            .Turn(0, 0, -side * 26 * open)
            .Scale(1 - 0.72f * open, 1 + 0.8f * open, 1)
            .Sides(8);  // Cut alike however far it is squeezed: the blend needs one mesh's vertices.
    for (int roll = 0; roll < 2; ++roll)
      flap.Box({width / 2 - 0.004f, 0.05f, 0.52f}, Lighter(kTan, 0.06f * roll))
          .Round(0.022f)
          .At(-side * width * (0.25f + 0.5f * roll), 0, 0);
    // The piping along the seam, stitched, and the flap's pale underside that shows as it lifts.
    flap.Capsule({-side * (width - 0.008f), 0.012f, -0.25f}, {-side * (width - 0.008f), 0.012f, 0.25f},
                 0.012f, Darker(kTan, 0.25f));
    flap.Box({0.004f, 0.008f, 0.03f}, kCream)
        .Round(0)
        .At(-side * (width - 0.024f), 0.026f, -0.23f)
        .Repeat(8, {0, 0, 0.066f});
    flap.Box({width - 0.01f, 0.006f, 0.5f}, kFoam).Round(0).At(-side * width / 2, -0.024f, 0);
  }
}

/// The rest of the cushion: leather sides with piping round the top, pale foam a hand thick, and the hollow
/// cut in it, lined with grey felt that the goods stand out on.
void CushionBox(Model& m) {
  const float half = kCushionHalf, length = 0.56f;
  const Color leather = Darker(kTan, 0.06f);
  m.Box({2 * half, 0.05f, length}, leather).Round(0.02f).At(0, -0.19f, 0);
  m.Box({2 * half, 0.2f, 0.05f}, leather).Round(0.024f).At(0, -0.1f, length / 2 - 0.025f).MirrorZ();
  m.Box({0.05f, 0.2f, length}, leather).Round(0.024f).At(half - 0.025f, -0.1f, 0).Mirror();
  m.Capsule({-half, 0, length / 2}, {half, 0, length / 2}, 0.013f, Darker(kTan, 0.25f)).MirrorZ();
  m.Capsule({half, 0, -length / 2}, {half, 0, length / 2}, 0.013f, Darker(kTan, 0.25f)).Mirror();
  // The foam, with the hollow cut into it: a wall on each side, its cut faces a shade darker.
  const float inner = half - 0.05f, foamLength = length / 2 - 0.05f;
  m.Box({inner - kHollowHalfWidth, 0.13f, 2 * foamLength}, kFoam)
      .Round(0.012f)
      .At((inner + kHollowHalfWidth) / 2, -0.075f, 0)
      .Mirror();
  m.Box({2 * kHollowHalfWidth, 0.13f, foamLength - kHollowHalfLength}, kFoam)
      .Round(0.012f)
      .At(0, -0.075f, (foamLength + kHollowHalfLength) / 2)
      .MirrorZ();
  m.Box({2 * kHollowHalfWidth, 0.01f, 2 * kHollowHalfLength}, kSeatFelt).Round(0).At(0, -kHollowFloor, 0);
  // Pores in the cut foam, so that it reads as foam rather than a yellow tray.
  m.Ball(0.008f, Darker(kFoam, 0.12f))
      .Sides(6)
      .At(kHollowHalfWidth + 0.002f, -0.05f, -0.12f)
      .Repeat(4, {0, 0, 0.08f})
      .Repeat(2, {0, -0.05f, 0.04f})
      .Mirror();
}

/// The seat's back, padded in rolls like the cushion, and its headrest on two posts: over the car's own, so
/// that the close-up reads as a car seat and not a tray.
void SeatBack(Model& m) {
  Model& back = m.Group().At(0, 0, -0.33f).Turn(-10, 0, 0);
  back.Box({2 * kCushionHalf, 0.6f, 0.13f}, Darker(kTan, 0.06f)).Round(0.05f).At(0, 0.24f, -0.02f);
  back.Box({0.16f, 0.5f, 0.05f}, kTan).Round(0.024f).At(0, 0.25f, 0.05f);
  back.Box({0.16f, 0.5f, 0.05f}, kTan).Round(0.024f).At(-0.175f, 0.25f, 0.045f).Repeat(2, {0.35f, 0, 0});
  back.Rod({-0.07f, 0.52f, -0.01f}, {-0.07f, 0.66f, -0.01f}, 0.01f, kSilver).Mirror();
  back.Box({0.32f, 0.15f, 0.11f}, kTan).Round(0.05f).At(0, 0.7f, -0.01f);
}

/// The gear stick's leather boot, folded in rings up to the knob, on a chrome ring: the knob's frame, 3.5
/// to 4.5 high.
void GearBoot(Model& m) {
  m.Lathe({{1.85f, 0},
           {1.8f, 0.3f},
           {1.45f, 0.55f},
           {1.55f, 0.8f},
           {1.15f, 1.15f},
           {1.25f, 1.4f},
           {0.85f, 1.75f},
           {0.95f, 2.0f},
           {0.55f, 2.35f},
           {0.42f, 2.7f}},
          kCocoa)
      .Sides(20);
  m.Torus(1.8f, 0.2f, kSilver).Turn(-90, 0, 0).At(0, 0.1f, 0);
}

/// What the boot hid: a well in the console round the stick's foot, walled and floored in dark trim under a
/// chrome rim, with the stick's ball joint and its mounting plate at the bottom.
void GearWell(Model& m) {
  constexpr float radius = 0.105f;
  const Color wall = Darker(kCharcoal, 0.25f);
  m.Cylinder(radius, 0.006f, kWellFloor).Round(0).Sides(20).At(0, 0.003f, 0);
  m.Box({0.042f, 0.034f, 0.008f}, wall).Round(0).At(0, 0.02f, radius).Around(16);
  m.Torus(radius + 0.004f, 0.008f, kSilver).Sides(20).At(0, 0.037f, 0);
  m.Box({0.07f, 0.008f, 0.07f}, kInk).Round(0.004f).At(0, 0.008f, 0);
  m.Cylinder(0.005f, 0.004f, kSteel).Round(0).At(0.026f, 0.013f, 0.026f).Mirror().MirrorZ();
  m.Ball(0.022f, kSilver).At(0, 0.02f, 0);
}

}  // namespace kestrow::BorderCheck
