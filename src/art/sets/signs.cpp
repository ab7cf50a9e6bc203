/*
 * Draws pictograms, signs and a departure board as thin shapes that face -z. A sign sizes its
 * board by the number of its pictograms and sets them out from left to right. The add functions
 * first turn the pose into an elevation, which the posts need in order to reach the floor, and
 * write the values that shape the model into its variant string.
 */
#include "art/sets/signs.h"

#include <fmt/core.h>

#include "engine/math/random.h"

namespace kestrow::sets {
namespace {

using namespace palette;

constexpr float kRelief = 0.02f;

Model& Rounded(Model& m, Vec2 size, Color color) {
  const Vec2 half = size / 2.0f;
  return m.Extrude(RoundCorners({-half, {half.x, -half.y}, half, {-half.x, half.y}}, 0.1f, 2), kRelief,
                   color);
}

void Plane(Model& m, Color color) {
  // The right half only, from nose to tail. Both ends lie on x = 0, so the mirrored half joins it
  // without a gap. The mirroring happens inside the group, before the group tilts the nose up to
  // the right.
  const Outline half{{0, 0.55f},      {0.07f, 0.45f},  {0.08f, 0.17f}, {0.5f, -0.1f},  {0.5f, -0.22f},
                     {0.08f, -0.08f}, {0.06f, -0.33f}, {0.2f, -0.44f}, {0.2f, -0.52f}, {0, -0.47f}};
  m.Group().Turn(0, 0, -45).Extrude(half, kRelief, color).Mirror();
}

void Bag(Model& m, Color color) {
  Panel(m, {0.46f, 0.6f}, color).At(0, -0.1f, 0);
  Panel(m, {0.14f, 0.6f}, color).At(0.36f, -0.1f, 0).Mirror();
  Panel(m, {0.07f, 0.2f}, color).At(0.14f, 0.28f, 0).Mirror();
  Panel(m, {0.3f, 0.07f}, color).At(0, 0.36f, 0);
}

void Person(Model& m, Color color) {
  Disc(m, 0.13f, color).At(0, 0.36f, 0);
  Rounded(m, {0.4f, 0.4f}, color);
  Panel(m, {0.12f, 0.35f}, color).At(0.08f, -0.32f, 0).Mirror();
}

void Cup(Model& m, Color color) {
  m.Extrude(
      {{-0.36f, 0.28f}, {-0.3f, -0.12f}, {-0.2f, -0.24f}, {0.1f, -0.24f}, {0.2f, -0.12f}, {0.26f, 0.28f}},
      kRelief, color);
  m.Torus(0.13f, 0.04f, color).Sides(8).Aim(kForward).Scale(1, 0.3f, 1).At(0.28f, 0.08f, 0);
  Panel(m, {0.8f, 0.08f}, color).At(-0.03f, -0.34f, 0);
}

void Bus(Model& m, Color color) {
  Panel(m, {0.92f, 0.26f}, color).At(0, -0.1f, 0);
  Panel(m, {0.92f, 0.08f}, color).At(0, 0.28f, 0);
  Panel(m, {0.08f, 0.24f}, color).At(-0.42f, 0.14f, 0).Repeat(4, kRight * 0.28f);
  Disc(m, 0.11f, color).At(0.25f, -0.26f, 0).Mirror();
}

void Arrow(Model& m, Color color, float degrees) {
  // Points up when unturned; positive degrees turn it to the left.
  const Outline up{{0, 0.45f},       {0.38f, 0.02f},  {0.12f, 0.02f}, {0.12f, -0.42f},
                   {-0.12f, -0.42f}, {-0.12f, 0.02f}, {-0.38f, 0.02f}};
  m.Extrude(up, kRelief, color).Turn(0, 0, degrees);
}

void Mounting(Model& m, Mount mount, float width, float elevation) {
  const float x = width / 2 - 0.2f;
  // The supports stand 0.2 in from both ends of the board. A wall mount gets none.
  if (mount == Mount::Hung) m.Rod({x, 0, 0}, {x, 10, 0}, 0.02f, kSilver).Mirror();
  if (mount != Mount::Posts) return;
  // The board's middle is y = 0 here, so the floor is at -elevation.
  m.Rod({x, -elevation, 0}, {x, 0, 0}, 0.035f, kSilver).Mirror();
  m.Cylinder(0.16f, 0.05f, kSilver).Round(0).At(x, 0.025f - elevation, 0).Mirror();
}

void Sign(Model& m, const SignOptions& o, float elevation) {
  constexpr float kPitch = 0.6f;
  const float width = o.pictograms.size() * kPitch + 0.16f;
  m.Box({width, 0.68f, 0.12f}, o.color).Round(0.06f).Brighten(1.5f);
  Mounting(m, o.mount, width, elevation);
  // Centres the row: two pictograms sit at -0.3 and 0.3 on a board 1.36 wide. With none, the loop
  // does nothing and a blank board 0.16 wide remains.
  float x = (kPitch - o.pictograms.size() * kPitch) / 2;
  for (const Pictogram pictogram : o.pictograms) {
    m.Add(PictogramModel, pictogram, o.ink).At(x, 0, -0.07f).Scale(0.48f).Slot(kShining);
    x += kPitch;
  }
}

void Flight(Model& m, RandomSource& random, Color status) {
  Panel(m, {0.3f, 0.09f}, kYellow).At(-0.9f, 0, 0);
  const int letters = random.Range(5, 10);
  // Even ten letters end at x = 0.575, short of the status box, which begins at 0.68.
  Panel(m, {0.09f, 0.11f}, kPaper).At(-0.55f, 0, 0).Repeat(letters, kRight * 0.12f);
  Panel(m, {0.36f, 0.11f}, status).At(0.86f, 0, 0);
}

void DepartureBoard(Model& m, Mount mount, float elevation) {
  m.Box({2.4f, 1.5f, 0.14f}, kSlate).Round(0.07f);
  Mounting(m, mount, 2.4f, elevation);
  Model& screen = m.Group().At(0, 0, -0.08f).Slot(kShining);
  Panel(screen, {2.24f, 1.02f}, kNavy).At(0, -0.16f, 0);
  Panel(screen, {2.24f, 0.32f}, kGold).At(0, 0.51f, 0);
  screen.Add(Plane, kNavy).At(-0.9f, 0.51f, -0.01f).Scale(0.28f);
  Panel(screen, {1.1f, 0.1f}, kNavy).At(-0.08f, 0.51f, -0.01f);
  // A fixed seed, since the board's variant says nothing about its rows: boards with the same
  // variant must look alike.
  RandomSource random(4);
  // Five rows, from 0.22 down to -0.54, are centred on the dark panel's middle at -0.16.
  float y = 0.22f;
  for (const Color status : {kGreen, kGreen, kCoral, kGreen, kSky}) {
    screen.Add(Flight, random, status).At(0, y, -0.01f);
    y -= 0.19f;
  }
}

float ElevationOf(const Pose& pose, Mount mount) {
  // Divides by the scale because the pose will scale the posts too: a sign 2 up at scale 0.5 needs
  // posts of 4 to reach the floor. Other mounts give 0, so their height makes no new variant.
  return mount == Mount::Posts ? pose.position.y / pose.scale.y : 0;
}

}  // namespace

void PictogramModel(Model& m, Pictogram pictogram, Color color) {
  // There is no default, so a pictogram added to the enum draws nothing until it has a case here.
  switch (pictogram) {
    case Pictogram::Plane: return Plane(m, color);
    case Pictogram::Luggage: return Bag(m, color);
    case Pictogram::Person: return Person(m, color);
    case Pictogram::Cup: return Cup(m, color);
    case Pictogram::Bus: return Bus(m, color);
    case Pictogram::Left: return Arrow(m, color, 90);
    case Pictogram::Right: return Arrow(m, color, -90);
    case Pictogram::Up: return Arrow(m, color, 0);
    case Pictogram::Star: m.Extrude(StarOutline(0.5f), kRelief, color);
  }
}

Node& AddSign(Node& parent, const Pose& pose, const SignOptions& o) {
  const float elevation = ElevationOf(pose, o.mount);
  auto variant = fmt::format("{} {} {} {}", Hex(o.color), Hex(o.ink), static_cast<int>(o.mount), elevation);
  // The order counts too: a plane and then an arrow is a different sign from an arrow and then a
  // plane.
  for (const Pictogram pictogram : o.pictograms) variant += fmt::format(" {}", static_cast<int>(pictogram));
  return AddPiece(parent, {"Sign", variant, o.mount == Mount::Posts}, pose,
                  [&](Model& m) { Sign(m, o, elevation); });
}

Node& AddDepartureBoard(Node& parent, const Pose& pose, Mount mount) {
  const float elevation = ElevationOf(pose, mount);
  const auto variant = fmt::format("{} {}", static_cast<int>(mount), elevation);
  return AddPiece(parent, {"DepartureBoard", variant, mount == Mount::Posts}, pose,
                  [&](Model& m) { DepartureBoard(m, mount, elevation); });
}

}  // namespace kestrow::sets
