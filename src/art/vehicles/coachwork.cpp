/*
 * Builds a vehicle as a model tree together with its blueprint. The bodywork hangs from `body`,
 * while the wheels hang from the root on bones of their own. SetHull has to come first, since
 * axles and arches are placed from the hull. AddAxle then models the wheels and records their
 * centres, and Complete turns those centres, in the same order, into the skeleton's joints.
 */
#include "art/vehicles/coachwork.h"

namespace kestrow {

using namespace palette;

namespace {

constexpr float kRimShare = 0.62f;

void WheelTrim(Model& wheel, const Axle& axle, bool fine) {
  const float r = axle.radius, rim = r * kRimShare;
  if (axle.ring) {
    wheel.Lathe({{r * 0.8f, 0.008f}, {r * 0.68f, 0.008f}}, *axle.ring)
        .Slot(axle.glows ? vehicle_slot::kLamps : 0);
  }
  const Outline gap{{-rim * 0.08f, rim * 0.36f},
                    {rim * 0.08f, rim * 0.36f},
                    {rim * 0.22f, rim * 0.72f},
                    {-rim * 0.22f, rim * 0.72f}};
  const auto gapPoint = [=](float u, float v) {
    const Vec2 point = Lerp(Lerp(gap[0], gap[1], u), Lerp(gap[3], gap[2], u), v);
    return Vec3(point.x, 0.033f, point.y);
  };
  wheel.Sheet(1, 1, gapPoint, axle.hub).Around(axle.spokes);
  if (fine) wheel.Dome({rim * 0.26f, 0.05f, rim * 0.26f}, axle.rim).At(0, 0.025f, 0).Sides(8);
  if (!axle.knobbly) return;
  wheel.Box({r * 0.26f, axle.width * 0.9f, r * 0.2f}, kCharcoal)
      .Round(0)
      .At(0, -axle.width * 0.5f, r * 0.92f)
      .Around(12);
}

/// Lies along x, its outer face at x = 0.
void Wheel(Model& m, const Coachwork& c, const Axle& axle) {
  Model& wheel = m.Group().Aim(kRight).Sides(c.IsDistant() ? 6 : c.ByFinish(8, 12, 20));
  const float r = axle.radius, rim = r * kRimShare, shoulder = r * 0.18f;
  // The profile runs from the inner wall over the tread and in to the rim, so the points must be
  // added in this order. At radius 0.4 a fine tyre bends at (0.378, -0.022) and (0.328, 0), while
  // a rough one runs straight from the tread to the rim.
  Outline tyre{{r, -axle.width}, {r, -shoulder}};
  // Seen far off, the tyre's inner wall, which faces the car, is left open.
  if (!c.IsDistant()) tyre.insert(tyre.begin(), {0, -axle.width});
  if (c.IsFine()) tyre.emplace_back(r - shoulder * 0.3f, -shoulder * 0.3f);
  if (!c.IsRough()) tyre.emplace_back(r - shoulder, 0);
  tyre.emplace_back(rim, 0);
  if (!axle.inTrack) wheel.Lathe(tyre, kRubber);
  wheel.Lathe({{rim, 0}, {0, 0.03f}}, axle.rim).Brighten(0.5f);
  // Of a wheel in a track only a sliver of the rim's edge shows, past the track's side.
  if (!c.IsRough() && !axle.inTrack) WheelTrim(wheel, axle, c.IsFine());
}

}  // namespace

// `body` is declared before `root_` and so is initialised first: it must use the parameter, not
// the member.
Coachwork::Coachwork(Model& root, Glazing glazing, Finish finish)
    : body(root.Group().Bind(Blueprint::kBodyBone)), root_(root), glazing_(glazing), finish_(finish) {
  body.Detail(BodyDetail());
}

Model& Coachwork::LampGroup(Model& parent) const {
  // The inverse cancels the body's own detail: 0.55 times 1 / 0.55 is 1.
  return lampsFine_ && !IsFine() ? parent.Group().Detail(1 / BodyDetail()) : parent;
}

void Coachwork::SetHull(const Hull& shape, Color color) {
  hull = shape;
  hull.cornerSteps = ByFinish(1, 2, 3);
  paint = color;
  ModelHull(body, hull, color);
}

void Coachwork::AddAxle(const Axle& axle) {
  const Vec3 face{hull.Side() + axle.outset, axle.radius + axle.lift, axle.z};
  // Read before the pair is recorded, so the first axle takes the first two wheel bones and the
  // next axle the two after them.
  const int bone = Blueprint::kFirstWheelBone + static_cast<int>(blueprint_.wheels.size());
  root_.Add(Wheel, *this, axle).At(face).Mirror().Bind(bone, bone + 1);
  for (float side : {1.0f, -1.0f})
    blueprint_.wheels.push_back(
        {{side * (face.x - axle.width / 2), face.y, face.z}, axle.radius, axle.steers});
  // An unset arch also differs from kClear, so it passes here and AddArches falls back on the
  // paint.
  if (axle.arch != kClear) AddArches(axle);
  if (blueprint_.wheels.size() == 2)
    MarkSpot(vehicle_spot::kRearRightWheel, {.position = face, .euler = {0, 90, 0}});
}

void Coachwork::AddAxles(float rear, float front, Axle axle) {
  axle.z = rear;
  AddAxle(axle);
  axle.z = front;
  axle.steers = true;
  AddAxle(axle);
}

void Coachwork::AddArches(const Axle& axle) {
  const Vec2 center{axle.z, axle.radius};
  const float inner = axle.radius + 0.05f, width = 0.36f + axle.outset;
  // How far the arch runs on below the axle, to end 0.04 above the sill: for radius 0.42 and sill
  // 0.24, asin(0.14 / 0.47) is about 17 degrees. The clamp keeps it within 30 either way.
  const float dip = std::asin(Clamp((axle.radius - hull.sill - 0.04f) / inner, -0.5f, 0.5f)) * kRadToDeg;
  const int steps = IsDistant() ? 2 : ByFinish(3, 6, 10);
  const Outline well = surfaces::Arc(center, inner, 180 + dip, -dip, steps);
  Outline guard = surfaces::Arc(center, inner + 0.11f, -dip, 180 + dip, steps);
  guard.insert(guard.end(), well.begin(), well.end());
  SideView(body, well, 0.2f, kInk).At(hull.Side() - 0.085f, 0, 0).Mirror();
  SideView(body, guard, width, axle.arch.value_or(paint))
      .Round(IsFine() ? 0.045f : 0)
      .At(hull.Side() + axle.outset - width / 2, 0, 0)
      .Mirror();
}

void Coachwork::AddBeacons(Vec3 at, const std::function<void(Model&, Color)>& lens) {
  Model& lenses = LampGroup(body);
  lenses.Add(lens, kBlue).At(at).Slot(vehicle_slot::kBlueBeacon);
  lenses.Add(lens, kRed).At(-at.x, at.y, at.z).Scale(-1, 1, 1).Slot(vehicle_slot::kRedBeacon);
  blueprint_.beacon = at;
}

Blueprint Coachwork::Complete() {
  // Fills the places before the wheels, so that a wheel's joint has the same index as the bone
  // AddAxle bound it to.
  std::vector<Vec3> joints(Blueprint::kFirstWheelBone);
  for (const Blueprint::Wheel& wheel : blueprint_.wheels) joints.push_back(wheel.center);
  blueprint_.mesh = Share(root_.Bones(std::move(joints)).Build());
  return blueprint_;
}

}  // namespace kestrow
