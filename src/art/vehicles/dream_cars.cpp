/*
 * Assembles five showpiece vehicles, each by a run of calls on one Coachwork, with a few helpers
 * for shapes that several share or that need many parts. Each design sets its hull before anything
 * else, because the fittings read their places from it, and adds the rear axle before the front
 * one, because the first axle marks the rear wheel's spot. Each also adds one pair of beacons,
 * directly or through a light bar or domes. Many heights and positions repeat numbers given to the
 * hull or cabin, so a change to one must be carried to the others by hand.
 */
#include "art/vehicles/designs.h"
#include "art/vehicles/fittings.h"

namespace kestrow::designs {

using namespace palette;
using namespace fittings;

namespace {

/// Swept back, standing on its origin.
void Fin(Model& m, float height, Color color, Color tip) {
  // The outline is (z, y) with +z ahead: the foot spans -0.35 to 0.55 and the top -0.55 to -0.2,
  // which gives the sweep.
  SideView(m, RoundCorners({{0.55f, 0}, {-0.2f, height}, {-0.55f, height}, {-0.35f, 0}}, 0.08f), 0.09f, color)
      .Round(0.03f);
  // Runs along the top edge and a little past both its ends, so the glowing tip caps the fin.
  m.Capsule({0, height, -0.58f}, {0, height, -0.16f}, 0.06f, tip).Slot(vehicle_slot::kLamps);
}

void Splitter(Coachwork& c, Color color) {
  const float side = c.hull.Side() + 0.04f, nose = c.hull.Nose();
  // Points are (x, z). The back edge lies 0.4 behind the nose, so the blade overlaps the hull, and
  // its middle reaches 0.22 ahead of it.
  const Outline blade{{-side, nose - 0.4f},
                      {side, nose - 0.4f},
                      {side - 0.1f, nose + 0.1f},
                      {0, nose + 0.22f},
                      {0.1f - side, nose + 0.1f}};
  TopView(c.body, RoundCorners(blade, 0.15f), 0.08f, color).Round(0.025f).At(0, c.hull.sill + 0.02f, 0);
}

void SillLights(Coachwork& c, Vec2 lengthwise, Color color) {
  const Vec3 back{c.hull.Side(), c.hull.sill + 0.08f, lengthwise.x};
  c.Lamps().Capsule(back, {back.x, back.y, lengthwise.y}, 0.045f, color).Mirror();
}

// The points fill a square from -1 to 1, so `size` is half the bolt's extent: (0.5, 0.2) at (0,
// 0.68) spans z from -0.5 to 0.5 and y from 0.48 to 0.88.
Outline Bolt(Vec2 at, Vec2 size) {
  Outline bolt{{-1, 1}, {0.25f, 0.9f}, {0.05f, 0.15f}, {1, -1}, {-0.45f, -0.45f}, {-0.25f, 0.25f}};
  for (Vec2& point : bolt) point = at + point * size;
  return bolt;
}

void BareEngine(Model& m) {
  m.Box({0.62f, 0.36f, 0.9f}, kRed);
  m.Box({0.2f, 0.2f, 0.86f}, kMist).Round(0.07f).At(0.32f, 0.12f, 0).Turn(0, 0, -35).Mirror();
  // Three in a row at z -0.27, 0 and 0.27, and three more across the engine. The dark cone set
  // into each mouth makes it look hollow.
  Model& trumpet = m.Group().At(0.11f, 0.18f, -0.27f).Repeat(3, {0, 0, 0.27f}).Mirror().Sides(8);
  trumpet.Lathe({{0.055f, 0}, {0.06f, 0.16f}, {0.1f, 0.27f}}, kMist).Lathe({{0.1f, 0.27f}, {0, 0.22f}}, kInk);
  m.Tube({{0.36f, 0.02f, 0}, {0.66f, -0.06f, -0.08f}, {0.78f, -0.5f, -0.42f}}, 0.06f, kMist)
      .At(0, 0, -0.3f)
      .Repeat(3, {0, 0, 0.22f})
      .Mirror()
      .Sides(8);
}

void Wing(Model& m) {
  const Outline plan{{0, 0.45f}, {0.78f, -0.3f}, {0.82f, -0.72f}, {0, -0.5f}};
  TopView(m, RoundCorners(plan, 0.1f), 0.1f, kSnow).Round(0.04f).Brighten(0.8f);
  // Thicker than the wing, 0.115 against 0.1, so the band shows on its surface instead of sharing
  // it. Its ends stop just short of the wing's edges.
  TopView(m, {{0.5f, -0.06f}, {0.66f, -0.21f}, {0.66f, -0.65f}, {0.5f, -0.61f}}, 0.115f, kBlue);
  m.Add(Fin, 0.55f, kGold, kCyan).Scale(0.6f).At(0.79f, 0, -0.54f).Turn(0, 0, -15);
}

}  // namespace

void NightJet(Coachwork& c) {
  constexpr Color kNight = Rgb(0x4d3ba3);
  c.SetHull({.deck = {{-1.85f, 1}, {-0.8f, 1.02f}, {0.7f, 0.9f}, {2.1f, 0.62f}},
             .width = 1.7f,
             .sill = 0.22f,
             .taper = 0.22f},
            kNight);
  // The axles differ in size, so AddAxles will not do. At this width and outset the tyre's middle
  // lies right at the hull's side.
  c.AddAxle({.z = -1.12f,
             .radius = 0.52f,
             .width = 0.52f,
             .outset = 0.26f,
             .rim = kCharcoal,
             .hub = kLilac,
             .spokes = 3,
             .ring = kOrange,
             .glows = true});
  // Steering has to be asked for here, as only AddAxles sets it by itself.
  c.AddAxle({.z = 1.2f,
             .radius = 0.38f,
             .outset = 0.2f,
             .rim = kCharcoal,
             .hub = kLilac,
             .spokes = 3,
             .ring = kOrange,
             .glows = true,
             .steers = true});
  c.AddCanopy({.z = 0.1f, .radii = {0.6f, 0.64f, 0.95f}, .glass = kTeal, .frame = kSilver});
  c.body.Add(Turbine, 0.4f, 1.3f, kCharcoal, kSilver, kOrange).At(0, 1.2f, -1.5f);
  c.body.Add(Fin, 0.6f, kPurple, kOrange).At(0.72f, 1.05f, -1.45f).Turn(0, 0, -24).Mirror();
  PaintStripe(c.body, c.hull, {0.34f, 0.42f}, {0.9f, 2.05f}, kPurple).Mirror();
  SlitHeadlamps(c, 0.36f, 0.47f, 14, kOrange);
  Splitter(c, kPurple);
  SillLights(c, {-0.42f, 0.62f}, kOrange);
  TailLamps(c, 0.6f, {0.36f, 0.1f});
  DoorCrests(c, {0.1f, 0.6f}, 0.38f, kSilver, kNight);
  BonnetStar(c, 1.45f, 0.24f, kSilver);
  // The lens hangs 0.1 below the point given, so the blueprint's beacon position is that much
  // above the lens's centre.
  c.AddBeacons({0.84f, 1.05f, 1.2f}, [](Model& m, Color color) {
    m.Ellipsoid({0.14f, 0.13f, 0.28f}, color).At(0, -0.1f, 0);
  });
}

void Racer(Coachwork& c) {
  c.SetHull({.deck = {{-1.9f, 0.98f}, {-0.9f, 1}, {0.9f, 0.88f}, {2, 0.62f}},
             .width = 1.96f,
             .sill = 0.18f,
             .round = 0.2f,
             .taper = 0.14f},
            kRed);
  c.AddCabin({.base = {-1.35f, 1.05f},
              .roof = {-0.5f, 0.2f},
              .height = 1.42f,
              .color = kSnow,
              .pillars = kInk,
              .posts = 0,
              .lean = 0.24f});
  c.AddAxles(-1.15f, 1.15f,
             {.radius = 0.41f, .width = 0.42f, .outset = 0.08f, .rim = kGold, .hub = kInk, .spokes = 7});
  // The stripe breaks for the cabin, whose base runs from -1.35 to 1.05. Each stretch goes 0.05
  // past that edge, so no bare paint shows between.
  for (Vec2 stretch : {Vec2(-1.9f, -1.3f), Vec2(1, 2)})
    PaintStripe(c.body, c.hull, {-0.3f, 0.3f}, stretch, kSnow);
  Livery(c, {{-0.55f, 0.34f}, {0.58f, 0.34f}, {0.66f, 0.72f}, {-0.62f, 0.8f}}, kSnow);
  // This wedge shares its rear edge with the panel above, so it takes a higher coat to keep the
  // two faces apart.
  Livery(c, {{-0.55f, 0.34f}, {-0.2f, 0.34f}, {-0.42f, 0.79f}, {-0.62f, 0.8f}}, kInk, 2);
  SlitHeadlamps(c, 0.56f, 0.5f, 14, Rgb(0xdff8ff));
  Grille(c, 0.35f, {0.66f, 0.16f}, kCharcoal);
  Splitter(c, kInk);
  TailLamps(c, 0.72f, {0.56f, 0.1f});
  Exhausts(c, 0.14f);
  Spoiler(c, 1.42f, kSnow, kRed);
  Mirrors(c, 0.65f, kSnow);
  DoorCrests(c, {0.16f, 0.55f}, 0.36f);
  BonnetStar(c, 1.45f, 0.23f);
  // At the cabin's height, 1.42, and midway along its roof, which runs from -0.5 to 0.2.
  LightBar(c, {-0.15f, 1.42f}, 1.04f, 0.13f);
}

void Neon(Coachwork& c) {
  constexpr Color kHotPink = Rgb(0xff5fd2);
  c.SetHull({.deck = {{-1.9f, 1.12f}, {0.2f, 1.02f}, {1.95f, 0.7f}},
             .width = 1.9f,
             .sill = 0.24f,
             .round = 0.08f,
             .taper = 0.02f},
            kRubber);
  c.AddCabin({.base = {-1.6f, 1.1f},
              .roof = {-0.55f, -0.02f},
              .height = 1.56f,
              .color = kRubber,
              .posts = 0,
              .lean = 0.22f,
              .glass = kMagenta});
  c.AddAxles(-1.15f, 1.15f,
             {.radius = 0.42f,
              .width = 0.42f,
              .rim = kCharcoal,
              .hub = kHotPink,
              .spokes = 3,
              .arch = kDeepPurple,
              .ring = kCyan,
              .glows = true});
  // One group for all the tubes below: what is added to it glows without a slot of its own.
  Model& lamps = c.Lamps();
  PaintStripe(lamps, c.hull, {0.76f, 0.84f}, {-1.88f, 1.93f}, kCyan).Mirror();
  PaintStripe(lamps, c.hull, {0.3f, 0.35f}, {1.1f, 1.93f}, kHotPink).Mirror();
  // Follows the edge of the windscreen: it moves in by 0.22, the cabin's lean, while z goes from
  // near the base's front, 1.1, to near the roof's, -0.02. Change the cabin and this must follow.
  lamps.Capsule({0.87f, 1, 1.08f}, {0.65f, 1.53f, 0.02f}, 0.03f, kCyan).Mirror();
  lamps.Box({1.66f, 0.09f, 0.08f}, kCyan).At(0, 0.55f, 1.94f);
  // Dashes 0.3 long at x -0.4, 0 and 0.4, which leaves gaps of 0.1.
  lamps.Box({0.3f, 0.05f, 0.06f}, kHotPink).At(-0.4f, 0.39f, 1.94f).Repeat(3, {0.4f, 0, 0});
  lamps.Box({1.66f, 0.07f, 0.08f}, kHotPink).At(0, 0.62f, -1.89f).Repeat(3, {0, 0.15f, 0});
  Livery(c, Bolt({0, 0.68f}, {0.5f, 0.2f}), kYellow).Slot(vehicle_slot::kLamps);
  SillLights(c, {-0.52f, 0.52f}, kHotPink);
  Splitter(c, kDeepPurple);
  Spoiler(c, 1.5f, kDeepPurple, kCyan);
  BonnetStar(c, 1.5f, 0.22f, kCyan);
  LightBar(c, {-0.28f, 1.56f}, 1.1f, 0.12f);
}

void HotRod(Coachwork& c) {
  c.SetHull({.deck = {{-1.7f, 1}, {-1.2f, 1.2f}, {0.1f, 1.14f}, {0.5f, 0.86f}, {1.85f, 0.8f}},
             .width = 1.4f,
             .sill = 0.32f,
             .round = 0.2f,
             .taper = 0.14f},
            kGold);
  c.AddCabin({.base = {-1.2f, 0.1f},
              .roof = {-1.05f, -0.08f},
              .height = 1.74f,
              .color = kGold,
              .posts = 0,
              .lean = 0.02f,
              .glass = kPurple});
  // A clear arch means no mudguards. With the outset almost equal to the width, nearly the whole
  // tyre stands outside the hull.
  c.AddAxle({.z = -1.05f,
             .radius = 0.62f,
             .width = 0.52f,
             .outset = 0.5f,
             .rim = kGold,
             .hub = kDeepRed,
             .spokes = 8,
             .arch = kClear,
             .ring = kSnow});
  c.AddAxle({.z = 1.4f,
             .radius = 0.38f,
             .width = 0.26f,
             .outset = 0.36f,
             .rim = kGold,
             .hub = kDeepRed,
             .spokes = 8,
             .arch = kClear,
             .ring = kSnow,
             .steers = true});
  // The front tyres stand 0.1 clear of the hull, so this rod bridges the gap. Its height and z
  // repeat the front axle's radius and place.
  c.body.Rod({-0.9f, 0.38f, 1.4f}, {0.9f, 0.38f, 1.4f}, 0.05f, kMist);
  c.body.Add(BareEngine).At(0, 0.98f, 0.98f);
  Model& nose = c.body.Extrude(ShieldOutline(0.74f, 0.9f), 0.2f, kMist)
                    .Round(0.05f)
                    .At(0, 0.74f, 1.82f)
                    .Turn(-10, 0, 0);
  // A child of the radiator, so it leans back with it; 0.1 is half the radiator's depth.
  nose.Add(Crest, 0.68f, kDeepRed, kGold).At(0, 0.02f, 0.1f);
  RoundHeadlamps(c, 0.55f, 0.82f, 0.15f, kGold);
  TailLamps(c, 0.72f, {0.14f, 0.14f});
  Exhausts(c, 0.3f);
  Spoiler(c, 1.75f, kDeepRed, kGold);
  DoorCrests(c, {-0.1f, 0.76f}, 0.42f, kDeepRed, kGold);
  DomeBeacons(c, {0.3f, 1.74f, -0.45f}, kDeepRed);
}

void Skyliner(Coachwork& c) {
  c.SetHull({.deck = {{-1.85f, 0.95f}, {-0.8f, 1.04f}, {0.8f, 0.98f}, {2, 0.78f}},
             .width = 1.7f,
             .sill = 0.24f,
             .round = 0.3f,
             .taper = 0.16f},
            kSnow);
  c.AddAxles(-1.15f, 1.15f,
             {.outset = 0.14f,
              .rim = kGold,
              .hub = kDeepBlue,
              .spokes = 6,
              .arch = kBlue,
              .ring = kCyan,
              .glows = true});
  c.AddCanopy({.z = 0.05f, .radii = {0.64f, 0.72f, 1}, .glass = kBlue, .frame = kGold});
  c.body.Add(Wing).Scale(1.15f, 1.1f, 1.25f).At(0.58f, 0.98f, -0.3f).Turn(0, 0, 24).Mirror();
  c.body.Add(Turbine, 0.29f, 1, kBlue, kGold, kCyan).At(0.42f, 1.25f, -1.45f).Mirror();
  c.body.Add(Fin, 0.85f, kSnow, kCyan).At(0, 0.95f, -1.45f);
  PaintStripe(c.body, c.hull, {-0.3f, 0.3f}, {0.95f, 2}, kBlue);
  // The gold begins at 0.3, where the blue ends, so the two meet without overlapping. Only this
  // one needs mirroring, since the blue already spans the middle.
  PaintStripe(c.body, c.hull, {0.3f, 0.36f}, {0.95f, 1.96f}, kGold).Mirror();
  SlitHeadlamps(c, 0.38f, 0.55f, 8, kCyan);
  Splitter(c, kGold);
  SillLights(c, {-0.5f, 0.5f}, kCyan);
  TailLamps(c, 0.6f, {0.36f, 0.1f});
  DoorCrests(c, {0.05f, 0.64f}, 0.4f);
  BonnetStar(c, 1.42f, 0.24f);
  LightBar(c, {-0.25f, 1.6f}, 0.8f, 0.14f);
}

}  // namespace kestrow::designs
