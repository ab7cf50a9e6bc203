/*
 * Puts together the police cars, each from a hull, a cabin, axles and shared fittings, with a few
 * props of its own. SetHull comes first in each design, since the paint calls read the hull it
 * sets. Heights are from the ground and the nose is towards +z, so numbers in one call often
 * depend on another's: beacons stand at the cabin's height, and crests and stripes fit between
 * wheels, windows and glass. The props are modelled round their own origins and placed by the
 * design that uses them.
 */
#include "art/vehicles/designs.h"
#include "art/vehicles/fittings.h"

namespace kestrow::designs {

using namespace palette;
using namespace fittings;

namespace {

constexpr Color kPatrolBlue = Rgb(0x2c4596);

// The feet stand 0.1 in from the rail's ends: for a stretch of -1.4 to -0.2 they are at -1.3 and
// -0.3. Each dips 0.03 below `height` and reaches up into the rail, so no gap shows at either end.
void RoofRails(Coachwork& c, float height, Vec2 lengthwise) {
  const Vec3 back{0.55f, height, lengthwise.x}, front{0.55f, height, lengthwise.y};
  c.body.Capsule(back + kUp * 0.1f, front + kUp * 0.1f, 0.04f, kCharcoal).Mirror();
  c.body.Box({0.06f, 0.12f, 0.1f}, kCharcoal)
      .Round(0)
      .At(back + Vec3(0, 0.03f, 0.1f))
      .Repeat(2, front - back - kForward * 0.2f)
      .Mirror();
}

void Loudhailer(Model& m) {
  m.Box({0.08f, 0.2f, 0.1f}, kCharcoal).At(0, -0.12f, 0);
  // The profile gives radius and distance along the axis. The second lathe starts from the first
  // one's inner lip at {0.16, 0.2} and runs back to the middle, lining the bell in a darker gold.
  m.Lathe({{0, -0.2f}, {0.08f, -0.18f}, {0.09f, 0}, {0.19f, 0.2f}, {0.16f, 0.2f}}, kGold)
      .Aim(kForward)
      .Lathe({{0.16f, 0.2f}, {0, 0.05f}}, kDeepGold);
}

void Blower(Model& m) {
  m.Box({0.5f, 0.2f, 0.5f}, kSteel);
  Model& scoop = m.Box({0.58f, 0.18f, 0.44f}, kMist).Round(0.08f).At(0, 0.17f, 0.04f);
  // In the scoop's own space, where 0.22 is half its depth, so the three intakes sit on its front
  // face at x = -0.15, 0 and 0.15.
  scoop.Cylinder(0.06f, 0.03f, kRed).Round(0).Aim(kForward).At(-0.15f, 0, 0.22f).Repeat(3, {0.15f, 0, 0});
}

void TempleGrille(Model& m) {
  m.Extrude(RoundCorners({{-0.33f, -0.33f}, {0.33f, -0.33f}, {0.33f, 0.33f}, {-0.33f, 0.33f}}, 0.2f), 0.2f,
            kGold)
      .Round(0.04f);
  // Five bars from x = -0.2 to 0.2, set at half the surround's 0.2 depth so that they show on its
  // face.
  m.Box({0.04f, 0.44f, 0.02f}, kCocoa).Round(0).At(-0.2f, 0, 0.1f).Repeat(5, {0.1f, 0, 0});
  m.Extrude(StarOutline(0.12f), 0.05f, kGold).At(0, 0.42f, 0);
}

void WaterCannon(Model& m) {
  m.Cylinder(0.4f, 0.14f, kCharcoal);
  m.Dome({0.33f, 0.36f, 0.33f}, kMist).At(0, 0.05f, 0);
  // Both lathes hang under one group, so barrel and tip share an aim that rises 1 in 5. The tip
  // starts at 0.48, inside the barrel's 0.5 length, to leave no gap.
  Model& nozzle = m.Group().At(0, 0.2f, 0.2f).Aim({0, 0.2f, 1});
  nozzle.Lathe({{0.09f, 0}, {0.08f, 0.5f}}, kCharcoal);
  nozzle.Lathe({{0.08f, 0.48f}, {0.13f, 0.52f}, {0.11f, 0.7f}, {0, 0.68f}}, kGold);
}

void Plough(Model& m) {
  m.Box({2, 0.5f, 0.14f}, kGold);
  // Slanted stripes, a little thicker than the blade so that they stand out of it. The last starts
  // at -0.92 + 4 * 0.37 = 0.56 and its top ends at 0.93, still within the blade's half width of 1.
  m.Extrude({{0, -0.22f}, {0.17f, -0.22f}, {0.37f, 0.22f}, {0.2f, 0.22f}}, 0.16f, kInk)
      .At(-0.92f, 0, 0)
      .Repeat(5, {0.37f, 0, 0});
}

}  // namespace

void Cruiser(Coachwork& c) {
  c.SetHull({.deck = {{-1.75f, 0.98f}, {-1, 1.04f}, {0.8f, 1.04f}, {1.8f, 0.95f}}}, kPatrolBlue);
  // The white reaches past both sides of the door crest, which is centred on z = 0.
  PaintBand(c.body, c.hull, {-0.56f, 0.58f}, kSnow);
  c.AddCabin({.base = {-1.15f, 0.85f}, .roof = {-0.8f, 0.42f}, .color = kSnow});
  c.AddAxles(-1.08f, 1.1f, {});
  RoundHeadlamps(c, 0.53f, 0.71f);
  Grille(c, 0.68f, {0.62f, 0.26f});
  TailLamps(c, 0.72f);
  Bumpers(c);
  Mirrors(c, 0.62f, kPatrolBlue);
  DoorCrests(c, {0, 0.66f}, 0.44f);
  BonnetStar(c, 1.27f, 0.26f);
  LightBar(c, {-0.1f, 1.72f});
}

void Ranger(Coachwork& c) {
  c.SetHull({.deck = {{-1.75f, 1.25f}, {0.8f, 1.25f}, {1.8f, 1.18f}},
             .width = 1.86f,
             .sill = 0.42f,
             .round = 0.17f},
            kSnow);
  c.AddCabin({.base = {-1.55f, 0.8f},
              .roof = {-1.42f, 0.48f},
              .height = 1.95f,
              .color = kSnow,
              .pillars = kNavy,
              .posts = 2,
              .lean = 0.08f});
  c.AddAxles(-1.05f, 1.1f,
             {.radius = 0.47f, .width = 0.4f, .rim = kGold, .hub = kCocoa, .spokes = 6, .arch = kCharcoal});
  FlankStripe(c, {-1.3f, 1.3f}, {0.86f, 1.1f}, kBlue);
  // Runs from the foot of the windscreen at 0.8, where the cabin's base ends, to the nose at 1.8.
  PaintStripe(c.body, c.hull, {-0.45f, 0.45f}, {0.8f, 1.8f}, kBlue);
  SlitHeadlamps(c, 0.57f, 0.95f);
  Grille(c, 0.88f, {0.66f, 0.36f});
  TailLamps(c, 0.95f, {0.2f, 0.3f});
  Bumpers(c, kCharcoal);
  PushBar(c, 1.12f);
  SpareWheel(c, 0.98f, kBlue);
  Mirrors(c, 0.62f, kNavy);
  DoorCrests(c, {0.02f, 0.84f}, 0.5f);
  BonnetStar(c, 1.28f, 0.25f);
  // Kept to the rear of the roof, which runs from -1.42 to 0.48, to leave room for the light bar
  // at 0.2.
  RoofRails(c, 1.95f, {-1.4f, -0.2f});
  LightBar(c, {0.2f, 1.95f}, 1.3f);
}

void Wagon(Coachwork& c) {
  c.SetHull({.deck = {{-1.85f, 1.25f}, {1.2f, 1.25f}, {1.85f, 1.1f}}, .width = 1.9f, .taper = 0.04f}, kBlue);
  c.AddCabin({.base = {0.1f, 1.3f},
              .roof = {0.1f, 0.9f},
              .height = 2.02f,
              .color = kSnow,
              .posts = 0,
              .lean = 0.06f});
  // Spans z = -1.83 to 0.27 and reaches down to 0.9, so it overlaps the cabin's back at 0.1 and
  // sinks into the deck at 1.25 without a seam.
  Model& cell = c.body.Box({1.86f, 1.3f, 2.1f}, kSnow).Round(0.22f).At(0, 1.55f, -0.78f);
  // One box right through the cell makes the windows of both sides, standing out by 0.02 on each.
  // The bars are wider again by 0.015 a side, so they lie over the glass.
  Model& window = cell.Box({1.9f, 0.42f, 0.8f}, kNavy).At(0, 0.15f, -0.35f);
  window.Box({1.93f, 0.42f, 0.05f}, kMist).Round(0).At(0, 0, -0.24f).Repeat(4, {0, 0, 0.16f});
  cell.Box({0.5f, 0.42f, 0.06f}, kNavy).At(0.33f, 0.15f, -1.04f).Mirror();
  c.AddAxles(-1.1f, 1.12f, {.radius = 0.42f, .arch = kNavy});
  Chequers(c, {-1.7f, 1.1f}, 1.03f, 20, kNavy, kYellow);
  RoundHeadlamps(c, 0.62f, 0.82f, 0.18f);
  Grille(c, 0.76f, {0.74f, 0.34f});
  TailLamps(c, 0.8f, {0.2f, 0.3f});
  Bumpers(c, kNavy);
  Mirrors(c, 1.1f, kNavy);
  // High on the cell and ahead of its window, which ends at z = -0.73.
  DoorCrests(c, {-0.28f, 1.66f}, 0.58f);
  // The bracket reaches 0.22 below the origin, to 2.18, and so is rooted in the cell's roof at
  // 2.2.
  c.body.Add(Loudhailer).At(0, 2.4f, -0.6f);
  LightBar(c, {0.62f, 2.02f}, 1.36f, 0.22f);
}

void Muscle(Coachwork& c) {
  c.SetHull({.deck = {{-1.9f, 1.06f}, {-1.1f, 1.04f}, {0.6f, 0.98f}, {2, 0.93f}},
             .width = 1.9f,
             .sill = 0.26f,
             .round = 0.16f,
             .taper = 0.05f},
            kCharcoal);
  PaintBand(c.body, c.hull, {-0.52f, 0.7f}, kSnow);
  c.AddCabin({.base = {-1.45f, 0.55f},
              .roof = {-0.7f, 0.08f},
              .height = 1.54f,
              .color = kSnow,
              .pillars = kCharcoal,
              .posts = 0});
  // The axles are added one by one because they differ: the rear wheels are given their own size
  // and outset, and the front ones are set to steer.
  c.AddAxle({.z = -1.12f, .radius = 0.48f, .width = 0.48f, .outset = 0.16f, .hub = kInk, .ring = kRed});
  c.AddAxle({.z = 1.25f, .hub = kInk, .ring = kRed, .steers = true});
  // Boot and bonnet only. Each stretch runs 0.05 under the cabin, whose base is from -1.45 to
  // 0.55, so the stripes seem to pass beneath it. Mirroring leaves a gap of 0.14 down the middle.
  for (Vec2 stretch : {Vec2(-1.9f, -1.4f), Vec2(0.5f, 2)})
    PaintStripe(c.body, c.hull, {0.07f, 0.36f}, stretch, kRed).Mirror();

  // Low enough for the base to sink into the bonnet, which is about 0.96 high here.
  c.body.Add(Blower).At(0, 1.02f, 1.15f);
  Grille(c, 0.67f, {0.52f, 0.28f});
  for (float x : {0.4f, 0.66f}) RoundHeadlamps(c, x, 0.67f, 0.115f);
  c.body.Capsule({1, 0.3f, -0.42f}, {1, 0.3f, 0.62f}, 0.075f, kMist).Mirror();
  TailLamps(c, 0.8f, {0.56f, 0.13f});
  Bumpers(c, kMist);
  Spoiler(c, 1.3f, kRed, kCharcoal);
  Mirrors(c, 0.35f, kRed);
  DoorCrests(c, {0.1f, 0.66f}, 0.42f);
  LightBar(c, {-0.25f, 1.54f}, 1.2f, 0.15f);
}

void Stately(Coachwork& c) {
  c.SetHull({.deck = {{-1.95f, 0.9f}, {-1.45f, 1.16f}, {0.6f, 1.16f}, {2.05f, 1.12f}},
             .width = 1.6f,
             .sill = 0.36f,
             .round = 0.26f,
             .taper = 0.2f},
            kCream);
  c.AddCabin({.base = {-1.4f, 0.5f},
              .roof = {-1.2f, 0.32f},
              .height = 1.92f,
              .color = kPatrolBlue,
              .pillars = kGold,
              .lean = 0.03f});
  c.AddAxles(-1.2f, 1.38f,
             {.radius = 0.45f,
              .width = 0.3f,
              .outset = 0.24f,
              .rim = kGold,
              .hub = kDeepGold,
              .spokes = 8,
              .arch = kPatrolBlue,
              .ring = kSnow});
  // Running boards made of one plank through the hull, out 0.23 beyond each side. It ends at z =
  // -0.685 and 0.865, between the wheels, whose near edges are at -0.75 and 0.93. The gold edging
  // is slightly wider, so it shows along the sides.
  c.body.Box({2.06f, 0.1f, 1.55f}, kPatrolBlue).At(0, 0.42f, 0.09f).Box({2.09f, 0.035f, 1.4f}, kGold);
  PaintStripe(c.body, c.hull, {-0.3f, 0.3f}, {0.5f, 2}, kPatrolBlue);
  // Both stripes get the same lift from PaintStripe, so the group raises the gold by 0.01 to keep
  // it from coinciding with the blue.
  PaintStripe(c.body.Group().At(0, 0.01f, 0), c.hull, {-0.03f, 0.03f}, {0.5f, 2}, kGold);
  Chequers(c, {-0.66f, 0.84f}, 0.78f, 12, kPatrolBlue, kSnow);
  c.body.Add(TempleGrille).At(0, 0.85f, 2.02f);
  RoundHeadlamps(c, 0.56f, 0.98f, 0.19f, kGold);
  TailLamps(c, 0.66f, {0.14f, 0.14f});
  Bumpers(c, kGold);
  SpareWheel(c, 0.9f, kGold);
  Mirrors(c, 0.45f, kGold);
  DoorCrests(c, {0.09f, 0.8f}, 0.48f);
  c.body.Add(Crest, 0.4f, kGold, kPatrolBlue).At(0, 2.1f, 0.2f);
  DomeBeacons(c, {0.42f, 1.92f, 0.05f}, kGold);
}

void Monster(Coachwork& c) {
  c.SetHull(
      {.deck = {{-1.8f, 1.62f}, {0.8f, 1.62f}, {1.8f, 1.55f}}, .sill = 0.92f, .round = 0.16f, .taper = 0.05f},
      kOrange);
  PaintBand(c.body, c.hull, {-0.42f, 0.46f}, kSnow);
  c.AddCabin({.base = {-0.42f, 0.85f}, .roof = {-0.34f, 0.48f}, .height = 2.28f, .color = kSnow, .posts = 0});
  c.AddAxles(-1.15f, 1.18f,
             {.radius = 0.66f,
              .width = 0.58f,
              .outset = 0.36f,
              .rim = kGold,
              .hub = kCocoa,
              .spokes = 6,
              .arch = kNavy,
              .knobbly = true});
  // The frame's top is at 0.93, just inside the hull's underside at 0.92, which joins the two.
  c.body.Box({0.9f, 0.3f, 2.7f}, kCharcoal).At(0, 0.78f, 0);
  // At 0.66, the wheels' radius, so the bar runs at the height of their centres. MirrorZ makes the
  // one for the other axle.
  c.body.Rod({-0.8f, 0.66f, 1.16f}, {0.8f, 0.66f, 1.16f}, 0.09f, kSteel).MirrorZ();
  // The two mirrors turn one strut into four, one near each wheel.
  c.body.Rod({0.62f, 0.62f, 0.45f}, {0.62f, 1, 0.2f}, 0.07f, kRed).Mirror().MirrorZ();
  LoadBed(c, {-1.65f, -0.55f});
  // The tube ends at x = 0, where its mirror image meets it to complete the hoop. The spotlights
  // stand at its top, so they move with it.
  c.body
      .Tube({{0.66f, 1.6f, -1.3f}, {0.64f, 2.15f, -0.85f}, {0.45f, 2.42f, -0.68f}, {0, 2.44f, -0.68f}}, 0.06f,
            kNavy)
      .Mirror();
  Spotlights(c, {-0.68f, 2.48f}, 4);
  RoundHeadlamps(c, 0.6f, 1.3f);
  Grille(c, 1.29f, {0.76f, 0.32f});
  TailLamps(c, 1.35f, {0.2f, 0.24f});
  Bumpers(c, kMist);
  PushBar(c, 1.55f, kNavy);
  Mirrors(c, 0.66f, kNavy);
  DoorCrests(c, {0.02f, 1.28f}, 0.44f);
  BonnetStar(c, 1.3f, 0.26f, kSnow);
  LightBar(c, {0.18f, 2.28f}, 1.16f, 0.16f);
}

void Armoured(Coachwork& c) {
  c.SetHull(
      {.deck = {{-2, 1.5f}, {1, 1.5f}, {2, 1.2f}}, .width = 2, .sill = 0.45f, .round = 0.12f, .taper = 0.06f},
      kDenim);
  PaintStripe(c.body, c.hull, {-0.42f, 0.42f}, {1, 2}, kSnow);
  c.AddCabin({.base = {-0.1f, 1.05f},
              .roof = {-0.1f, 0.68f},
              .height = 2.16f,
              .color = kSnow,
              .pillars = kDenim,
              .posts = 0,
              .lean = 0.14f,
              .glass = kTeal});
  Model& cell = c.body.Box({1.92f, 0.76f, 2.05f}, kDenim).At(0, 1.74f, -0.92f);
  // Leans the walls inwards: the width is scaled by about 1.006 at the bottom, where y = -0.38,
  // and by 0.854 at the top.
  cell.Warp([](Vec3 p) { return Vec3(p.x * (0.93f - p.y * 0.2f), p.y, p.z); });
  cell.Box({1.82f, 0.13f, 0.36f}, kMint).At(0, 0.08f, -0.58f).Repeat(3, {0, 0, 0.58f});
  const Axle axle{.radius = 0.48f,
                  .width = 0.44f,
                  .outset = 0.16f,
                  .rim = kGold,
                  .hub = kInk,
                  .spokes = 6,
                  .arch = kInk,
                  .knobbly = true};
  c.AddAxles(-1.38f, 1.28f, axle);
  // A copy, so that only the middle pair gets this z. At -0.3 its wheels span -0.78 to 0.18, clear
  // of the rear ones, which end at -0.9, and of the front ones, which begin at 0.8.
  Axle middle = axle;
  middle.z = -0.3f;
  c.AddAxle(middle);
  FlankStripe(c, {-1.7f, 1.1f}, {1.2f, 1.36f}, kGold);
  // Held ahead of the nose at z = 2 and tipped about x.
  c.body.Add(Plough).At(0, 0.56f, 2.14f).Turn(-22, 0, 0);
  SlitHeadlamps(c, 0.62f, 1.02f, 8);
  Grille(c, 1, {0.7f, 0.24f}, kSlate);
  TailLamps(c, 1.1f, {0.16f, 0.3f});
  SpareWheel(c, 1.15f, kSlate);
  Mirrors(c, 0.85f, kInk);
  // Centred between the middle and front wheels, from z = 0.23 to 0.73.
  DoorCrests(c, {0.48f, 1.1f}, 0.5f);
  BonnetStar(c, 1.55f, 0.26f);
  // The cell's roof is at 2.12, so the turntable's foot at 2.1 is sunk slightly into it.
  c.body.Add(WaterCannon).At(0, 2.17f, -0.95f);
  DomeBeacons(c, {0.5f, 2.16f, 0.42f}, kInk);
}

}  // namespace kestrow::designs
