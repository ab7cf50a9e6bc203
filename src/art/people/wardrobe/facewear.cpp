/*
 * Adds hair, eyewear and small items to the head, one pattern per garment name. Places come from
 * the head's own surface, by angles or by face coordinates, with a lift that keeps a piece clear
 * of the skin or sinks it in. Glasses and shades share one frame builder. Paired pieces are
 * modelled on the right and mirrored.
 */
#include "art/people/wardrobe/wardrobe.h"

namespace kestrow {
namespace {

using namespace palette;

void Beard(Tailor& t, const Garment& c) {
  // The line gives the beard's upper edge in degrees; from there the shell runs down to the chin.
  // The ellipsoid below adds bulk in front.
  t.AddShell(HeadLine({-18, -18, -24, -24, -14, 4, -10, -30, -50}), kBeardThickness, c[0], false);
  t.Head().Ellipsoid({0.13f, 0.07f, 0.085f}, c[0]).At(0, -0.25f, 0.13f).Sides(10);
}

void Moustache(Tailor& t, const Garment& c) {
  const auto at = [](float x, float y) { return head::FacePoint({x, y}, 0.014f); };
  t.Head()
      .Tube({at(0.024f, -0.098f), at(0.08f, -0.112f), at(0.135f, -0.085f)}, 0.028f, c[0])
      .Taper(0.011f)
      .Mirror()
      .Sides(8);
}

void Goatee(Tailor& t, const Garment& c) {
  // The negative lift sinks the ellipsoid's middle under the skin, so it grows out of the chin.
  t.OnHead(0, -57, -0.008f).Ellipsoid({0.095f, 0.045f, 0.03f}, c[0]).Sides(10);
}

/// The right half of a pair of glasses, mirrored; what is added to it stands before the eye.
Model& Frames(Tailor& t, float halfWidth, Color color) {
  const Vec3 eye = head::FacePoint(head::kEye, 0.028f);
  // The bridge crosses the middle and needs no mirroring.
  t.Head().Rod({-0.045f, 0.02f, 0.292f}, {0.045f, 0.02f, 0.292f}, 0.009f, color);
  // The arm runs back from the outer side of the lens and ends at x = 0.305, just outside the
  // head's half width of 0.295.
  t.Head().Rod(eye + Vec3(halfWidth, 0.02f, -0.02f), {0.305f, 0.02f, 0.03f}, 0.009f, color).Mirror();
  return t.Head().Group().At(eye).Turn(0, 13, 0).Mirror();
}

void Glasses(Tailor& t, const Garment& c) {
  // The last point repeats the first, which closes the profile into a solid ring. Its radii run
  // from 0.08 to 0.096, so the half width of 0.088 starts the arm in the middle of the rim.
  const Outline rim{{0.08f, -0.008f}, {0.096f, -0.008f}, {0.092f, 0.008f}, {0.08f, 0.008f}, {0.08f, -0.008f}};
  Frames(t, 0.088f, c[0]).Lathe(rim, c[0]).Aim(kForward).Sides(14);
}

/// Lenses, frame.
void Shades(Tailor& t, const Garment& c) {
  const Outline lens =
      RoundCorners({{-0.092f, 0.07f}, {0.1f, 0.075f}, {0.085f, -0.085f}, {-0.07f, -0.08f}}, 0.055f);
  Model& eye = Frames(t, 0.09f, c[1]);
  // The lens lightens downwards from y = 0.02; at its lowest corner, -0.085, the amount is 0.105 /
  // 0.42 = 0.25.
  eye.Extrude(lens, 0.016f, c[0]).Paint([c](Vec3 p) {
    return Lighter(c[0], InverseLerp(0.02f, -0.4f, p.y));
  });
  eye.Box({0.19f, 0.02f, 0.026f}, c[1]).Round(0).At(0.004f, 0.068f, 0);
  eye.Box({0.016f, 0.07f, 0.004f}, Lighter(c[0], 0.7f)).Round(0).At(0.035f, 0.005f, 0.009f).Turn(0, 0, -30);
}

/// Lenses, frame; pushed up onto a helmet or the hair.
void Goggles(Tailor& t, const Garment& c) {
  // The inner group's y axis is aimed out of the head, so the cup and its glass are stacked along
  // y. The lift leaves room for what is worn beneath.
  Model& eye = t.OnHead(27, 43, 0.055f).Mirror().Group().Aim(kForward).Turn(14, 0, 0).Sides(12);
  eye.Cylinder(0.088f, 0.07f, c[1]).Taper(0.08f).Round(0);
  eye.Dome({0.064f, 0.022f, 0.064f}, c[0]).At(0, 0.035f, 0).Sides(10);
}

/// Glass, raised over the brow of a helmet.
void Visor(Tailor& t, const Garment& c) {
  const auto pointAt = [](float u, float v) {
    // `sag` is the square of around / 85: 0 in front and 1 at the sides. The glass thus covers 33
    // to 58 degrees in front but 7 to 18 at its ends, and bulges most halfway up.
    const float around = 85 - 170 * u, sag = around * around / 7225;
    return head::Point(around, Lerp(33 - 26 * sag, 58 - 40 * sag, v), 0.06f + 0.025f * std::sin(v * kPi));
  };
  t.Head().Sheet(12, 3, pointAt, c[0]).Paint([c](Vec3 p) {
    return Lighter(c[0], InverseLerp(0.2f, 0.4f, p.y));
  });
}

/// It lies under the eyes, which are drawn on it.
void EyeMask(Tailor& t, const Garment& c) {
  const auto pointAt = [](float u, float v) {
    // The half height is 21 degrees around the eyes, within 4 degrees of 27 to either side. It
    // falls to about 9 at the nose and from 57 degrees outwards.
    const float around = 84 - 168 * u, half = 9 + 12 * SmoothStep(30, 4, std::abs(std::abs(around) - 27));
    return head::Point(around, Lerp(-half * 0.95f, half, v), 0.0025f);
  };
  t.Head().Sheet(26, 4, pointAt, c[0]);
}

void Earrings(Tailor& t, const Garment& c) {
  t.Head().Ball(0.028f, c[0]).At(0.312f, -0.115f, 0.01f).Mirror();
}

void Microphone(Tailor& t, const Garment& c) {
  // Shared by the tube and the ball, so the tip stays on the end of the arm.
  const Vec3 end = head::Point(32, -27, 0.04f);
  t.Head().Tube({head::Point(88, -10, 0.04f), head::Point(60, -24, 0.04f), end}, 0.009f, c[0]).Sides(4);
  t.Head().Ball(0.022f, c[1]).At(end);
}

/// Petals, heart.
void Flower(Tailor& t, const Garment& c) {
  // Negative angles are on the left side of the head.
  Model& flower = t.OnHead(-48, 34, 0.06f).Group().Turn(20, 22, 0);
  flower.Extrude(RoundCorners(StarOutline(0.12f, 5, 0.35f), 0.06f, 2), 0.02f, c[0]);
  flower.Ball(0.028f, c[1]);
}

}  // namespace

// The keys are the names by which garments are looked up; each must be unique within the table.
GarmentPatterns FacewearPatterns() {
  return {{"beard", Beard},       {"moustache", Moustache},   {"goatee", Goatee}, {"glasses", Glasses},
          {"shades", Shades},     {"goggles", Goggles},       {"visor", Visor},   {"eyeMask", EyeMask},
          {"earrings", Earrings}, {"microphone", Microphone}, {"flower", Flower}};
}

}  // namespace kestrow
