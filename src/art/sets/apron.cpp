/*
 * Builds what is seen through the terminal's window: ground bands, parked airliners, a control
 * tower, hills and clouds. `AddApron` lays them out from its pose along +z, in the order of their
 * distance. An airliner is a fuselage and a mirrored wing in a raised group, with wheels added
 * below on request. Parked ones cast no real shadow and carry painted shade as a child, which
 * shares their turn and scale.
 */
#include "art/sets/apron.h"

#include "art/sets/sky.h"

namespace kestrow::sets {
namespace {

using namespace palette;

constexpr float kApronWidth = 600;

void Fuselage(Model& m, Color livery) {
  // Pairs of radius and distance along the axis. The turn of -90 sends positive distances to -z,
  // so the blunt end at 4.85 is the nose and the long taper at -5 the tail.
  const Outline profile{{0, -5},       {0.25f, -4.9f}, {0.85f, -2.6f}, {1, -1.4f}, {1, 3},
                        {0.88f, 3.8f}, {0.6f, 4.45f},  {0.3f, 4.75f},  {0, 4.85f}};
  m.Lathe(profile, kSnow).Sides(14).Turn(-90, 0, 0);
  // The half turn about the hull's own axis must come before the tipping. It puts this belt on the
  // side opposite the cockpit glass below, which has no such turn.
  m.Lathe({{1.02f, -1.4f}, {1.02f, 3}}, livery).Sides(14).Arc(150).Turn(0, 180, 0).Turn(-90, 0, 0);
  m.Lathe({{0.9f, 3.8f}, {0.72f, 4.25f}}, kDenim).Sides(14).Arc(130).Turn(-90, 0, 0);
  m.Lathe({{0.15f, 0}, {0, 0.02f}}, kDenim)
      .Sides(8)
      .At(0.97f, 0.27f, -2.6f)
      .Aim({1, 0.27f, 0})
      .Repeat(8, kForward * 0.58f)
      .Mirror();
}

void Wing(Model& m, Color livery) {
  m.Extrude({{0.6f, -1.4f}, {4.9f, 0.7f}, {5, 1.4f}, {0.6f, 0.9f}}, 0.18f, kMist)
      .Turn(90, 0, 0)
      .Turn(0, 0, 6)
      .At(0, -0.4f, 0);
  Model& engine = m.Lathe({{0.25f, -0.7f}, {0.45f, 0}, {0.45f, 0.55f}, {0.34f, 0.6f}}, livery).Sides(10);
  engine.Turn(-90, 0, 0).At(2.1f, -0.7f, -0.7f);
  // A child of the engine, so it tips with it and closes the end that faces the nose.
  engine.Lathe({{0.35f, 0.59f}, {0, 0.6f}}, kDeepSlate);
  m.Extrude({{0.2f, 3.3f}, {2, 4.5f}, {2, 5}, {0.2f, 4.6f}}, 0.12f, livery).Turn(90, 0, 0).At(0, 0.2f, 0);
}

void Airliner(Model& m, Color livery, bool gearDown) {
  Model& body = m.Group().At(0, 1.6f, 0);
  body.Add(Fuselage, livery);
  body.Add(Wing, livery).Mirror();
  Model& fin =
      body.Extrude({{2.4f, 0.6f}, {4.2f, 2.9f}, {5.1f, 2.9f}, {4.7f, 0.2f}}, 0.2f, livery).Turn(0, -90, 0);
  // 0.26 thick against the fin's 0.2, so the heart shows 0.03 on both faces.
  fin.Brighten(1).Extrude(HeartOutline(0.8f), 0.26f, kSnow).Brighten(1).At(4.15f, 1.75f, 0);
  if (!gearDown) return;
  // The wheels are added to `m`, not to the raised body, so their heights count from the ground: a
  // radius of 0.25 at 0.25 just touches it. Without them the hull still hangs 1.6 above the
  // origin.
  for (const Vec3 at : {Vec3(0, 0.25f, -3.2f), Vec3(-0.8f, 0.25f, 0.4f), Vec3(0.8f, 0.25f, 0.4f)}) {
    m.Cylinder(0.25f, 0.3f, kDeepSlate).Round(0).Sides(8).At(at).Aim(kRight);
    Block(m, {0.1f, 0.9f, 0.1f}, kSteel).At(at + kUp * 0.5f);
  }
}

void ControlTower(Model& m) {
  m.Sides(10);
  m.Lathe({{1.5f, 0}, {0.9f, 7}, {2, 8}, {2, 8.3f}}, kPaper).Brighten(0.5f);
  // Follows the shaft's slope about 0.03 outside it: the shaft's radius is 1.11 at height 4.6, the
  // stripe's 1.14.
  m.Lathe({{1.14f, 4.6f}, {1.05f, 5.6f}}, kCoral);
  m.Lathe({{1.8f, 8.3f}, {2.2f, 9.7f}}, kSky).Brighten(0.6f);
  m.Lathe({{0, 9.7f}, {2.5f, 9.7f}, {2.5f, 10}, {0.1f, 10.7f}, {0.05f, 12}}, kCoral).Brighten(0.5f);
}

/// Bands side by side, so that none lies over another.
void Airfield(Model& m) {
  constexpr Color kTurf = Rgb(0xa4e08a);
  float z = 0;
  for (const auto& [depth, color] :
       {std::pair{24.0f, kApron}, {6.0f, kTurf}, {8.0f, Rgb(0x97a2c4)}, {260.0f, kTurf}}) {
    Patch(m, {kApronWidth, depth}, color).At(0, 0, z + depth / 2);
    // The bands start at 0, 24, 30 and 38. The markings below use fixed depths, so they must move
    // along when a band's depth changes.
    z += depth;
  }
  Patch(m, {kApronWidth, 0.22f}, kYellow).At(0, 0.02f, 3.5f);
  Patch(m, {0.22f, 18}, kYellow).At(-39, 0.02f, 12.5f).Repeat(7, kRight * 14.0f);
  Patch(m, {3, 0.5f}, kSnow).At(-90, 0.03f, 34).Repeat(31, kRight * 6.0f);
  for (int i = -5; i <= 5; ++i) {
    const float height = 5 + 2.5f * std::sin(i * 2.3f);
    // For negative odd numbers `i % 2` is -1: those hills stand at 70, positive odd ones at 82 and
    // even ones at 76. The colour test treats both odd cases alike.
    m.Dome({19, height, 9}, i % 2 ? Rgb(0x8fd6a0) : Rgb(0xa6e2a0)).Sides(14).At(i * 23.0f, 0, 76 + i % 2 * 6);
  }
}

/// They stand beyond the reach of real shadows, and would float without a painted one.
void AirlinerShade(Model& m) {
  // Turned flat, a disc's y runs along the aircraft, so the first disc shades the hull and the
  // second the wings.
  Model& flat = m.Group().Turn(90, 0, 0).At(0, 0.05f, 0);
  Disc(flat, 1, Darker(kApron, 0.15f)).Scale(1.2f, 4.8f, 1);
  Disc(flat, 1, Darker(kApron, 0.15f)).Scale(4.8f, 1, 1);
}

void Park(Node& apron, Vec3 position, float yaw, Color livery) {
  Node& airliner =
      AddAirliner(apron, {.position = position, .euler = {0, yaw, 0}, .scale = Vec3(0.82f)}, livery);
  airliner.Require<MeshRenderer>().castsShadow = false;
  AddPiece(airliner, {.name = "AirlinerShade", .castsShadow = false}, {}, AirlinerShade);
}

}  // namespace

Node& AddAirliner(Node& parent, const Pose& pose, Color livery) {
  return AddPiece(parent, {"Airliner", Hex(livery)}, pose, [=](Model& m) { Airliner(m, livery, true); });
}

Node& AddAirlinerInFlight(Node& parent, const Pose& pose, Color livery) {
  return AddPiece(parent, {"AirlinerInFlight", Hex(livery)}, pose,
                  [=](Model& m) { Airliner(m, livery, false); });
}

Node& AddControlTower(Node& parent, const Pose& pose) {
  return AddPiece(parent, {.name = "ControlTower", .castsShadow = false}, pose, ControlTower);
}

Node& AddApron(Node& parent, const Pose& pose) {
  Node& apron = parent.AddChild("Apron", pose);
  AddPiece(apron, {.name = "Airfield", .castsShadow = false}, {}, Airfield);
  Park(apron, {0.5f, 0, 17}, -58, kBlue);
  Park(apron, {-15, 0, 16}, 50, kTeal);
  Park(apron, {18, 0, 17}, -40, kGold);
  AddControlTower(apron, {.position = {-7, 0, 46}, .scale = Vec3(0.8f)});
  AddClouds(apron, {.position = {0, 15, 58}}, {.area = {110, 12, 12}});
  return apron;
}

}  // namespace kestrow::sets
