/*
 * Builds the designs of everyday traffic, one function to a vehicle, by adding hull, cabin, axles
 * and fittings to the Coachwork it is given, in the colour the caller picks. Nothing is kept
 * between calls. The hull is set first, because later steps read it back for their widths and
 * ends. Lengths run along z with the nose at the positive end, and a deck is a list of {z, height}
 * points from tail to nose, so its front() is the tail.
 */
#include "art/vehicles/designs.h"
#include "art/vehicles/fittings.h"

namespace kestrow::designs {

using namespace palette;
using namespace fittings;

namespace {

/// What every everyday vehicle has at its two ends.
void Trim(Coachwork& c, float lampHeight, Color bumpers = kSilver) {
  // Lamps and grille are measured from the hull, so SetHull must have run. The grille leaves 1.2
  // of the width free: 0.5 wide on the hatchback's 1.7, 0.9 on the bus's 2.1. A hull of 1.2 or
  // less would leave it nothing.
  RoundHeadlamps(c, c.hull.Side() - 0.37f, lampHeight);
  Grille(c, lampHeight - 0.03f, {c.hull.width - 1.2f, 0.22f});
  TailLamps(c, lampHeight);
  Bumpers(c, bumpers);
}

// `windscreen` is the front z of the cabin's base, the second number of `.base`. For the saloon's
// 0.9 the mirrors go to 0.7 and the handles to 0.1. Move the base and this argument has to follow.
void Doors(Coachwork& c, float windscreen) {
  Mirrors(c, windscreen - 0.2f, c.paint);
  DoorHandles(c, windscreen - 0.8f);
}

void Crate(Model& m, Color fruit) {
  m.Box({0.56f, 0.4f, 0.6f}, kWood).Round(0).Box({0.58f, 0.05f, 0.62f}, kBrown).Round(0).At(0, 0.06f, 0);
  // One fruit off the centre, mirrored both ways, makes the four that lie on the crate's top at
  // 0.2.
  m.Dome(Vec3(0.14f), fruit).At(0.13f, 0.2f, 0.14f).Mirror().MirrorZ().Sides(6);
}

void Cornet(Model& m) {
  // The cone is turned point down. The scoop is added to `m` and not to the cone, or it would be
  // turned over as well and end up below.
  m.Cone(0.24f, 0.7f, kKhaki).Round(0).Turn(180, 0, 0);
  m.Ball(0.29f, kPink).At(0, 0.42f, 0).Ball(0.08f, kRed).At(0, 0.32f, 0);
}

}  // namespace

void Saloon(Coachwork& c, Color color) {
  c.SetHull({.deck = {{-1.75f, 0.97f}, {0, 1.04f}, {1.75f, 0.94f}}}, color);
  c.AddCabin({.base = {-1.15f, 0.9f}, .roof = {-0.78f, 0.5f}, .height = 1.78f, .color = color});
  c.AddAxles(-1.05f, 1.08f, {});
  Trim(c, 0.7f);
  Doors(c, 0.9f);
}

void Hatchback(Coachwork& c, Color color) {
  c.SetHull({.deck = {{-1.35f, 1.02f}, {0.6f, 1.04f}, {1.45f, 0.92f}}, .width = 1.7f, .round = 0.27f}, color);
  c.AddCabin({.base = {-1.08f, 0.72f},
              .roof = {-0.85f, 0.36f},
              .height = 1.78f,
              .color = Lighter(color, 0.35f),
              .pillars = kCharcoal});
  c.AddAxles(-0.8f, 0.86f, {.radius = 0.36f, .rim = kSnow, .spokes = 4, .arch = kCharcoal});

  Trim(c, 0.7f, kCharcoal);
  Doors(c, 0.72f);
}

void Estate(Coachwork& c, Color color) {
  c.SetHull({.deck = {{-1.9f, 1.03f}, {0.9f, 1.03f}, {1.85f, 0.95f}}, .round = 0.18f}, color);
  c.AddCabin({.base = {-1.7f, 0.92f}, .roof = {-1.52f, 0.52f}, .height = 1.78f, .color = color, .posts = 2});
  c.AddAxles(-1.15f, 1.15f, {});
  FlankStripe(c, {-0.6f, 0.6f}, {0.5f, 0.76f}, kWood);
  c.body.Box({1.3f, 0.08f, 0.08f}, kCharcoal).Round(0).At(0, 1.82f, -1.1f).Repeat(2, {0, 0, 1.2f});
  c.body.Ellipsoid({0.3f, 0.06f, 1.2f}, kYellow).At(0.32f, 1.9f, -0.45f);
  c.body.Box({0.52f, 0.3f, 0.8f}, kBrown).At(-0.32f, 2, -0.6f).Box({0.54f, 0.32f, 0.08f}, kCream).Round(0);
  Trim(c, 0.7f);
  Doors(c, 0.92f);
}

void Coupe(Coachwork& c, Color color) {
  c.SetHull({.deck = {{-1.75f, 0.96f}, {0.6f, 0.94f}, {1.9f, 0.7f}}, .width = 1.86f, .sill = 0.2f}, color);
  c.AddCabin({.base = {-1.3f, 0.8f},
              .roof = {-0.6f, 0.2f},
              .height = 1.54f,
              .color = kCharcoal,
              .posts = 0,
              .lean = 0.16f});
  c.AddAxles(-1.08f, 1.12f, {.hub = kInk});
  PaintStripe(c.body, c.hull, {-0.2f, 0.2f}, {0.78f, 1.9f}, kCharcoal);
  // The deck falls to 0.7 at the nose, the very height at which the saloon's Trim puts its lamps.
  // Head and tail lamps therefore get heights of their own here, 0.53 and 0.68.
  SlitHeadlamps(c, 0.52f, 0.53f, 10);
  Grille(c, 0.38f, {0.6f, 0.16f}, kSlate);
  TailLamps(c, 0.68f, {0.5f, 0.11f});
  Spoiler(c, 1.22f, kCharcoal, color);
  Exhausts(c, 0.45f);
  PlatesAt(c, 0.3f, 0.5f);
  Doors(c, 0.8f);
}

void Taxi(Coachwork& c, Color color) {
  Saloon(c, color);
  Chequers(c, {-0.48f, 0.52f}, 0.63f, 8, kInk, kSnow);
  // Stands on the saloon's roof: from 1.89 - 0.14 = 1.75 it reaches 0.03 into the roof at 1.78. A
  // lower roof in Saloon would leave the sign in the air.
  Model& sign = c.body.Box({0.72f, 0.28f, 0.26f}, kCream).At(0, 1.89f, -0.05f);
  // Three squares above and two below, each row shifted by one square, make the chequers. They are
  // 0.02 deeper than the sign, so they show at its front and its back.
  sign.Box({0.1f, 0.08f, 0.28f}, kInk).Round(0).At(-0.2f, 0.05f, 0).Repeat(3, {0.2f, 0, 0});
  sign.Box({0.1f, 0.08f, 0.28f}, kInk).Round(0).At(0.1f, -0.03f, 0).Mirror();
}

void Pickup(Coachwork& c, Color color) {
  c.SetHull({.deck = {{-1.9f, 1.12f}, {1.9f, 1.12f}}, .sill = 0.38f, .round = 0.17f, .taper = 0.04f}, color);
  c.AddCabin({.base = {-0.3f, 1},
              .roof = {-0.22f, 0.68f},
              .height = 1.9f,
              .color = kCream,
              .posts = 0,
              .lean = 0.08f});
  c.AddAxles(-1.15f, 1.2f, {.radius = 0.44f, .rim = kCream});
  // Leaves 0.15 to the tail at -1.9 and 0.15 to the cabin's back at -0.3. The crates below must
  // stay between these two ends.
  LoadBed(c, {-1.75f, -0.45f});
  c.body.Add(Crate, kOrange).At(0.3f, 1.33f, -0.85f);
  c.body.Add(Crate, kLime).At(-0.28f, 1.33f, -1.25f).Turn(0, 12, 0);
  Trim(c, 0.84f);
  Doors(c, 1);
}

void Camper(Coachwork& c, Color color) {
  c.SetHull({.deck = {{-1.8f, 1.25f}, {1.75f, 1.25f}}, .width = 1.86f, .taper = 0.02f}, color);
  c.AddCabin({.base = {-1.56f, 1.2f},
              .roof = {-1.5f, 0.92f},
              .height = 2,
              .color = kCream,
              .posts = 2,
              .lean = 0.05f});
  c.AddAxles(-1.05f, 1.05f, {.rim = kCream, .spokes = 4});
  // The raised roof spans 1.83 to 2.29 and so is sunk 0.17 into the cabin's roof at 2. The glass
  // is placed from the middle of this box, not from the ground, and stands 0.05 above its top.
  c.body.Box({1.56f, 0.46f, 2.3f}, kCream)
      .Round(0.2f)
      .At(0, 2.06f, -0.35f)
      .Box({0.7f, 0.08f, 0.7f}, kGlass)
      .Round(0)
      .At(0, 0.24f, 0.3f);
  FlankStripe(c, {-1.45f, 1.45f}, {0.98f, 1.08f}, kCream);
  SpareWheel(c, 0.92f, kCream);
  Trim(c, 0.85f, kCream);
  Mirrors(c, 1.1f, kCream);
}

void IceCreamVan(Coachwork& c, Color color) {
  c.SetHull({.deck = {{-1.85f, 1.15f}, {1.2f, 1.15f}, {1.85f, 1.02f}}, .width = 1.86f, .taper = 0.04f},
            color);
  c.AddCabin({.base = {0.15f, 1.3f},
              .roof = {0.15f, 0.95f},
              .height = 1.94f,
              .color = kCream,
              .posts = 0,
              .lean = 0.06f});
  c.AddAxles(-1.1f, 1.12f, {.rim = kCream});
  // Reaches from z -1.81 to 0.29, past the cabin's back at 0.15, and starts 0.3 below the deck, so
  // no gap opens on either side.
  Model& kiosk = c.body.Box({1.82f, 1.3f, 2.1f}, kCream).Round(0.2f).At(0, 1.5f, -0.76f);
  // One box through the whole kiosk makes the hatch on both flanks, since it is 0.03 wider. The
  // counter, 2.06 wide, juts out 0.12 at each side.
  kiosk.Box({1.85f, 0.5f, 1.36f}, kCocoa)
      .Round(0)
      .At(0, 0.02f, 0)
      .Box({2.06f, 0.06f, 1.44f}, kSnow)
      .Round(0)
      .At(0, -0.26f, 0);
  // The awning's strips are as wide as their spacing, 0.22, and i - 3 centres them on the kiosk.
  // With seven, both ends are red; an even count would shift the awning and end it in white.
  for (int i = 0; i < 7; ++i)
    kiosk.Box({0.34f, 0.05f, 0.22f}, i % 2 ? kSnow : kRed)
        .Round(0)
        .At(1.02f, 0.32f, 0.22f * (i - 3))
        .Turn(0, 0, -28)
        .Mirror();
  c.body.Add(Cornet).At(0, 2.42f, -0.7f).Turn(50, 0, 0);
  Trim(c, 0.76f, kCream);
  Mirrors(c, 1.1f, kCream);
}

void Lorry(Coachwork& c, Color color) {
  c.SetHull(
      {.deck = {{0.85f, 1.4f}, {2.45f, 1.4f}}, .width = 2, .sill = 0.36f, .round = 0.17f, .taper = 0.02f},
      color);
  c.AddCabin({.base = {1.03f, 2.28f},
              .roof = {1.03f, 2.1f},
              .height = 2.22f,
              .color = color,
              .posts = 0,
              .lean = 0.04f});
  // The axles are added one by one because they differ: the back wheels are 0.5 wide, and just the
  // front ones steer.
  c.AddAxle({.z = 1.62f, .radius = 0.45f, .arch = kCharcoal, .steers = true});
  c.AddAxle({.z = -1.5f, .radius = 0.45f, .width = 0.5f, .arch = kCharcoal});
  c.body.Box({1.4f, 0.5f, 3.5f}, kCharcoal).Round(0).At(0, 0.72f, -0.65f);
  Model& cargo = c.body.Box({2.14f, 1.7f, 3.25f}, kPaper).At(0, 1.88f, -0.82f);
  // At 2.17 against the box's 2.14, the painted shape lies 0.015 proud of both flanks. Its points
  // count from the middle of the cargo box.
  SideView(cargo, {{-1.5f, -0.65f}, {1.5f, -0.65f}, {1.5f, 0.3f}, {0.4f, -0.3f}, {-1.5f, -0.3f}}, 2.17f,
           color);
  cargo.Box({0.04f, 1.45f, 0.04f}, kSteel).Round(0).At(-0.25f, 0, -1.63f).Repeat(3, {0.25f, 0, 0});
  RoundHeadlamps(c, 0.66f, 0.84f);
  Grille(c, 0.95f, {0.86f, 0.5f});
  Mirrors(c, 2.1f, kCharcoal);
  // The lamps and bumper at the back belong to the chassis, which is longer than the cab.
  c.hull.deck.front().x = -2.42f;
  // Has to follow the change to the deck's end, or the lamps would sit at 0.85, behind the cab.
  // The new end, -2.42, is just past the chassis, which stops at -0.65 - 1.75 = -2.4.
  TailLamps(c, 0.8f);
  Bumpers(c, kCharcoal);
}

void Bus(Coachwork& c, Color color) {
  c.SetHull({.deck = {{-2.8f, 1.35f}, {2.8f, 1.35f}}, .width = 2.1f, .round = 0.17f, .taper = 0.02f}, color);
  c.AddCabin({.base = {-2.62f, 2.64f},
              .roof = {-2.58f, 2.5f},
              .height = 2.36f,
              .color = color,
              .posts = 4,
              .lean = 0.02f});
  c.AddAxles(-1.7f, 1.7f, {.radius = 0.45f, .arch = kCharcoal});
  c.body.Box({1.72f, 0.3f, 4.9f}, kSnow).Round(0.14f).At(0, 2.36f, -0.05f);
  c.body.Box({0.9f, 0.1f, 0.7f}, kSilver).Round(0).At(0, 2.54f, 1).MirrorZ();
  // The yellow line sits in the middle of the dark board and is 0.02 deeper, so it shows 0.01 in
  // front.
  c.body.Box({1.1f, 0.24f, 0.2f}, kInk)
      .Round(0)
      .At(0, 2.28f, 2.56f)
      .Box({0.9f, 0.09f, 0.22f}, kYellow)
      .Round(0);
  FlankStripe(c, {-2.5f, 2.5f}, {1.08f, 1.2f}, kSnow);
  Trim(c, 0.84f, kCharcoal);
  Mirrors(c, 2.5f, kCharcoal);
}

}  // namespace kestrow::designs

namespace kestrow::designs {

using namespace palette;
using namespace fittings;

void Crossover(Coachwork& c, Color color) {
  c.SetHull(
      {.deck = {{-1.9f, 1.18f}, {0.7f, 1.2f}, {1.9f, 1.08f}}, .width = 1.9f, .sill = 0.42f, .round = 0.24f},
      color);
  c.AddCabin({.base = {-1.62f, 0.85f}, .roof = {-1.5f, 0.45f}, .height = 2.02f, .color = color, .posts = 2});
  c.AddAxles(-1.2f, 1.2f, {.radius = 0.44f, .rim = kSilver, .arch = kCharcoal});
  c.body.Box({0.06f, 0.06f, 1.7f}, kSilver).Round(0.02f).At(0.62f, 2.06f, -0.5f).Mirror();
  RoundHeadlamps(c, c.hull.Side() - 0.38f, 0.86f);
  Grille(c, 0.8f, {0.8f, 0.26f}, kCharcoal);
  TailLamps(c, 0.9f);
  Bumpers(c, kCharcoal);
  // 0.65 and 0.05 are the offsets that Doors would give for a base that ends at 0.85.
  Mirrors(c, 0.65f, c.paint);
  DoorHandles(c, 0.05f);
}

/// A panel van: a cab at the front and a box behind it with no windows.
void Van(Coachwork& c, Color color) {
  c.SetHull(
      {.deck = {{-2.1f, 1.3f}, {1.3f, 1.3f}, {2.05f, 1.1f}}, .width = 1.92f, .sill = 0.36f, .taper = 0.03f},
      color);
  c.AddCabin({.base = {0.45f, 1.42f},
              .roof = {0.45f, 1.05f},
              .height = 2.18f,
              .color = color,
              .posts = 0,
              .lean = 0.04f});
  c.AddAxles(-1.3f, 1.35f, {.radius = 0.4f, .rim = kMist, .arch = kCharcoal});
  // Ends at z 0.43, just short of the cabin's back at 0.45, and starts 0.01 below the deck's 1.3.
  // Its top, 2.19, is all but level with the cabin's 2.18, so a change to one height needs the
  // other.
  Model& box = c.body.Box({1.9f, 0.9f, 2.5f}, color).Round(0.12f).At(0, 1.74f, -0.82f);
  box.Box({1.92f, 0.04f, 2.3f}, Darker(color, 0.12f)).Round(0).At(0, -0.2f, 0);
  FlankStripe(c, {-2.0f, 0.4f}, {0.82f, 0.92f}, kSky);
  RoundHeadlamps(c, c.hull.Side() - 0.36f, 0.82f);
  Grille(c, 0.74f, {0.9f, 0.24f});
  TailLamps(c, 0.9f);
  Bumpers(c, kCharcoal);
  Mirrors(c, 1.35f, kCharcoal);
  DoorHandles(c, -0.85f);
}

/// Long, low and black, with chrome on every edge and a pipe at each corner.
void Limousine(Coachwork& c, Color color) {
  c.SetHull({.deck = {{-2.3f, 0.98f}, {0.2f, 1.02f}, {2.3f, 0.9f}}, .width = 1.9f, .sill = 0.27f}, color);
  c.AddCabin({.base = {-1.4f, 0.95f},
              .roof = {-1.0f, 0.45f},
              .height = 1.72f,
              .color = color,
              .posts = 2,
              .glass = Rgb(0x2c3e66)});
  c.AddAxles(-1.45f, 1.4f, {.rim = kSnow, .hub = kSilver, .spokes = 7});
  FlankStripe(c, {-2.2f, 2.2f}, {0.6f, 0.64f}, kSilver);
  SlitHeadlamps(c, 0.6f, 0.72f, 4);
  Grille(c, 0.62f, {0.82f, 0.3f}, kSilver);
  TailLamps(c, 0.74f, {0.42f, 0.12f});
  Bumpers(c, kSilver);
  Exhausts(c, 0.6f);
  Mirrors(c, 0.95f, c.paint);
  DoorHandles(c, 0.15f, kSilver);
}

/// One box from nose to tail, tall and rounded, with three rows of windows.
void Minivan(Coachwork& c, Color color) {
  c.SetHull(
      {.deck = {{-2.0f, 1.08f}, {1.1f, 1.1f}, {2.0f, 0.92f}}, .width = 1.88f, .sill = 0.34f, .round = 0.26f},
      color);
  // The back leans in by just 0.04, from -1.88 to -1.84, while the windscreen slopes over 0.7.
  // That makes the tail upright and the nose long.
  c.AddCabin({.base = {-1.88f, 1.2f},
              .roof = {-1.84f, 0.5f},
              .height = 2.04f,
              .color = Lighter(color, 0.2f),
              .pillars = kCharcoal,
              .posts = 2,
              .lean = 0.08f});
  c.AddAxles(-1.25f, 1.3f, {.radius = 0.38f, .rim = kSnow, .spokes = 6, .arch = kCharcoal});
  RoundHeadlamps(c, c.hull.Side() - 0.38f, 0.76f);
  Grille(c, 0.68f, {0.7f, 0.2f}, kCharcoal);
  TailLamps(c, 0.86f);
  Bumpers(c, kCharcoal);
  Mirrors(c, 1.0f, c.paint);
  DoorHandles(c, 0.2f);
}

}  // namespace kestrow::designs
