/*
 * Adds ready-made parts to a Coachwork: lamps, bumpers, plates, painted markings, beacons and the
 * like. Most take a height or a place along the car and get the rest from `c.hull`, so the hull
 * must be set before they are called. Parts at the side are modelled once on +x and mirrored, and
 * some also mark named spots in the blueprint. Coarser finishes drop rounding, and a few parts
 * leave out small pieces or are skipped altogether.
 */
#include "art/vehicles/fittings.h"

namespace kestrow::fittings {

using namespace palette;

namespace {

constexpr float kCoat = 0.012f;

Outline Rectangle(Vec2 xs, Vec2 ys) { return {{xs.x, ys.x}, {xs.y, ys.x}, {xs.y, ys.y}, {xs.x, ys.y}}; }

/// Small boxes are rounded only where someone will look closely.
Model& Block(const Coachwork& c, Model& parent, Vec3 size, Color color) {
  Model& box = parent.Box(size, color);
  // At 0.35 of the shortest side the rounding stays under half of it, so opposite edges never
  // meet.
  return box.Round(c.IsFine() ? std::min({size.x, size.y, size.z}) * 0.35f : 0);
}

}  // namespace

void RoundHeadlamps(Coachwork& c, float x, float height, float radius, Color bezel) {
  Model& lamp = c.body.Group().At(x, height, c.hull.Nose() + 0.02f).Aim(kForward).Mirror();
  if (c.IsDistant()) {
    // Its lens alone, as a short prism: the bezel round it is a pixel wide from that far.
    lamp.Sides(5)
        .Lathe({{radius, -0.1f}, {radius, 0.01f}, {0, 0.01f}}, kLamplight)
        .Slot(vehicle_slot::kLamps);
    return;
  }
  // The bezel closes in to 0.85 of the radius and the lens starts at 0.88, so they overlap and
  // leave no gap.
  lamp.Lathe({{radius * 0.9f, -0.3f}, {radius * 1.15f, -0.03f}, {radius * 0.85f, 0.01f}}, bezel);
  lamp.Lathe({{radius * 0.88f, 0}, {radius * 0.6f, radius * 0.3f}, {0, radius * 0.42f}}, kLamplight)
      .Slot(vehicle_slot::kLamps);
}

void SlitHeadlamps(Coachwork& c, float x, float height, float slant, Color light) {
  Model& lamp = c.body.Group().At(x, height, c.hull.Nose() - 0.1f).Turn(0, 10, slant).Mirror();
  Block(c, lamp, {0.42f, 0.19f, 0.24f}, kInk);
  // Its front lies 0.145 from the housing's centre against the housing's own 0.12, so the light
  // stands 0.025 proud.
  Block(c, lamp, {0.35f, 0.13f, 0.2f}, light).At(0, 0, 0.045f).Slot(vehicle_slot::kLamps);
}

void TailLamps(Coachwork& c, float height, Vec2 size) {
  // Keeps the lens's outer edge 0.12 inside the body's tapered side, whatever the lens's width.
  const float x = c.hull.Side() - c.hull.taper - 0.12f - size.x / 2;
  Model& housing =
      c.body.Box({size + 0.06f, 0.18f}, kInk).Round(0).At(x, height, c.hull.Tail() + 0.07f).Mirror();
  const Vec3 lens{size, 0.16f};
  // The rounding asks LampsFine, not IsFine, to match LampGroup: kept-fine lamps stay round on a
  // plainer body.
  c.LampGroup(housing)
      .Box(lens, Rgb(0xff5a52))
      .Round(c.LampsFine() ? std::min({lens.x, lens.y, lens.z}) * 0.35f : 0)
      .At(0, 0, -0.05f)
      .Slot(vehicle_slot::kLamps);
}

void Grille(Coachwork& c, float height, Vec2 size, Color bars) {
  Model& grille = Block(c, c.body, {size, 0.16f}, kInk).At(0, height, c.hull.Nose() - 0.05f);
  if (c.IsRough()) return;
  // At least two bars, evenly spaced with a gap at each end. A height of 0.16 gives two, 0.053
  // apart, at 0.027 below and above the middle.
  const int count = std::max(2, RoundToInt(size.y / 0.11f));
  const float gap = size.y / (count + 1);
  grille.Box({size.x - 0.1f, 0.03f, 0.03f}, bars)
      .Round(0)
      .At(0, gap - size.y / 2, 0.08f)
      .Repeat(count, {0, gap, 0});
}

namespace {

/// Marks the plate whose face lies at that z, at the nose (z > 0) or the tail.
void MarkPlate(Coachwork& c, float height, float face) {
  // The sign of z tells nose from tail, so the car's origin must lie between them.
  const bool front = face > 0;
  c.MarkSpot(front ? vehicle_spot::kFrontPlate : vehicle_spot::kRearPlate,
             {.position = {0, height, face}, .euler = {0, front ? 0.0f : 180.0f, 0}});
}

void MarkBoot(Coachwork& c) {
  const float boot = c.hull.Tail() + 0.42f;
  c.MarkSpot(vehicle_spot::kBootLid, {.position = {0, c.hull.TopAt(boot), boot}, .euler = {-90, 0, 0}});
}

}  // namespace

// Marks the same plate and boot spots as PlatesAt, so whichever is called later decides where they
// are.
void Bumpers(Coachwork& c, Color color) {
  for (float end : {c.hull.Nose() - 0.02f, c.hull.Tail() + 0.02f}) {
    Model& bumper =
        c.body.Box({c.hull.width - c.hull.taper, 0.2f, 0.3f}, color).Round(c.IsRough() ? 0 : 0.095f);
    bumper.At(0, c.hull.sill + 0.1f, end);
    bumper.Box({0.42f, 0.14f, 0.04f}, kCream).Round(0).At(0, 0, std::copysign(0.145f, end));
    // The plate's face is at 0.145 + 0.02 = 0.165 from the bumper's centre; the spot sits 0.001
    // beyond, so what is put there does not share its surface.
    MarkPlate(c, c.hull.sill + 0.1f, end + std::copysign(0.166f, end));
  }
  MarkBoot(c);
}

void PlatesAt(Coachwork& c, float frontHeight, float rearHeight) {
  for (const auto& [end, height] :
       {std::pair{c.hull.Nose(), frontHeight}, std::pair{c.hull.Tail(), rearHeight}}) {
    // Flat on the body's end, in a dark frame.
    Model& plate =
        c.body.Box({0.46f, 0.18f, 0.03f}, kInk).Round(0).At(0, height, end + std::copysign(0.01f, end));
    plate.Box({0.42f, 0.14f, 0.02f}, kCream).Round(0).At(0, 0, std::copysign(0.015f, end));
    // The frame's 0.01, the plate's 0.015 and half its thickness put its face at 0.035, again
    // 0.001 short of the spot.
    MarkPlate(c, height, end + std::copysign(0.036f, end));
  }
  MarkBoot(c);
}

void Mirrors(Coachwork& c, float z, Color color) {
  // Returns before the spot is marked, so rough and distant cars have no kRightMirror.
  if (c.IsRough()) return;
  const Vec3 at{c.hull.Side() - 0.02f, c.hull.TopAt(z) + 0.07f, z};
  c.body.Ellipsoid({0.15f, 0.09f, 0.065f}, color).At(at).Turn(0, 0, 20).Mirror().Detail(0.7f);
  c.MarkSpot(vehicle_spot::kRightMirror, {.position = at + Vec3(0.05f, 0.02f, -0.06f), .euler = {0, 180, 0}});
}

void DoorHandles(Coachwork& c, float z, Color color) {
  const float middle = (c.hull.sill + c.hull.TopAt(z)) / 2;
  // Marked before the finish is checked, so the flank's spot exists even where no handle is
  // modelled.
  c.MarkSpot(vehicle_spot::kRightFlank,
             {.position = {c.hull.Side(), middle, z - 0.25f}, .euler = {0, 90, 0}});
  if (c.IsRough()) return;
  Block(c, c.body, {0.08f, 0.05f, 0.18f}, color).At(c.hull.Side(), c.hull.TopAt(z) - 0.19f, z).Mirror();
}

Model& Livery(Coachwork& c, Outline outline, Color color, int coat) {
  // A slab right through the car, showing on both flanks. Coat 1 stands 0.018 off each side and
  // coat 2 0.03, so a higher coat covers a lower one without flicker.
  return SideView(c.body, std::move(outline), c.hull.width + 2 * kCoat * (coat + 0.5f), color);
}

void FlankStripe(Coachwork& c, Vec2 lengthwise, Vec2 heights, Color color) {
  Livery(c, Rectangle(lengthwise, heights), color);
}

void Chequers(Coachwork& c, Vec2 lengthwise, float height, int columns, Color dark, Color light) {
  // The side of a square; `columns` must be above 0. The light band is two squares high, and the
  // dark ones go over it.
  const float size = (lengthwise.y - lengthwise.x) / columns;
  FlankStripe(c, lengthwise, {height - size, height + size}, light);
  for (int i = 0; i < columns; ++i) {
    // Even columns take the upper row and odd ones the lower. From -1 to 1 in 8 columns, the first
    // dark square starts at -1 above the middle, the next at -0.75 below it.
    const Vec2 corner{lengthwise.x + i * size, height - i % 2 * size};
    Livery(c, Rectangle(corner.x + Vec2(0, size), corner.y + Vec2(0, size)), dark, 2);
  }
}

void Spoiler(Coachwork& c, float height, Color blade, Color ends) {
  // The struts' feet start 0.15 below the top of the hull, so they stay buried where it slopes.
  const float z = c.hull.Tail() + 0.22f, foot = c.hull.TopAt(z) - 0.15f;
  Model& wing = Block(c, c.body, {c.hull.width, 0.08f, 0.42f}, blade).At(0, height, z - 0.06f).Turn(10, 0, 0);
  Block(c, wing, {0.07f, 0.24f, 0.5f}, ends).At(c.hull.Side(), 0.02f, 0).Mirror();
  SideView(c.body, {{z, foot}, {z + 0.24f, foot}, {z + 0.02f, height}, {z - 0.12f, height}}, 0.07f, kInk)
      .At(0.45f, 0, 0)
      .Mirror();
}

void Exhausts(Coachwork& c, float x) {
  // Aimed backwards, so the profile's -0.4 runs forward into the body. The pipe is mirrored, but
  // the spot marks only the one at +x.
  Model& pipe = c.body.Group().At(x, c.hull.sill + 0.1f, c.hull.Tail() - 0.2f).Aim(-kForward).Mirror();
  pipe.Lathe({{0.075f, -0.4f}, {0.09f, 0}, {0.06f, 0}}, kMist);
  pipe.Lathe({{0.06f, 0}, {0, -0.02f}}, kInk);
  c.MarkSpot(vehicle_spot::kExhaust,
             {.position = {x, c.hull.sill + 0.1f, c.hull.Tail() - 0.2f}, .euler = {0, 180, 0}});
}

void LoadBed(Coachwork& c, Vec2 lengthwise) {
  const float side = c.hull.Side() - 0.17f, length = lengthwise.y - lengthwise.x;
  Model& bed = c.body.Group().At(0, c.hull.TopAt(lengthwise.y), lengthwise.x + length / 2);
  bed.Box({2 * side, 0.04f, length}, kCharcoal).Round(0);
  // The extra 0.16 brings the sides level with the tailgate's outer face. The front is left open.
  bed.Box({0.16f, 0.36f, length + 0.16f}, c.paint).Round(0.06f).At(side, 0.03f, 0).Mirror();
  bed.Box({2 * side, 0.36f, 0.16f}, c.paint).Round(0.06f).At(0, 0.03f, -length / 2);
}

void SpareWheel(Coachwork& c, float height, Color cover) {
  Model& tyre = c.body.Cylinder(0.36f, 0.26f, kRubber).At(0, height, c.hull.Tail() - 0.08f).Aim(-kForward);
  tyre.Dome({0.25f, 0.06f, 0.25f}, cover).At(0, 0.125f, 0);
}

void Crest(Model& m, float height, Color shield, Color star) {
  m.Extrude(ShieldOutline(height * 0.86f, height), 0.04f, shield).Brighten(0.6f);
  m.Extrude(StarOutline(height * 0.31f), 0.03f, star).At(0, height * 0.03f, 0.02f);
}

// `at` is (z, height). The quarter turn makes the crest, modelled facing +z, face out of the door.
void DoorCrests(Coachwork& c, Vec2 at, float size, Color shield, Color star) {
  c.body.Add(Crest, size, shield, star).Turn(0, 90, 0).At(c.hull.Side() + 0.025f, at.y, at.x).Mirror();
}

void BonnetStar(Coachwork& c, float z, float radius, Color color) {
  const float back = c.hull.TopAt(z - radius), front = c.hull.TopAt(z + radius);
  // Tilts the star to the bonnet's slope, measured one radius either side. On a level bonnet the
  // angle is -90, flat; a drop of 0.06 over 0.48 makes it about -83.
  c.body.Extrude(StarOutline(radius), 0.08f, color)
      .Round(0.015f)
      .Turn(std::atan2(back - front, 2 * radius) * kRadToDeg - 90, 0, 0)
      .At(0, c.hull.TopAt(z), z);
}

void LightBar(Coachwork& c, Vec2 at, float width, float thickness) {
  // Each lens runs from 0.09 to half the width, its inner end tucked into the middle block, which
  // reaches 0.11. A width of 1.04 gives lenses of 0.43 centred at 0.305. The width must exceed
  // 0.18.
  const float lens = width / 2 - 0.09f;
  c.body.Box({width + 0.06f, 0.07f, 0.36f}, kCharcoal).At(0, at.y + 0.02f, at.x);
  c.body.Box({0.22f, thickness * 0.85f, 0.28f}, kMist).At(0, at.y + thickness * 0.6f, at.x);
  c.AddBeacons({0.09f + lens / 2, at.y + 0.03f + thickness / 2, at.x}, [=](Model& m, Color color) {
    m.Box({lens, thickness, 0.32f}, color).Round(thickness * 0.42f);
  });
}

void DomeBeacons(Coachwork& c, Vec3 at, Color base) {
  c.body.Cylinder(0.2f, 0.09f, base).Round(0).At(at + kUp * 0.03f).Mirror();
  // Not mirrored here, unlike the base, as AddBeacons places both lenses. They start at 0.06,
  // inside the base, whose top is at 0.075.
  c.AddBeacons(at + kUp * 0.2f, [](Model& m, Color color) {
    m.Lathe({{0.165f, -0.14f}, {0.15f, 0.14f}, {0, 0.16f}}, color).Round(0.12f);
  });
}

void PushBar(Coachwork& c, float top, Color color) {
  const float z = c.hull.Nose() + 0.19f, bottom = c.hull.sill + 0.04f;
  c.body.Box({0.1f, top - bottom, 0.16f}, color).Round(0.045f).At(0.3f, (top + bottom) / 2, z).Mirror();
  for (float height : {top - 0.1f, Lerp(bottom, top, 0.45f)})
    c.body.Rod({-0.3f, height, z}, {0.3f, height, z}, 0.038f, color);
}

void Spotlights(Coachwork& c, Vec2 at, int count) {
  constexpr float kGap = 0.29f;
  // Starts half a row to the left so that the row is centred: four lamps run from -0.435 to 0.435.
  // The repeat belongs to the group, so the lenses added last are repeated too.
  Model& lamp = c.body.Group().At(-kGap * (count - 1) / 2, at.y + 0.1f, at.x).Aim(kForward).Sides(10);
  lamp.Repeat(count, {kGap, 0, 0})
      .Lathe({{0, -0.12f}, {0.1f, -0.08f}, {0.125f, 0.05f}, {0, 0.05f}}, kCharcoal);
  lamp.Lathe({{0.1f, 0.05f}, {0, 0.09f}}, kLamplight).Slot(vehicle_slot::kLamps);
}

void Turbine(Model& m, float radius, float length, Color casing, Color trim, Color flame) {
  // The profiles are drawn for a radius of 1 and a length from -1 to 1, then scaled. With a length
  // of 1.3 the casing ends 0.65 behind the middle and the flame, drawn to -1.25, at about 0.81.
  Model& engine = m.Group().Aim(kForward).Scale(radius, length / 2, radius).Sides(14);
  engine.Lathe({{0.7f, -1}, {0.95f, -0.4f}, {1, 0.3f}, {0.96f, 0.75f}}, casing);
  engine.Lathe({{0.96f, 0.75f}, {0.9f, 0.95f}, {0.8f, 1}, {0.7f, 0.9f}}, trim);
  engine.Lathe({{0.7f, 0.9f}, {0, 0.7f}}, kInk);
  engine.Lathe({{0.3f, 0.75f}, {0.2f, 0.98f}, {0, 1.1f}}, trim);
  engine.Lathe({{0.52f, -1.05f}, {0.74f, -1.1f}, {0.78f, -0.85f}}, trim);
  engine.Lathe({{0, -1.25f}, {0.35f, -1.18f}, {0.55f, -1}}, flame).Slot(vehicle_slot::kLamps);
}

}  // namespace kestrow::fittings
