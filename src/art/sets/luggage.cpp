/*
 * Models ten kinds of bag and adds them to a scene as cached pieces. A table indexed by
 * LuggageKind pairs each kind's name with the function that draws it, and both the name lookups
 * and the models go through it. The full and the rough version run the same function at different
 * detail. Where a bag has a `body`, parts made from it are placed from its centre, and parts made
 * from `m` from the ground.
 */
#include "art/sets/luggage.h"

#include <stdexcept>

#include <fmt/core.h>

namespace kestrow::sets {
namespace {

using namespace palette;

// The feet are at y = 0 and the flat top is at `rise`, so callers place a handle by where its feet
// meet the bag.
Model& Grip(Model& m, float halfSpan, float rise, Color color) {
  const std::vector<Vec3> path{
      {-halfSpan, 0, 0}, {-halfSpan * 0.7f, rise, 0}, {halfSpan * 0.7f, rise, 0}, {halfSpan, 0, 0}};
  return m.Tube(path, 0.024f, color).Detail(1.2f);
}

/// A band that hugs a rounded box all the way round x, given the box's height, depth and rounding.
Model& Strap(Model& m, float width, Vec2 around, float round, Color color) {
  // The loop is drawn in x and y and then turned to run round x, so depth goes first and height
  // second. The 0.008 lifts it clear of the box: 0.56 by 0.3 gives half sizes of 0.158 across and
  // 0.288 up.
  const Vec2 half = Vec2(around.y, around.x) / 2.0f + 0.008f;
  const Outline loop = RoundCorners({-half, {half.x, -half.y}, half, {-half.x, half.y}}, round * 1.1f, 4);
  return m.Extrude(loop, width, color).Turn(0, 90, 0);
}

Model& Sticker(Model& m, float radius, Color color) {
  // The cylinder's axis is y, so it is aimed along z to lie flat on a front. Centred on that face,
  // half its thickness shows.
  return m.Cylinder(radius, 0.012f, color).Round(0).Aim(kForward);
}

void Suitcase(Model& m, Color color) {
  Model& body = m.Box({0.8f, 0.56f, 0.3f}, color).Round(0.08f).At(0, 0.29f, 0);
  Strap(body, 0.07f, {0.56f, 0.3f}, 0.08f, kCocoa).At(0.23f, 0, 0).Mirror();
  body.Box({0.1f, 0.08f, 0.34f}, kGold).At(0.23f, 0.1f, 0).Mirror();
  Grip(body, 0.12f, 0.08f, kCocoa).At(0, 0.27f, 0);
  Sticker(body, 0.08f, kCream).At(-0.06f, -0.08f, -0.15f);
  body.Extrude(StarOutline(0.075f), 0.012f, kSnow).At(0.07f, 0.1f, -0.15f).Turn(0, 0, 15);
}

void Roller(Model& m, Color color) {
  Model& body = m.Box({0.5f, 0.62f, 0.3f}, color).Round(0.09f).At(0, 0.39f, 0);
  // A second quarter turn makes this band run round the sides, top and bottom, which is why the
  // body's width of 0.5 is passed where Strap asks for a depth.
  Strap(body, 0.035f, {0.62f, 0.5f}, 0.09f, Darker(color, 0.5f)).Turn(0, 90, 0);
  body.Box({0.05f, 0.44f, 0.33f}, Lighter(color, 0.25f))
      .Round(0.02f)
      .At(-0.12f, 0, 0)
      .Repeat(3, kRight * 0.12f);
  // One wheel becomes four. Its centre is as high as its radius, so it just touches the ground,
  // while the body's underside stays at 0.08.
  m.Cylinder(0.05f, 0.05f, kRubber).Round(0).At(0.17f, 0.05f, 0.08f).Aim(kRight).Mirror().MirrorZ();
  m.Rod({0.11f, 0.66f, 0.07f}, {0.11f, 0.86f, 0.07f}, 0.016f, kSilver).Mirror();
  m.Capsule({-0.12f, 0.86f, 0.07f}, {0.12f, 0.86f, 0.07f}, 0.03f, kCharcoal);
}

void Duffel(Model& m, Color color) {
  Model& body = m.Cylinder(0.22f, 0.8f, color).Round(0.1f).At(0, 0.225f, 0).Aim(kRight);
  // This takes on the body's aim along x and is 0.03 longer, so a single cylinder shows as a cap
  // at both ends.
  body.Cylinder(0.15f, 0.83f, Darker(color, 0.3f)).Round(0);
  m.Cylinder(0.226f, 0.06f, kCream).Round(0).At(0.17f, 0.226f, 0).Aim(kRight).Mirror();
  Grip(m, 0.17f, 0.17f, kCream).At(0, 0.41f, 0.1f).Turn(-22, 0, 0).MirrorZ();
  Block(m, {0.6f, 0.02f, 0.03f}, kCharcoal).At(0, 0.442f, 0);
}

void Backpack(Model& m, Color color) {
  m.Box({0.48f, 0.6f, 0.3f}, color).Round(0.13f).At(0, 0.3f, 0);
  m.Box({0.34f, 0.24f, 0.14f}, Lighter(color, 0.35f)).Round(0.05f).At(0, 0.19f, -0.15f);
  Block(m, {0.26f, 0.02f, 0.02f}, kCharcoal).At(0, 0.24f, -0.215f);
  m.Box({0.42f, 0.2f, 0.33f}, Darker(color, 0.25f)).Round(0.08f).At(0, 0.5f, -0.005f);
  Block(m, {0.06f, 0.08f, 0.02f}, kGold).At(0.1f, 0.43f, -0.17f).Mirror();
  m.Cylinder(0.09f, 0.6f, kKhaki).At(0, 0.67f, 0).Aim(kRight);
  // The shoulder straps bulge towards +z, as the pocket is on the front at -z.
  m.Tube({{0.12f, 0.52f, 0.14f}, {0.14f, 0.33f, 0.24f}, {0.14f, 0.1f, 0.13f}}, 0.03f, kCharcoal).Mirror();
}

void Briefcase(Model& m, Color color) {
  Model& body = m.Box({0.66f, 0.44f, 0.16f}, color).Round(0.04f).At(0, 0.22f, 0);
  body.Box({0.67f, 0.18f, 0.18f}, Darker(color, 0.25f)).Round(0.04f).At(0, 0.135f, 0);
  body.Box({0.08f, 0.1f, 0.2f}, kGold).At(0.18f, 0.05f, 0).Mirror();
  Grip(body, 0.11f, 0.08f, kCharcoal).At(0, 0.22f, 0);
}

void Trunk(Model& m, Color color) {
  Model& body = m.Box({0.88f, 0.48f, 0.5f}, color).Round(0.05f).At(0, 0.25f, 0);
  Block(body, {0.885f, 0.035f, 0.505f}, Darker(color, 0.5f)).At(0, 0.09f, 0);
  Strap(body, 0.07f, {0.48f, 0.5f}, 0.05f, kWood).At(0.22f, 0, 0).Mirror();
  // Two up, mirrored in x and in z, make eight corners from one box, each standing 0.01 proud of
  // the trunk's sides.
  m.Box({0.12f, 0.12f, 0.12f}, kGold)
      .Round(0.04f)
      .Sides(4)
      .At(0.39f, 0.06f, 0.2f)
      .Repeat(2, kUp * 0.38f)
      .Mirror()
      .MirrorZ();
  Block(body.Box({0.12f, 0.14f, 0.04f}, kGold).At(0, 0.06f, -0.255f), {0.025f, 0.06f, 0.05f}, kInk);
}

void GuitarCase(Model& m, Color color) {
  const Outline shape{{-0.47f, 0.06f}, {-0.3f, -0.03f}, {-0.14f, 0.1f}, {0, 0.04f},
                      {0.12f, 0.16f},  {0.47f, 0.16f},  {0.47f, 0.32f}, {0.12f, 0.32f},
                      {0, 0.44f},      {-0.14f, 0.38f}, {-0.3f, 0.51f}, {-0.47f, 0.42f}};
  const Outline outline = RoundCorners(shape, 0.08f, 2);
  m.Extrude(outline, 0.2f, color).Round(0.03f).At(0, 0.005f, 0);
  m.Extrude(outline, 0.025f, kSilver).Scale(1.01f, 1.03f, 1).At(0, -0.002f, 0);
  // The star is 0.015 deeper than the case, so one extrusion shows on both faces.
  m.Extrude(StarOutline(0.11f), 0.215f, kYellow).At(-0.28f, 0.25f, 0).Turn(0, 0, 20);
  Grip(m, 0.09f, 0.08f, kCharcoal).At(-0.13f, 0.42f, 0);
}

void HatBox(Model& m, Color color) {
  m.Cylinder(0.27f, 0.36f, color).Round(0.02f).At(0, 0.18f, 0);
  // The stripes stand 0.005 outside the wall, which keeps them from sharing its surface.
  m.Lathe({{0.275f, 0.02f}, {0.275f, 0.3f}}, kCream).Arc(18).Around(9);
  m.Cylinder(0.295f, 0.11f, Darker(color, 0.15f)).At(0, 0.35f, 0);
  m.Torus(0.07f, 0.025f, kCream)
      .Sides(10)
      .Turn(90, 0, 0)
      .Turn(0, 0, 25)
      .Scale(1.3f, 1, 0.8f)
      .At(0.1f, 0.46f, 0)
      .Mirror();
  m.Ball(0.045f, kCream).At(0, 0.43f, 0);
}

void Parcel(Model& m, Color color) {
  Model& body = m.Box({0.62f, 0.48f, 0.5f}, Rgb(0xdcab6e)).Round(0.025f).At(0, 0.245f, 0);
  Block(body, {0.11f, 0.49f, 0.51f}, color).At(-0.1f, 0, 0);
  // This ribbon is scaled to just under the other's height, 0.4876 against 0.49, so that their
  // tops don't share a plane and flicker where they cross.
  Block(body, {0.63f, 0.49f, 0.11f}, color).Scale(1, 0.995f, 1);
  Model& label = Panel(body, {0.22f, 0.16f}, kSnow).At(0.14f, -0.06f, -0.255f);
  Panel(label, {0.15f, 0.018f}, kDeepSlate).At(0, -0.04f, -0.004f).Repeat(3, kUp * 0.04f);
}

void PetCarrier(Model& m, Color color) {
  m.Box({0.62f, 0.48f, 0.5f}, color).Round(0.12f).At(0, 0.27f, 0);
  m.Box({0.65f, 0.12f, 0.53f}, kCream).Round(0.05f).At(0, 0.06f, 0);
  Model& door = m.Box({0.4f, 0.28f, 0.04f}, kInk).At(0, 0.28f, -0.24f);
  Block(door, {0.018f, 0.28f, 0.02f}, kSilver).At(-0.15f, 0, -0.045f).Repeat(3, kRight * 0.15f);
  // The eye sits midway between the bars at 0 and 0.15. The pupil is made from the eye, so the
  // mirroring covers both.
  Block(door.Ellipsoid({0.045f, 0.035f, 0.012f}, kYellow).At(0.075f, 0.02f, -0.022f).Mirror(),
        {0.016f, 0.055f, 0.03f}, kInk);
  Grip(m, 0.12f, 0.08f, kCream).At(0, 0.5f, 0);
}

// A design is found by position alone, so a new kind needs its entry at the same place as in the
// enum. An entry missing from the end would leave `make` null.
struct BagDesign {
  std::string_view name;
  void (*make)(Model&, Color);
};

/// In the order of LuggageKind.
constexpr BagDesign kBagDesigns[kLuggageKindCount] = {
    {"suitcase", Suitcase},   {"roller", Roller},        {"duffel", Duffel},         {"backpack", Backpack},
    {"briefcase", Briefcase}, {"trunk", Trunk},          {"guitarCase", GuitarCase}, {"hatBox", HatBox},
    {"parcel", Parcel},       {"petCarrier", PetCarrier}};

}  // namespace

// The kind is an index with no range check, so it must be one of the enumerators. The view points
// at a literal and stays valid.
std::string_view NameOf(LuggageKind kind) { return kBagDesigns[static_cast<int>(kind)].name; }

LuggageKind LuggageKindNamed(std::string_view name) {
  // The match is exact, case included: "guitarCase" is found and "guitarcase" throws. The position
  // found is the kind's value.
  const auto found = std::ranges::find(kBagDesigns, name, &BagDesign::name);
  if (found == std::end(kBagDesigns))
    throw std::invalid_argument(fmt::format("no luggage is called \"{}\"", name));
  return static_cast<LuggageKind>(found - kBagDesigns);
}

void LuggageModel(Model& m, LuggageKind kind, Color color) {
  kBagDesigns[static_cast<int>(kind)].make(m, color);
}

Node& AddRoughLuggage(Node& parent, const Pose& pose, const LuggageOptions& o) {
  // The cache key does not hold the detail, so the name or variant must tell this version from the
  // full one, or both would share a mesh.
  const Piece piece{
      .name = "RoughLuggage", .variant = std::string(NameOf(o.kind)) + Hex(o.color), .detail = 0.5f};
  return AddPiece(parent, piece, pose, [&](Model& m) { LuggageModel(m, o.kind, o.color); });
}

Node& AddLuggage(Node& parent, const Pose& pose, const LuggageOptions& o) {
  const Piece piece{
      .name = "Luggage", .variant = fmt::format("{} {}", NameOf(o.kind), Hex(o.color)), .detail = 1.35f};
  return AddPiece(parent, piece, pose, [&](Model& m) { LuggageModel(m, o.kind, o.color); });
}

}  // namespace kestrow::sets
