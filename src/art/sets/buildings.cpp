/*
 * Puts up street houses from a table of designs and lines them up in rows with gardens between. A
 * design with goods becomes a shop and one without a home; both share the walls, the upper windows
 * and the choice of roofs. The models face -z with the front wall at z = 0 and the house behind
 * it. `AddBuilding` supplies a detailed and a simpler model of one design, then hangs a shop's
 * emoji on it as separate sprites. `AddBuildingRow` picks designs from a shuffled deck.
 */
#include "art/sets/buildings.h"

#include <numeric>

#include "art/sets/plants.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/emoji.h"

namespace kestrow::sets {
namespace {

using namespace palette;

constexpr float kGroundFloor = 3.2f;
constexpr float kStorey = 2.1f;
// Leaves 0.03 free on either side of a lot, so that the walls of neighbours do not coincide.
constexpr float kWidth = kLotWidth - 0.06f;
constexpr Vec3 kHangingSign{-2.7f, 3.5f, -0.75f};
/// Half of a street's fronts face away from the sun, and would be gloomy by their true normals.
constexpr float kLift = 0.7f;

enum class Roof { Flat, Gable, Stepped, Mansard };

struct Design {
  Color wall;
  Color accent;
  int storeys;  ///< Above the ground floor.
  Roof roof;
  const char* goods = nullptr;  ///< The emoji that a shop shows; a home has none.

  // Up to the foot of the roof: two storeys give 3.2 + 2 * 2.1 = 7.4.
  float Height() const { return kGroundFloor + storeys * kStorey; }
};

// The position in this table is the design's number, which also names its model. A null `goods` is
// what makes a home.
constexpr Design kDesigns[kBuildingDesignCount] = {
    {Rgb(0xffd3e2), Rgb(0xf576ae), 1, Roof::Stepped, "🍩"}, {Rgb(0xffe9a8), Rgb(0xef8a6b), 1, Roof::Gable},
    {Rgb(0xbdeedb), Rgb(0x36bfae), 2, Roof::Flat, "☕"},    {Rgb(0xf5b49a), Rgb(0x7f8fc4), 2, Roof::Mansard},
    {Rgb(0xfff0d2), Rgb(0xf5695c), 1, Roof::Flat, "🍕"},    {Rgb(0xbcdcff), Rgb(0x5f8fe0), 2, Roof::Gable},
    {Rgb(0xdccbff), Rgb(0xa07cf0), 1, Roof::Mansard, "🌷"}, {Rgb(0xffcf9e), Rgb(0xe07f5f), 3, Roof::Flat},
    {Rgb(0xd6f0b0), Rgb(0x58c070), 1, Roof::Gable, "🍉"},   {Rgb(0xffc4c0), Rgb(0xb877b8), 2, Roof::Stepped},
    {Rgb(0xb5e8f7), Rgb(0x4aa3f5), 0, Roof::Stepped, "🍦"}, {Rgb(0xe9e2f7), Rgb(0x4fb8b0), 1, Roof::Mansard},
    {Rgb(0xffe3b8), Rgb(0xffa040), 2, Roof::Stepped, "👟"}, {Rgb(0xc5cdfa), Rgb(0x7d84e0), 3, Roof::Flat}};

/// Only the top and the front of a shelf: a street shows hundreds.
Model& Ledge(Model& m, Vec3 size, Color color) {
  // Two strips bent along the front edge: v from 0 to 0.5 climbs the front face, and from 0.5 to 1
  // runs back over the top to the wall. The origin is thus the top back edge, not the middle.
  const auto at = [=](float u, float v) {
    return Vec3((u - 0.5f) * size.x, v < 0.5f ? (2 * v - 1) * size.y : 0,
                v < 0.5f ? -size.z : (2 * v - 2) * size.z);
  };
  return m.Sheet(1, 2, at, color).Brighten(kLift);
}

void Window(Model& m, const Design& d) {
  // The layers step outwards, 0.03 and then 0.05 before the wall, so that they do not flicker
  // through one another.
  Panel(m, {1.16f, 1.4f}, kSnow).At(0, 0, -0.03f).Brighten(kLift);
  Pane(m, {0.92f, 1.16f}).At(0, 0, -0.05f).Brighten(kLift);
  Ledge(m, {1.36f, 0.14f, 0.16f}, d.goods ? kSnow : d.accent).At(0, -0.65f, 0);
}

void Door(Model& m, Color color) {
  Block(m, {1.3f, 2.15f, 0.12f}, kSnow).At(0, 1.075f, -0.03f).Brighten(kLift);
  Panel(m, {1.02f, 1.98f}, color).At(0, 1.01f, -0.11f).Brighten(kLift);
  Panel(m, {0.66f, 0.8f}, kGlass).At(0, 1.42f, -0.13f).Brighten(kLift);
  Disc(m, 0.07f, kGold, 5).At(0.34f, 0.86f, -0.13f).Brighten(kLift);
}

void AwningStripe(Model& m, float width, Color color, int rows = 2, int scallops = 4) {
  m.Sheet(
       1, rows,
       [=](float u, float v) {
         // At v = 0 this is the low front edge, 1.05 out from the wall. At v = 1 both terms in v
         // reach a half, so z is 0 and the cloth meets the wall about 0.58 higher.
         return Vec3((u - 0.5f) * width, 0.6f * std::sin(v * 1.3f), -1.05f * (1 - v * v * 0.5f - v * 0.5f));
       },
       color)
      .Brighten(kLift);
  const float r = width / 2;
  const auto scallop = [=](float u, float v) {
    // Half a round flap hanging from the front edge. For a stripe 0.6 wide it drops 0.75 * 0.3 =
    // 0.225 in the middle and nothing at the ends, where its neighbours join.
    return Vec3(-r * std::cos(u * kPi), (v - 1) * 0.75f * r * std::sin(u * kPi), -1.05f);
  };
  m.Sheet(scallops, 1, scallop, color).Brighten(kLift);
}

/// A door's frame, leaf and glass as flat panels, for seeing far off.
void FarDoor(Model& m, Color color) {
  Panel(m, {1.3f, 2.15f}, kSnow).At(0, 1.075f, -0.09f).Brighten(kLift);
  Panel(m, {1.02f, 1.98f}, color).At(0, 1.01f, -0.11f).Brighten(kLift);
  Panel(m, {0.66f, 0.8f}, kGlass).At(0, 1.42f, -0.13f).Brighten(kLift);
}

/// Far off (`far`), the door is flat, the awning's stripes bend once and the sign has fewer sides.
void ShopFront(Model& m, const Design& d, bool far = false) {
  constexpr float kStripe = 0.6f;
  const int rows = far ? 1 : 2, scallops = far ? 2 : 4, signSides = far ? 12 : 16;
  Block(m, {3.5f, 1.9f, 0.16f}, d.accent).At(-0.8f, 1.3f, -0.03f).Brighten(kLift);
  Pane(m, {3.2f, 1.6f}).At(-0.8f, 1.3f, -0.13f).Brighten(kLift);
  // Both doors take the same arguments and share their outer measures, so the choice shifts
  // nothing else.
  m.Add(far ? FarDoor : Door, d.accent).At(1.9f, 0, 0);
  // Five coloured stripes leave gaps of one stripe, which the four white ones below fill: nine in
  // all, from -2.7 to 2.7. `rows` and `scallops` are passed explicitly because default arguments
  // are lost when a function is handed on.
  m.Add(AwningStripe, kStripe, d.accent, rows, scallops)
      .At(-4 * kStripe, 2.4f, 0)
      .Repeat(5, kRight * (2 * kStripe));
  m.Add(AwningStripe, kStripe, kSnow, rows, scallops)
      .At(-3 * kStripe, 2.4f, 0)
      .Repeat(4, kRight * (2 * kStripe));
  // The outer group stands at the sign and the inner one is mirrored within it, so the second face
  // appears on the sign's own back rather than across the shop front.
  Model& face = m.Group().At(kHangingSign).Group().Turn(0, 90, 0).At(-0.02f, 0, 0).Mirror();
  Disc(face, 0.56f, d.accent, signSides).Brighten(2);
  Disc(face, 0.49f, kSnow, signSides).At(0, 0, -0.02f).Brighten(2);
  Block(m, {0.06f, 0.1f, 0.25f}, d.accent).At(kHangingSign + kForward * 0.65f);
}

void HomeFront(Model& m, const Design& d, bool far = false) {
  m.Add(far ? FarDoor : Door, d.accent).At(0, 0.2f, 0);
  Block(m, {1.7f, 0.2f, 0.7f}, kMist).At(0, 0.1f, -0.35f);
  m.Extrude({{-1, 0}, {1, 0}, {0, 0.5f}}, 0.6f, d.accent).At(0, 2.4f, -0.3f).Brighten(kLift);
  m.Add(Window, d).At(-1.85f, 1.6f, 0).Repeat(2, kRight * 3.7f);
  Block(m, {1.2f, 0.24f, 0.24f}, Rgb(0x6fce68)).At(1.85f, 1.07f, -0.12f).Mirror().Brighten(kLift);
}

void GableRoof(Model& m, const Design& d) {
  m.Extrude({{-kWidth / 2, 0}, {kWidth / 2, 0}, {0, 2}}, kLotWidth, d.wall)
      .At(0, 0, kLotWidth / 2)
      .Brighten(kLift);
  // The slab's length, tilt and place are fixed numbers that suit a gable 2 high on the present
  // lot; they do not follow `kWidth` as the gable does.
  Block(m, {3.9f, 0.3f, kLotWidth + 0.6f}, d.accent)
      .Turn(0, 0, -34)
      .At(1.5f, 1.08f, kLotWidth / 2)
      .Mirror()
      .Brighten(kLift);
  Disc(m, 0.48f, kSnow).At(0, 0.75f, -0.03f).Brighten(kLift);
  Disc(m, 0.36f, kGlass).At(0, 0.75f, -0.05f).Brighten(kLift);
  Block(m, {0.6f, 1.6f, 0.6f}, Lighter(kBrick, 0.3f)).At(1.7f, 1.5f, 1.6f).Brighten(kLift);
}

void RoofOf(Model& m, const Design& d) {
  // A gable brings its own slabs and gets no cornice.
  if (d.roof == Roof::Gable) return GableRoof(m, d);
  const Color cornice = d.roof == Roof::Flat ? d.accent : Lerp(d.wall, kSilver, 0.5f);
  m.Box({kLotWidth + 0.2f, 0.4f, kLotWidth + 0.5f}, cornice)
      .Round(0.1f)
      .Sides(4)
      .At(0, 0.1f, kLotWidth / 2)
      .Brighten(kLift);
  if (d.roof == Roof::Flat) {
    m.Lathe({{0.7f, 0}, {0.7f, 1.1f}, {0.85f, 1.1f}, {0, 1.7f}}, kSand)
        .Sides(8)
        .At(-1.3f, 0.3f, 2)
        .Brighten(kLift);
  } else if (d.roof == Roof::Stepped) {
    const Outline gable{{-2.6f, 0}, {2.6f, 0},  {2.6f, 0.45f},  {1.5f, 0.45f}, {1, 1.2f},
                        {0, 1.5f},  {-1, 1.2f}, {-1.5f, 0.45f}, {-2.6f, 0.45f}};
    m.Extrude(gable, 0.4f, d.accent).At(0, 0.3f, 0.15f).Brighten(kLift);
  } else {
    // Tapers the block upwards: y runs from -0.8 to 0.8 about its middle, so the scale goes from 1
    // at the foot to 0.76 at the top.
    Block(m, {kWidth, 1.6f, kLotWidth}, d.accent).At(0, 1.1f, kLotWidth / 2).Brighten(kLift).Warp([](Vec3 p) {
      return p * Vec3(0.88f - p.y * 0.15f, 1, 0.88f - p.y * 0.15f);
    });
    Model& dormer = Block(m, {0.9f, 0.95f, 0.9f}, kSnow).At(1.1f, 0.95f, 0.5f).Brighten(kLift).Mirror();
    Panel(dormer, {0.62f, 0.66f}, kGlass).At(0, 0, -0.47f).Brighten(kLift);
  }
}

/// Far off (`far`), its round parts have half their sides and its front is simpler (see `ShopFront`).
void Building(Model& m, const Design& d, bool far = false) {
  const float height = d.Height();
  Block(m, {kWidth, height, kLotWidth}, d.wall).At(0, height / 2, kLotWidth / 2).Brighten(kLift);
  Block(m, {kLotWidth, 0.4f, kLotWidth + 0.08f}, Lerp(d.wall, kSlate, 0.35f))
      .At(0, 0.2f, kLotWidth / 2)
      .Brighten(kLift);
  // The goods decide the ground floor here, just as they decide the colour of the window ledges.
  d.goods ? ShopFront(m, d, far) : HomeFront(m, d, far);
  m.Add(RoofOf, d).At(0, height, 0).Thin(far ? 0.5f : 1);
  // What follows belongs to upper floors, which a house with just a ground floor lacks.
  if (d.storeys == 0) return;
  Ledge(m, {kLotWidth, 0.16f, 0.08f}, kSnow).At(0, kGroundFloor, 0);
  // The middle of the first upper floor, 3.2 + 1.05 = 4.25; further rows repeat upwards by a
  // storey.
  const float first = kGroundFloor + kStorey / 2;
  m.Add(Window, d).At(-1.8f, first, 0).Repeat(3, kRight * 1.8f).Repeat(d.storeys, kUp * kStorey);
  Model& side =
      Panel(m, {0.92f, 1.16f}, kGlass).Turn(0, -90, 0).At(kWidth / 2 + 0.03f, first, 1.8f).Brighten(kLift);
  // Two windows deep, then one row per storey, then the same on the other side wall.
  side.Repeat(2, kForward * 2.4f).Repeat(d.storeys, kUp * kStorey).Mirror();
}

void ShowGoods(Node& shop, const char* goods) {
  const auto show = [&](const Pose& pose, float height) {
    shop.AddChild("Goods", pose).Add<SpriteRenderer>(EmojiSprite(goods), height, Facing::Fixed);
  };
  for (const float side : {-1.0f, 1.0f}) {
    // One emoji for either face of the sign, turned outwards. The white disc lies 0.04 from the
    // sign's middle, so 0.06 keeps the picture in front of it.
    show({.position = kHangingSign + kRight * (side * 0.06f), .euler = {0, -90 * side, 0}}, 0.68f);
    // Two more at x = -1.55 and -0.05, just before the shop's pane at -0.13.
    show({.position = {-0.8f + side * 0.75f, 1.1f, -0.17f}}, 1);
  }
}

void Fence(Model& m) {
  // Twelve pickets from -2.75 to 2.75, centred on the lot.
  m.Extrude({{-0.11f, 0}, {0.11f, 0}, {0.11f, 0.7f}, {0, 0.85f}, {-0.11f, 0.7f}}, 0.05f, kSnow)
      .At(-2.75f, 0, 0)
      .Repeat(12, kRight * 0.5f)
      .Brighten(kLift);
  Block(m, {kLotWidth, 0.1f, 0.04f}, kSnow).At(0, 0.45f, 0.04f).Brighten(kLift);
}

void AddGarden(Node& row, Vec3 position) {
  Node& garden = AddPiece(row, {.name = "Garden", .castsShadow = false}, {.position = position}, Fence);
  AddTree(garden, {.position = {-1.2f, 0, 1.8f}, .scale = Vec3(1.2f)}, TreeKind::Blossom);
  AddTree(garden, {.position = {1.5f, 0, 3.5f}, .scale = Vec3(1.5f)}, TreeKind::Pine);
}

}  // namespace

Node& AddBuilding(Node& parent, const Pose& pose, int design) {
  // Accepts any number: the remainder comes first and may be negative, so -1 becomes design 1.
  design = std::abs(design % kBuildingDesignCount);
  const Design& d = kDesigns[design];
  // The first function builds the house in full, the second its version for far off. The design's
  // number is variant enough, since it settles the whole shape.
  Node& building = AddPiece(
      parent, {"Building", std::to_string(design), false}, pose, [&](Model& m) { Building(m, d); },
      [&](Model& m) { Building(m, d, true); });
  if (d.goods) ShowGoods(building, d.goods);
  return building;
}

Node& AddBuildingRow(Node& parent, const Pose& pose, const BuildingRowOptions& o) {
  Node& row = parent.AddChild("BuildingRow", pose);
  RandomSource random(o.seed);
  std::array<int, kBuildingDesignCount> deck;
  std::iota(deck.begin(), deck.end(), 0);
  // Dealing from a shuffled deck means that no design returns before the others have had their
  // turn.
  random.Shuffle(deck);
  for (int lot = 0, built = 0; lot < o.lots; ++lot) {
    // Centres the row on its pose: four lots lie at -1.5, -0.5, 0.5 and 1.5 lot widths. The float
    // divisor keeps the halves.
    const Vec3 position = kRight * ((lot - (o.lots - 1) / 2.0f) * kLotWidth);
    if (random.Chance(o.gardens))
      AddGarden(row, position);
    else
      AddBuilding(row, {.position = position}, deck[built++ % deck.size()]);
  }
  return row;
}

}  // namespace kestrow::sets
