/*
 * Adds the upper part of a vehicle to its body: either a cabin of panes, pillars and roof, or a
 * domed canopy. Both end up in `SeatDriver`, which fits the driver's place under the ceiling and
 * stores it in the blueprint. A cabin's interior is laid out from that stored seat, so it has to
 * be built after it. Glass, pillars and roof take their corners from one description of the right
 * side, and the left side is mirrored from it.
 */
#include "art/vehicles/coachwork.h"

namespace kestrow {

using namespace palette;

namespace {

constexpr float kRoofThickness = 0.16f;
/// How far a window's glass goes down into the body.
constexpr float kPaneInTheDoor = 0.07f;
constexpr float kSeatedHeight = kSeatedFigureHeight;

/// The right side of a cabin; `along` runs from 0 at the back to 1 at the front.
struct CabinSide {
  // Held by reference: use it only while the hull and the cabin live.
  const Hull& hull;
  const Cabin& cabin;

  float Reach() const { return hull.Side() - hull.round * 0.55f - 0.03f; }
  Vec3 Foot(float along) const {
    const float height = Lerp(hull.TopAt(cabin.base.x), hull.TopAt(cabin.base.y), along);
    return {Reach(), height - kPaneInTheDoor, Lerp(cabin.base.x, cabin.base.y, along)};
  }
  Vec3 Head(float along) const {
    // The roof slab's underside is 0.16 below the top and this is 0.096 below it, so the glass
    // ends inside the slab without a gap.
    return {Reach() - cabin.lean, cabin.height - kRoofThickness * 0.6f,
            Lerp(cabin.roof.x, cabin.roof.y, along)};
  }
};

Vec3 Left(Vec3 point) { return {-point.x, point.y, point.z}; }

/// The middle of what shows of a pane whose corners go round clockwise from its foot, facing out. Its foot is
/// tucked into the body below.
Pose MiddleOfAPane(const std::array<Vec3, 4>& corners) {
  // Points outwards only for corners in that order; the other way round it would face into the
  // cabin.
  const Vec3 out = Normalized(Cross(corners[3] - corners[0], corners[1] - corners[0]));
  const Vec3 middle =
      (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0f + Vec3(0, kPaneInTheDoor / 2, 0);
  return {.position = middle, .euler = ToEuler(LookRotation(out))};
}

}  // namespace

void Coachwork::AddCabin(const Cabin& cabin) {
  AddGlass(cabin);
  AddFrame(cabin);
  // The driver sits on the left, halfway between the middle and the side, and the roof's thickness
  // is taken off the headroom.
  SeatDriver({-CabinSide{hull, cabin}.Head(1).x / 2, cabin.roof.y - 0.2f}, cabin.height - kRoofThickness);
  if (glazing_ == Glazing::Clear) AddInterior(cabin);
}

void Coachwork::AddCanopy(const Canopy& canopy) {
  const Vec3 radii = canopy.radii;
  const float foot = hull.TopAt(canopy.z) - 0.08f;
  Model& bubble = body.Group().At(0, foot, canopy.z).Turn(3, 0, 0).Sides(22);
  bubble.Dome(radii, canopy.glass).Slot(GlassSlot()).Paint([=](Vec3 point) {
    // A soft highlight round one direction: nothing beyond about 28 degrees from it, full within
    // about 11. Dividing by the radii makes the dome a unit sphere, so the product is a cosine.
    const float glint = SmoothStep(0.88f, 0.98f, Dot(point / radii, Normalized(Vec3(0.25f, 0.75f, 0.6f))));
    return Lighter(Lerp(Darker(canopy.glass, 0.55f), canopy.glass, point.y / radii.y), glint * 0.7f);
  });
  bubble.Torus(1, 0.07f, canopy.frame).Scale(radii.x, 0.8f, radii.z).At(0, 0.08f, 0).Detail(0.5f);
  // The hoop over the driver. At 0.4 of the way back a unit dome is about 0.92 in radius, so 0.93
  // lies on its surface. The hoop is scaled before it is turned upright, which is why the height
  // is the third factor.
  bubble.Torus(0.93f, 0.07f, canopy.frame)
      .Arc(180)
      .Scale(radii.x, 0.9f, radii.y)
      .Turn(-90, 0, 0)
      .At(0, 0, -radii.z * 0.4f)
      .Detail(0.5f);
  SeatDriver({0, canopy.z + 0.05f}, foot + radii.y);
}

void Coachwork::SeatDriver(Vec2 at, float ceiling) {
  // A whole figure fits if the floor can be 1.5 below the ceiling; otherwise the sill stops the
  // floor and the figure shrinks. With a ceiling of 1.7 and a sill of 0.4, the floor is 0.42 and
  // the scale about 0.85. It doesn't grow beyond 1.
  const float floor = std::max(hull.sill + 0.02f, ceiling - kSeatedHeight);
  blueprint_.driverSeat = {.position = {at.x, floor, at.y}, .scale = Vec3((ceiling - floor) / kSeatedHeight)};
}

Model& Coachwork::AddPane(const std::array<Vec3, 4>& corners, Color tint) {
  // `u` runs along the foot and `v` from foot to head, so the corners must come as two of the
  // foot, then two of the head going back.
  const auto at = [=](float u, float v) {
    return Lerp(Lerp(corners[0], corners[1], u), Lerp(corners[3], corners[2], u), v);
  };
  const auto shade = [=](Vec3 point) {
    return Lerp(Darker(tint, 0.45f), Lighter(tint, 0.4f), InverseLerp(corners[3].y, corners[0].y, point.y));
  };
  Model& pane = body.Sheet(1, 1, at, tint).Paint(shade).Brighten(0.6f).Slot(GlassSlot());
  // Lifts the streaks just off the glass, on its outer side, so that the surfaces don't coincide.
  const Vec3 lift = Normalized(Cross(corners[3] - corners[0], corners[1] - corners[0])) * 0.008f;
  // Keeps the streaks equally wide on panes of 0.9 and more. On a narrower pane they shrink with
  // it: the farthest point, 0.75 along, comes to 0.83 of its width and stays on the glass.
  const float unit = 1 / std::max(Distance(corners[0], corners[1]), 0.9f);
  for (Vec2 streak : {Vec2(0.22f, 0.16f), Vec2(0.44f, 0.06f)}) {
    const auto glint = [=](float u, float v) {
      return at((streak.x + streak.y * u + 0.25f * v) * unit, v) + lift;
    };
    pane.Sheet(1, 1, glint, tint)
        .Paint([=](Vec3 point) { return Lighter(shade(point), 0.3f); })
        .Brighten(0.6f);
  }
  return pane;
}

void Coachwork::AddGlass(const Cabin& cabin) {
  const CabinSide s{hull, cabin};

  const std::array windscreen{s.Foot(1), Left(s.Foot(1)), Left(s.Head(1)), s.Head(1)};
  AddPane(windscreen, cabin.glass);
  MarkSpot(vehicle_spot::kWindscreen, MiddleOfAPane(windscreen));
  // Begins on the left, unlike the windscreen, because this pane faces backwards.
  AddPane({Left(s.Foot(0)), s.Foot(0), s.Head(0), Left(s.Head(0))}, cabin.glass);
  for (int i = 0; i <= cabin.posts; ++i) {
    // One post makes two panes, 0 to 0.5 and 0.5 to 1. The last one, next to the windscreen, is
    // the front window.
    const float back = i / (cabin.posts + 1.0f), front = (i + 1) / (cabin.posts + 1.0f);
    const std::array pane{s.Foot(back), s.Foot(front), s.Head(front), s.Head(back)};
    AddPane(pane, cabin.glass)
        .Mirror()
        .Bind(Blueprint::kBodyBone, i == cabin.posts ? Blueprint::kWindowBone : Blueprint::kBodyBone);
    if (i == cabin.posts) MarkSpot(vehicle_spot::kFrontSideWindow, MiddleOfAPane(pane));
  }
  // Downwards by the window's whole height, as the head is above the foot.
  blueprint_.windowTravel = {0, s.Foot(1).y - s.Head(1).y, 0};
}

void Coachwork::AddFrame(const Cabin& cabin) {
  const CabinSide s{hull, cabin};
  for (int i = 0; i <= cabin.posts + 1; ++i) {
    const float along = i / (cabin.posts + 1.0f), radius = i == 0 ? 0.09f : 0.06f;
    // Moved inwards, and down at the foot, so that the pillar's ends are sunk in the body and the
    // roof.
    const Vec3 foot = s.Foot(along) - Vec3(0.02f, 0.04f, 0), head = s.Head(along) - Vec3(0.02f, 0, 0);
    Model& pillar =
        body.Lathe({{radius, 0}, {radius, Distance(foot, head)}}, cabin.pillars.value_or(cabin.color))
            .Aim(head - foot)
            .At(foot)
            .Mirror();
    // Seen far off, a pillar is a post of four sides.
    if (IsDistant()) pillar.Sides(4);
  }
  // The roof overhangs the glass by 0.09 at the sides, 0.12 in front and, through the 0.26 in its
  // length, 0.14 at the back.
  const Vec3 corner = s.Head(1) + Vec3(0.09f, 0, 0.12f);
  const float length = cabin.roof.y - cabin.roof.x + 0.26f;
  body.Box({2 * corner.x, kRoofThickness, length}, cabin.color)
      .Round(IsDistant() ? 0 : kRoofThickness / 2)
      .At(0, cabin.height - kRoofThickness / 2, corner.z - length / 2);
}

void Coachwork::AddInterior(const Cabin& cabin) {
  const float reach = CabinSide{hull, cabin}.Reach() - 0.06f;
  PaintStripe(body.Group().At(0, 0.01f, 0), hull, {-reach, reach}, cabin.base, kCharcoal);
  // Already set by `SeatDriver`. Its x is negative, so what is placed at `seat.x` is the driver's
  // and its mirror image the passenger's.
  const Vec3 seat = blueprint_.driverSeat.position;
  const float belt = hull.TopAt(seat.z);
  body.Box({0.52f, 0.6f, 0.16f}, kTan).Round(0.08f).At(seat.x, belt, seat.z - 0.36f).Turn(-8, 0, 0).Mirror();
  const Vec3 wheel{seat.x, belt + 0.03f, seat.z + 0.42f};
  body.Torus(0.17f, 0.03f, kInk).At(wheel).Turn(-60, 0, 0);
  MarkSpot(vehicle_spot::kSteeringWheel, {.position = wheel, .euler = {30, 180, 0}});
  if (IsFine()) AddSeatsAndDashboard(cabin, reach);
}

void Coachwork::AddSeatsAndDashboard(const Cabin& cabin, float reach) {
  const Vec3 seat = blueprint_.driverSeat.position;
  // The hull's deck is the cabin's floor, at the foot of the windows: everything stands on it.
  const float belt = hull.TopAt(seat.z), cushionTop = belt + 0.07f;
  const Color trim = Darker(kTan, 0.25f);
  // The front seats: a cushion, a back with its seam, and a headrest each.
  body.Box({0.5f, 0.14f, 0.5f}, kTan).Round(0.06f).At(seat.x, cushionTop - 0.07f, seat.z - 0.05f).Mirror();
  body.Box({0.3f, 0.15f, 0.1f}, kTan).Round(0.05f).At(seat.x, belt + 0.38f, seat.z - 0.41f).Mirror();
  // Leans by the same 8 degrees as the backrest that `AddInterior` made, or it would sink into it.
  body.Box({0.04f, 0.5f, 0.02f}, trim).Round(0).At(seat.x, belt, seat.z - 0.27f).Turn(-8, 0, 0).Mirror();
  MarkSpot(vehicle_spot::kPassengerSeat,
           {.position = {-seat.x, cushionTop, seat.z - 0.05f}, .euler = {-90, 0, 0}});
  // A bench at the back, where the cabin is long enough for one.
  if (seat.z - cabin.base.x > 1.2f) {
    const float benchZ = seat.z - 1.05f;
    body.Box({2 * reach - 0.16f, 0.55f, 0.16f}, kTan)
        .Round(0.07f)
        .At(0, belt - 0.02f, benchZ - 0.25f)
        .Turn(-10, 0, 0);
    body.Box({2 * reach - 0.16f, 0.14f, 0.46f}, kTan).Round(0.06f).At(0, cushionTop - 0.07f, benchZ);
  }
  // The dashboard under the windscreen, with its vents and the glovebox on the passenger's side.
  const float dashZ = seat.z + 0.72f;
  Model& dash = body.Box({2 * reach, 0.24f, 0.34f}, kCharcoal).Round(0.06f).At(0, belt + 0.1f, dashZ);
  dash.Box({0.2f, 0.07f, 0.02f}, kInk).Round(0.02f).At(0.18f, 0.05f, -0.17f).Mirror();
  // On the passenger's side alone, so it is placed at `-seat.x` and not mirrored.
  dash.Box({0.42f, 0.16f, 0.02f}, Lighter(kCharcoal, 0.12f)).Round(0.03f).At(-seat.x, -0.02f, -0.171f);
  // The lid is placed in the dashboard's space but a spot in the body's, so its height is worked
  // out again: 0.1 - 0.02 makes 0.08 over the deck. Move the two together.
  MarkSpot(vehicle_spot::kGlovebox,
           {.position = {-seat.x, belt + 0.08f, dashZ - 0.175f}, .euler = {0, 180, 0}});
  // The console between the seats, with the gear stick and a vent at its back.
  Model& console = body.Box({0.26f, 0.16f, 0.7f}, kSlate).Round(0.05f).At(0, belt + 0.06f, seat.z + 0.2f);
  console.Box({0.14f, 0.05f, 0.02f}, kInk).Round(0.015f).At(0, 0.05f, -0.351f);
  const Vec3 stick{0, belt + 0.14f, seat.z + 0.34f};
  // Its knob is a level's to show: the border's unscrews one.
  body.Cylinder(0.018f, 0.2f, kSilver).At(stick + Vec3(0, 0.1f, 0)).Round(0);
  MarkSpot(vehicle_spot::kGearLever, {.position = stick, .euler = {-90, 0, 0}});
  MarkSpot(vehicle_spot::kRearVent, {.position = {0, belt + 0.08f, seat.z - 0.15f}, .euler = {0, 180, 0}});
}

}  // namespace kestrow
