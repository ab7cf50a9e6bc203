/*
 * Paints the kit's signs from stencils and hands them out as sprites, along with two soft lights
 * worked out pixel by pixel. IconSprite asks Painted for the bitmaps, which runs Paint once for
 * every sign, then packs just the one wanted into a shared atlas and remembers it. Within each
 * painter the order of calls is the order of layers, and a change of turn affects only what is
 * painted after it.
 */
#include "art/ui/icons.h"

#include "art/model/palette.h"
#include "art/ui/icon_painter.h"
#include "engine/base/all_cores.h"
#include "engine/render/sprite_atlas.h"

namespace kestrow::kit {
namespace {

using namespace palette;

constexpr int kIconPixels = 192;
constexpr Color kShine = kWhite.WithAlpha(0.85f);

Stencil RoundStar(float radius, float waist = 0.52f) {
  // The polygon is drawn at 84% of the radius and grown by the other 16%, which rounds the tips
  // yet keeps their reach: 38.6 + 7.4 = 46 for a star of 46.
  return Stencil::Polygon(StarOutline(radius * 0.84f, 5, waist)).Grown(radius * 0.16f);
}

Stencil PlaySign(float size) {
  return Stencil::Polygon({Vec2(-0.5f, 0.7f) * size, Vec2(0.7f, 0) * size, Vec2(-0.5f, -0.7f) * size})
      .Grown(size * 0.25f);
}

void PaintGold(IconPainter& p) {
  p.Solid(Stencil::Disc({}, 43), palette::kGold, kDeepGold);
  const Stencil well = Stencil::Disc({0, 2.5f}, 30);
  p.Fill(well, kDeepGold);
  // Cutting the well with itself lowered by 3.5 leaves a darker crescent at the top, so the face
  // looks sunken.
  p.Fill(well & well.Moved({0, -3.5f}), Rgb(0xf7ab1e));
  // The same star, 3.5 units lower and darker, goes first to serve as the lip of the next.
  p.Fill(RoundStar(23).Moved({0, -2}), kDeepGold);
  p.Fill(RoundStar(23).Moved({0, 1.5f}), kCream, kYellow);
  p.Fill(Stencil::Stroke({{-32, 18}, {-27, 26}, {-19, 33}}, 4.5f), kShine);
}

void PaintDiamond(IconPainter& p) {
  const Stencil gem = Stencil::Polygon({{-23, 31}, {23, 31}, {41, 9}, {0, -38}, {-41, 9}}).Grown(3);
  p.Solid(gem, Rgb(0x35c3ff), palette::kBlue);
  // These facets run past the gem and are cut back to it, so their outer corners need not follow
  // its edge. The line at y 9, where the gem is widest, parts the upper facets from the lower.
  p.Fill(gem & Stencil::Polygon({{-50, 9}, {50, 9}, {50, 40}, {-50, 40}}), Rgb(0x8fe6ff));
  p.Fill(gem & Stencil::Polygon({{17, 9}, {50, 9}, {0, -50}, {0, -40}}), palette::kBlue);
  p.Fill(gem & Stencil::Polygon({{17, 9}, {50, 9}, {26, 36}}), Rgb(0x4fcdff));
  p.Fill(Stencil::Polygon({{-17, 9}, {17, 9}, {0, -39}}), Rgb(0x6fdcff));
  p.Fill(Stencil::Polygon({{-17, 9}, {17, 9}, {0, 34}}), Rgb(0xe2faff));
  p.Fill(Stencil::Polygon(StarOutline(11, 4, 0.3f)).Moved({-22, 20}), kWhite);
}

void PaintXp(IconPainter& p) {
  p.Solid(RoundStar(46, 0.6f).Moved({0, -3}), palette::kPurple, kDeepPurple);
  // The strokes are joined into one figure so that the dark rim of every stroke goes down before
  // any white; painted singly, a later rim would cut across an earlier stroke.
  const Stencil letters =
      Stencil::Stroke({{-19, 7}, {-5, -12}}, 6.5f) + Stencil::Stroke({{-19, -12}, {-5, 7}}, 6.5f) +
      Stencil::Stroke({{6, -12}, {6, 7}, {15, 7}, {19, 4}, {19, -1}, {15, -4}, {6, -4}}, 6.5f);
  p.Fill(letters.Grown(3).Moved({0, -1}), Darker(kDeepPurple, 0.45f));
  p.Fill(letters, kWhite);
}

void PaintTicket(IconPainter& p) {
  p.turn = 18;
  // The discs are centred one unit outside the ends at 40, so each bites 9 units into the ticket.
  p.Solid(Stencil::Box({}, {80, 54}, 8) - Stencil::Disc({-41, 0}, 10) - Stencil::Disc({41, 0}, 10),
          Rgb(0xff5f7e), Rgb(0xc42f55));
  for (const float y : {-13, -2, 9, 20}) p.Fill(Stencil::Box({-19, y}, {4, 6.5f}, 2), kCream);
  const Stencil skip = PlaySign(13).Moved({-2, 2}) + PlaySign(13).Moved({14, 2});
  p.Fill(skip.Moved({0, -3}), Rgb(0xc42f55));
  p.Fill(skip, kWhite);
}

void PaintVideo(IconPainter& p) {
  p.Solid(Stencil::Box({0, -15}, {78, 56}, 10), kSnow, kSilver);
  p.Fill(PlaySign(18).Moved({0, -13}), palette::kBlue, kDeepBlue);
  // Set only now, so the clapper tilts while the body above stays level.
  p.turn = 11;
  const Stencil clapper = Stencil::Box({3, 26}, {78, 17}, 4);
  p.Fill(clapper.Grown(5), kInk);
  p.Fill(clapper, kWhite);
  // Each stripe starts below the clapper and ends above it, and the cut trims its round ends away.
  for (const float x : {-26, 0, 26})
    p.Fill(clapper & Stencil::Stroke({{x - 6, 10}, {x + 12, 42}}, 11), palette::kBlue);
}

void PaintLock(IconPainter& p) {
  // The shackle goes first: it runs down to y -19, and the body, whose top is at 9, covers its
  // lower end.
  p.Solid(Stencil::Box({0, 12}, {52, 62}, 26) - Stencil::Box({0, 12}, {28, 38}, 14), palette::kMist, kSteel);
  p.Solid(Stencil::Box({0, -17}, {72, 52}, 12), palette::kGold, kDeepGold);
  p.Fill(Stencil::Disc({0, -10}, 7.5f) + Stencil::Stroke({{0, -10}, {0, -25}}, 7), kInk);
}

void PaintGear(IconPainter& p) {
  Stencil gear = Stencil::Disc({}, 32);
  // Each bar passes through the centre and makes two opposite teeth, so four bars give eight. The
  // hole must be cut after they are joined, or they would fill it again.
  for (const float degrees : {0, 45, 90, 135}) gear = gear + Stencil::Box({}, {86, 19}, 5).Turned(degrees);
  p.Solid(gear - Stencil::Disc({}, 15), palette::kPaper, kSilver);
}

void PaintClock(IconPainter& p) {
  p.Solid(Stencil::Disc({}, 43), palette::kBlue, kDeepBlue);
  p.Fill(Stencil::Disc({0, 2}, 31), kWhite);
  p.Fill(Stencil::Stroke({{0, 21}, {0, 2}, {13, -7}}, 7.5f), kInk);
}

void PaintHand(IconPainter& p) {
  // The first finger ends at (-10, 44). As a pivot that is 0.4 across and 0.94 up, which
  // kFingertip in the header follows closely; move one and the other must move too.
  const Stencil fingers = Stencil::Stroke({{-10, 36}, {-10, -8}}, 16) +
                          Stencil::Stroke({{4, 9}, {4, -8}}, 15) + Stencil::Stroke({{17, 5}, {17, -8}}, 15) +
                          Stencil::Stroke({{28, 0}, {28, -12}}, 13);
  p.Solid(fingers + Stencil::Box({8, -15}, {53, 38}, 16) + Stencil::Stroke({{-29, -2}, {-12, -23}}, 15),
          kSnow, kSilver);
  for (const Vec2 top : {Vec2(-2.5f, 11), Vec2(11, 8), Vec2(23, 3)}) {
    p.Fill(Stencil::Stroke({top, top - Vec2(0, 11)}, 2.6f), palette::kSlate);
  }
  p.Solid(Stencil::Box({7, -38}, {42, 12}, 5), palette::kBlue, kDeepBlue);
}

void Paint(Icon icon, IconPainter& p) {
  const Stencil plus = Stencil::Box({}, {82, 25}, 10) + Stencil::Box({}, {25, 82}, 10);
  const Stencil tick = Stencil::Stroke({{-31, 0}, {-10, -23}, {31, 25}}, 24);
  // A new sign needs a case here, and its place in the enum must be before Hand, from which
  // kIconCount is taken.
  switch (icon) {
    case Icon::Gold: return PaintGold(p);
    case Icon::Diamond: return PaintDiamond(p);
    case Icon::Xp: return PaintXp(p);
    case Icon::Ticket: return PaintTicket(p);
    case Icon::Video: return PaintVideo(p);
    case Icon::Star: return p.Solid(RoundStar(46).Moved({0, -3}), palette::kGold, kDeepGold);
    case Icon::Check: return p.Solid(tick, palette::kGreen, kDeepGreen);
    case Icon::Tick: return p.Solid(tick, kSnow, kSilver);
    case Icon::Cross: return p.Solid(plus.Grown(1).Turned(45), kSnow, kSilver);
    case Icon::Plus: return p.Solid(plus, palette::kGreen, kDeepGreen);
    case Icon::Play: return p.Solid(PlaySign(42), kSnow, kSilver);
    case Icon::Chevron: return p.Solid(Stencil::Stroke({{-13, 29}, {16, 0}, {-13, -29}}, 24), kSnow, kSilver);
    case Icon::Lock: return PaintLock(p);
    case Icon::Gear: return PaintGear(p);
    case Icon::Clock: return PaintClock(p);
    case Icon::Hand: return PaintHand(p);
  }
}

/// `strength` is given points from -1 to 1 each way.
Sprite LightSprite(int pixels, float (*strength)(Vec2)) {
  Bitmap bitmap(pixels, pixels);
  for (int y = 0; y < pixels; ++y) {
    for (int x = 0; x < pixels; ++x) {
      // Samples pixel centres: at 64 pixels the first lies at -0.984. Here y grows downwards,
      // unlike in IconPainter.
      bitmap.At(x, y) = ToPixel(kWhite.WithAlpha(strength((Vec2(x, y) + 0.5f) * 2.0f / Vec2(pixels) - 1.0f)));
    }
  }
  return MakeSprite(std::move(bitmap));
}

// Nearly every screen shows several, so all are painted together on all cores the first time that one is
// asked for. Each joins the atlas when first asked for, in the order in which they are asked for.
const std::vector<Bitmap>& Painted() {
  // A static local is set up once even if several threads arrive together; the others wait for it.
  static const std::vector<Bitmap> kPainted = [] {
    // Sized beforehand so that each job writes only its own element and needs no lock.
    std::vector<Bitmap> painted(kIconCount);
    OnAllCores(kIconCount, [&](std::size_t i) {
      IconPainter painter(kIconPixels);
      Paint(static_cast<Icon>(i), painter);
      painted[i] = painter.Result();
    });
    return painted;
  }();
  return kPainted;
}

}  // namespace

void PaintIcons() { Painted(); }

Sprite IconSprite(Icon icon) {
  // The gap keeps neighbours from bleeding into each other in the smaller mipmaps. Unlike Painted,
  // the slots below are filled without a lock, so calls must not overlap.
  static SpriteAtlas atlas({.gap = 8, .texture = {.mipmaps = true}});
  static std::array<Sprite, kIconCount> sprites;
  Sprite& sprite = sprites.at(static_cast<int>(icon));
  if (!sprite) sprite = atlas.Add(Painted().at(static_cast<int>(icon)));
  return sprite;
}

Sprite GlowSprite() {
  // The reversed limits make it fall from 1 at the centre to 0 at the rim, and the corners, beyond
  // 1, stay clear.
  static const Sprite sprite = LightSprite(64, [](Vec2 p) { return SmoothStep(1, 0, Length(p)); });
  return sprite;
}

Sprite SunburstSprite() {
  static const Sprite sprite = LightSprite(256, [](Vec2 p) {
    // Twelve rays. Multiplying by the length keeps their soft edges equally wide all the way out,
    // where the angle alone would spread them.
    const float ray = SmoothStep(-0.07f, 0.07f, std::sin(std::atan2(p.y, p.x) * 12) * Length(p));
    // The rays, at three quarters strength, fade out towards the rim, and a solid core that is
    // gone by 0.6 hides the point where they meet.
    return Lerp(ray * 0.75f * SmoothStep(1, 0.25f, Length(p)), 1, SmoothStep(0.6f, 0, Length(p)));
  });
  return sprite;
}

}  // namespace kestrow::kit
