/*
 * Paints the game's badge from geometric stencils into a bitmap that backs one shared sprite.
 * PaintEmblem runs the four painters over the same IconPainter from back to front, and most shapes
 * go through Inked, which gives them a common outline and shading. Coordinates are centred on x =
 * 0 with y pointing up.
 */
#include "shell/boot/emblem.h"

#include "art/model/palette.h"
#include "art/ui/icon_painter.h"

namespace kestrow {
namespace {

using namespace palette;
using kit::IconPainter;
using kit::Stencil;

constexpr int kPixels = 512;
constexpr float kLine = 1.3f;

/// A figure for the right-hand side, and its mirror image. `side` is 1 or -1.
Stencil OnBothSides(const std::function<Stencil(float side)>& half) { return half(1) + half(-1); }

// Lays three coats, each over the last: the outline grown by 1.3, the shade, then the face. The
// face is the figure cut by its own copy moved up 1.6, so the shade shows only along lower edges.
void Inked(IconPainter& p, const Stencil& figure, Color face, Color shade) {
  p.Fill(figure.Grown(kLine), kInk);
  p.Fill(figure, shade);
  p.Fill(figure & figure.Moved({0, 1.6f}), face);
}

void PaintWings(IconPainter& p) {
  // Runs from the lowest feather to the highest, so each overlaps the one before. Roots climb more
  // slowly than tips, from -17.4 to 4.8 against -14 to 23, which fans the feathers out.
  for (const Vec2 tip : {Vec2(33, -14), Vec2(38.5f, -2.5f), Vec2(42, 10), Vec2(43.5f, 23)}) {
    const auto feather = [tip](float side) {
      return Stencil::Stroke({{side * 16, tip.y * 0.6f - 9}, {side * tip.x, tip.y}}, 9.5f);
    };
    Inked(p, OnBothSides(feather), kSnow, kSilver);
  }
}

void PaintShield(IconPainter& p) {
  const Stencil shield = Stencil::Polygon(ShieldOutline(54, 68)).Grown(2).Moved({0, -8});
  Inked(p, shield, kGold, kDeepGold);
  p.Fill(shield.Grown(-4), kDeepGold);
  // One unit smaller than the fill before it, which leaves a thin gold line around the blue field.
  p.Fill(shield.Grown(-5), kSky, kDeepBlue);
  Inked(p, Stencil::Polygon(StarOutline(4.6f)).Grown(0.8f).Moved({0, -29}), kYellow, kGold);
}

void PaintKestrel(IconPainter& p) {
  const Stencil head = Stencil::Box({0, 1}, {41, 39}, 18);
  Inked(p, head, kOrange, kBrick);
  // The two discs overlap in the middle and form one patch; cutting them with the shrunken head
  // keeps an orange rim.
  p.Fill(head.Grown(-1.5f) & OnBothSides([](float side) {
           return Stencil::Disc({side * 7.5f, -5}, 11.5f);
         }),
         kCream);

  p.Fill(OnBothSides([](float side) {
           return Stencil::Disc({side * 11.5f, -7.5f}, 3.2f);
         }),
         kCoral.WithAlpha(0.55f));
  const Stencil eyes = OnBothSides([](float side) { return Stencil::Disc({side * 9, 2.5f}, 5.6f); });
  p.Fill(eyes.Grown(1), kInk);
  p.Fill(eyes, kSnow);
  p.Fill(OnBothSides([](float side) { return Stencil::Disc({side * 8, 2.2f}, 3.5f); }), kInk);
  // Written out instead of mirrored: both glints sit 1.2 to the right of their pupils at 8 and -8,
  // as if lit from one side.
  p.Fill(Stencil::Disc({9.2f, 3.4f}, 1.2f) + Stencil::Disc({-6.8f, 3.4f}, 1.2f), kSnow);
  p.Fill(OnBothSides([](float side) {
           return Stencil::Stroke({{side * 3.8f, 7.4f}, {side * 14.5f, 9.8f}}, 2.8f);
         }),
         kInk);
  Inked(p, Stencil::Polygon({{0, -1.5f}, {3.6f, -4.5f}, {0, -12.5f}, {-3.6f, -4.5f}}).Grown(1.3f), kYellow,
        kDeepGold);
}

void PaintCap(IconPainter& p) {
  const Stencil crown = Stencil::Polygon({{-16, 21}, {-23, 31}, {0, 40}, {23, 31}, {16, 21}}).Grown(4);
  Inked(p, crown, Lighter(kNavy, 0.14f), kNavy);
  Inked(p, Stencil::Box({0, 20}, {42, 6}, 2), kGold, kDeepGold);
  // The disc reaches down to 56 - 44 = 12, so the peak's lower edge curves, lowest in the middle.
  Inked(p, Stencil::Disc({0, 56}, 44) & Stencil::Box({0, 12}, {50, 10}, 2), kCharcoal, kInk);
  Inked(p, Stencil::Polygon(StarOutline(5.6f)).Grown(1).Moved({0, 32}), kYellow, kGold);
}

Bitmap PaintEmblem() {
  IconPainter painter(kPixels);
  // The order is the stacking: the shield covers the wing roots, and the cap covers the top of the
  // head.
  for (const auto paint : {PaintWings, PaintShield, PaintKestrel, PaintCap}) paint(painter);
  return painter.Result();
}

}  // namespace

Sprite EmblemSprite() {
  // Created once; the copies handed out share the texture through its pointer.
  static const Sprite sprite{
      .texture = std::make_shared<Texture>(kPixels, kPixels, PaintEmblem, TextureOptions{.mipmaps = true})};
  return sprite;
}

}  // namespace kestrow
