/*
 * Models a toy airliner as one mesh and sets up the nodes that carry it. `AddToyAirliner` adds the
 * seat nodes and the renderer, then `Repaint` asks the mesh cache for a mesh under a key made from
 * the options, with `ModelAirliner` as its builder. The modelled chairs and the seat nodes take
 * their places from the same function, so passengers and chairs agree. A repaint changes the mesh
 * alone and leaves the seat nodes as they are.
 */
#include "art/vehicles/airliner.h"

#include <fmt/core.h>

#include "art/model/model_cache.h"
#include "art/vehicles/fittings.h"
#include "art/vehicles/vehicles.h"

namespace kestrow {
namespace {

using namespace palette;

constexpr float kRadius = 0.85f;
constexpr float kAxisHeight = 1.25f;
constexpr float kCabinReach = 1.45f;  ///< Forwards and backwards from the middle.
constexpr float kFloor = kAxisHeight - 0.15f;
constexpr float kSeatPitch = 0.92f;
constexpr int kSides = 20;
constexpr Color kWindow = Rgb(0x2f5ca8);

// From the front, the seats are at z 0.87, -0.05 and -0.97.
Vec3 SeatPlace(int index) { return {0, kFloor, kSeatPitch * (1 - index) - 0.05f}; }

/// Turned about the fuselage's axis; a profile is (radius, z), and an arc is centred underneath.
Model& Turned(Model& m, Outline profile, Color color) {
  return m.Lathe(std::move(profile), color).Sides(kSides).Turn(90, 0, 0).At(0, kAxisHeight, 0);
}

/// A place on the nose: `along` from 0 at the cabin to 1 at the tip, and degrees round from the top.
Vec3 NosePoint(float along, float degrees, float lift = 0) {
  // A quarter of an ellipse: at 0 the radius is the fuselage's and z is 1.45, at 1 the radius is 0
  // and z is 3. The axis sinks by up to 0.2 on the way, so the tip is at height 1.05. `lift`
  // raises a patch off the skin, for layers that would otherwise coincide.
  const float radius = (kRadius + lift) * std::cos(along * kPi / 2), reach = std::sin(along * kPi / 2);
  return {-radius * std::sin(degrees * kDegToRad),
          kAxisHeight + radius * std::cos(degrees * kDegToRad) - 0.2f * reach * reach,
          kCabinReach + (1.55f + lift) * reach};
}

Model& NosePatch(Model& m, Vec2 along, Vec2 degrees, float lift, Color color) {
  const auto pointAt = [=](float u, float v) {
    return NosePoint(Lerp(along.y, along.x, v), Lerp(degrees.x, degrees.y, u), lift);
  };
  // As many cuts round as the fuselage has, one for 18 degrees, so that the edges of nose and
  // cabin meet: 216 degrees make 12.
  return m.Sheet(CeilToInt((degrees.y - degrees.x) * kSides / 360), CeilToInt((along.y - along.x) * 8),
                 pointAt, color);
}

void Nose(Model& m, Color color) {
  NosePatch(m, {0, 0.75f}, {-108, 108}, 0, color);
  // The white belly spans the same 144 degrees as the fuselage's, which it continues.
  NosePatch(m, {0, 0.75f}, {108, 252}, 0, kSnow).Brighten(0.6f);
  NosePatch(m, {0.75f, 1}, {-180, 180}, 0, kSnow).Brighten(0.4f);
  NosePatch(m, {0.24f, 0.54f}, {-72, 72}, 0.015f, kSnow);
  for (Vec2 pane : {Vec2(2, 33), Vec2(37, 68)}) NosePatch(m, {0.27f, 0.51f}, pane, 0.035f, kWindow).Mirror();
}

void Tail(Model& m, Color color) {
  const Outline cone{{0, -3.35f},     {0.18f, -3.28f}, {0.34f, -2.95f},
                     {0.62f, -2.35f}, {0.8f, -1.85f},  {kRadius, -kCabinReach}};
  const auto sweepUp = [](Vec3 p) {
    // Bends the cone before it is turned, while y still runs along the plane and -z is what
    // becomes up. The lift is 0 at the cabin's end, which keeps the joint closed, and 0.13 * 1.9 *
    // 1.9, about 0.47, at the tip.
    return p - kForward * 0.13f * (p.y + kCabinReach) * (p.y + kCabinReach);
  };
  Turned(m, cone, color).Warp(sweepUp);
  const Outline fin{{-1.6f, 1.9f}, {-2.75f, 3.35f}, {-3.4f, 3.35f}, {-3.1f, 1.7f}};
  SideView(m, RoundCorners(fin, 0.25f), 0.2f, color).Round(0.08f);
  // A little thicker than the fin, so the stripes show on both of its faces.
  SideView(m, {{-2.26f, 2.45f}, {-2.4f, 2.63f}, {-3.14f, 2.63f}, {-3.11f, 2.45f}}, 0.22f, kSnow)
      .Repeat(2, {0, 0.28f, -0.11f});
  const Outline plane{{0, -2.2f}, {1.4f, -2.95f}, {1.4f, -3.4f}, {0, -3.1f}};
  TopView(m, RoundCorners(plane, 0.2f), 0.14f, kSnow).Round(0.06f).At(0, 1.68f, 0).Turn(0, 0, 8).Mirror();
}

void Seat(Model& m, Color color) {
  m.Box({0.7f, 0.3f, 0.5f}, color).At(0, 0.15f, 0);
  m.Box({0.7f, 0.8f, 0.16f}, color)
      .At(0, 0.5f, -0.3f)
      .Turn(-6, 0, 0)
      .Box({0.4f, 0.2f, 0.19f}, kSnow)
      .At(0, 0.31f, 0);
}

void OpenCabin(Model& m, Color color) {
  // The open fuselage is an arc of 216 degrees centred underneath, which ends 18 degrees above the
  // axis on both sides. The rim, the walls and that arc have to change together.
  constexpr float kEdge = 18 * kDegToRad;
  const Vec3 rim{kRadius * std::cos(kEdge) - 0.04f, kAxisHeight + kRadius * std::sin(kEdge), kCabinReach};
  m.Capsule({rim.x, rim.y, -rim.z}, rim, 0.07f, kSnow).Mirror();
  m.Box({2 * rim.x, 0.06f, 2 * kCabinReach}, kMist).Round(0).At(0, kFloor - 0.03f, 0);
  m.Box({0.04f, rim.y - kFloor, 2 * kCabinReach}, kMist)
      .Round(0)
      .At(rim.x - 0.02f, (rim.y + kFloor) / 2, 0)
      .Mirror();
  Turned(m, {{0, kCabinReach - 0.02f}, {kRadius - 0.03f, kCabinReach - 0.02f}}, kMist).MirrorZ();
  m.Torus(kRadius - 0.04f, 0.07f, kSnow).Arc(150).Turn(-90, 0, 0).At(0, kAxisHeight, kCabinReach).MirrorZ();
  for (int i = 0; i < kAirlinerSeats; ++i) m.Add(Seat, Darker(color, 0.3f)).At(SeatPlace(i));
}

void Fuselage(Model& m, const AirlinerOptions& options) {
  Turned(m, {{kRadius, -kCabinReach}, {kRadius, kCabinReach}}, options.color)
      .Arc(options.openTop ? 216 : 360);
  // Wider than the painted skin by 0.01, so that the two don't lie in one surface.
  Turned(m, {{kRadius + 0.01f, -kCabinReach}, {kRadius + 0.01f, kCabinReach}}, kSnow).Arc(144).Brighten(0.6f);
  Model& porthole =
      m.Group().Aim(kRight).At(kRadius - 0.02f, kAxisHeight + (options.openTop ? 0 : 0.12f), -1.1f);
  porthole.Repeat(5, {0, 0, 0.55f}).Mirror().Sides(12);
  porthole.Lathe({{0.19f, -0.06f}, {0.17f, 0.04f}, {0.12f, 0.04f}}, kSnow)
      .Lathe({{0.12f, 0.04f}, {0, 0.05f}}, kWindow);
  if (options.openTop) OpenCabin(m, options.color);
}

void Wing(Model& m, Color color) {
  TopView(m, RoundCorners({{0, 1}, {2.45f, -0.25f}, {2.45f, -0.95f}, {0, -0.65f}}, 0.2f), 0.2f, kSnow)
      .Round(0.08f);
  SideView(m, RoundCorners({{-0.22f, -0.1f}, {-0.72f, 0.55f}, {-1.05f, 0.55f}, {-0.95f, -0.1f}}, 0.12f),
           0.14f, color)
      .Round(0.05f)
      .Turn(0, 0, -20)
      .At(2.38f, 0, 0);
  TopView(m, {{1.7f, 0.05f}, {2, -0.1f}, {2, -0.82f}, {1.7f, -0.78f}}, 0.215f, color);
  m.Add(fittings::Turbine, 0.36f, 1.05f, color, kMist, kCharcoal).At(1, -0.32f, 0.5f);
}

void Undercarriage(Model& m) {
  // The strut ends inside the hull even for the outer wheels: 0.7 from the middle, the belly is
  // about 0.77 high.
  m.Rod({0, 0.22f, 0}, {0, 0.8f, 0}, 0.06f, kSteel).Round(0);
  m.Cylinder(0.22f, 0.26f, kRubber)
      .Aim(kRight)
      .At(0, 0.22f, 0)
      .Sides(12)
      .Cylinder(0.11f, 0.28f, kMist)
      .Round(0);
}

void ModelAirliner(Model& m, const AirlinerOptions& options) {
  Nose(m, options.color);
  Fuselage(m, options);
  Tail(m, options.color);
  // The root starts 0.55 from the middle, inside the hull, which hides its open end.
  m.Add(Wing, options.color).At(0.55f, 0.78f, 0).Turn(0, 0, 7).Mirror();
  m.Add(Undercarriage).At(0, 0, 1.8f);
  m.Add(Undercarriage).At(0.7f, 0, -0.4f).Mirror();
}

}  // namespace

void Airliner::Repaint(const AirlinerOptions& options) {
  Renderer().mesh = CachedMesh(
      fmt::format("vehicles/airliner {} {} {}", Hex(options.color), options.openTop, options.fineness),
      [&](Model& m) { ModelAirliner(m.Thin(options.fineness), options); });
}

Airliner& AddToyAirliner(Node& parent, const AirlinerOptions& options, const Pose& pose) {
  Node& node = parent.AddChild("Airliner", pose);
  Node& seats = node.AddChild("Seats");
  for (int i = 0; i < kAirlinerSeats; ++i) seats.AddChild("Seat", {.position = SeatPlace(i)});
  node.Add<MeshRenderer>();
  Airliner& airliner = node.Add<Airliner>();
  // Comes after the renderer is added, since `Repaint` requires it on the node.
  airliner.Repaint(options);
  return airliner;
}

Sprite AirlinerPicture(Color color) {
  return VehiclePicture("airliner " + Hex(color),
                        [=](Node& root) { AddToyAirliner(root, {.color = color}); });
}

}  // namespace kestrow
