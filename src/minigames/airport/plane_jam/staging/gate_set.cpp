/*
 * Builds the still scenery of a level, from the carpet and slots through the boarding apron to the
 * grass beyond. The apron and verge are the same for every level, while the lounge and its
 * obstacles are laid out from the level's cells. Flat layers are told apart by small steps in
 * height, so a new marking needs a height of its own above what it covers. BuildGate merges the
 * set at the end, so whatever must move or be switched later belongs elsewhere, as the pads of
 * AddExtraPad do, or must be marked as unmerged.
 */
#include "minigames/airport/plane_jam/staging/gate_set.h"

#include "art/effects/effects.h"
#include "art/model/side_view.h"
#include "art/sets/sets.h"
#include "art/ui/motion.h"
#include "engine/render/static_merge.h"
#include "minigames/airport/plane_jam/staging/gate_hall.h"

namespace kestrow::PlaneJam {
namespace {

using namespace palette;
using sets::Patch;

constexpr float kWidth = 18;  ///< More than a tablet sees.
constexpr float kKerbZ = 2.1f, kVergeZ = 6.7f, kLoungeZ = -0.6f;
constexpr Color kTarmac = Rgb(0x8793b8), kCarpet = Rgb(0xa9c6e6);

// `from` and `to` are z values, with the lower first; the strip is centred on x 0.
void Band(Model& m, float from, float to, Color color, float height = 0) {
  Patch(m, {kWidth, to - from}, color).At(0, height, (from + to) / 2);
}

void Apron(Model& m) {
  Band(m, kLoungeZ, kKerbZ, Rgb(0xd3dcf0));
  Band(m, kKerbZ, kVergeZ, kTarmac);
  Band(m, kVergeZ, 18, Rgb(0x9bdc7c));
  Band(m, kKerbZ - 0.14f, kKerbZ + 0.14f, kYellow, 0.01f);
  // Thirty dark blocks, 0.3 wide and 0.6 apart, lie just above the yellow strip and leave gaps as
  // wide as themselves, which makes the kerb striped.
  Patch(m, {0.3f, 0.28f}, kCharcoal).At(-9, 0.02f, kKerbZ).Repeat(30, kRight * 0.6f);
  Band(m, kVergeZ - 0.35f, kVergeZ - 0.22f, kSnow, 0.01f);
  Patch(m, {0.9f, 0.14f}, kYellow).At(-9, 0.01f, kTaxiwayZ).Repeat(13, kRight * 1.5f);
  Model& lamp = m.Lathe({{0.13f, 0}, {0.1f, 0.16f}}, kSnow).Sides(6).At(-9, 0, kVergeZ + 0.2f);
  lamp.Repeat(13, kRight * 1.5f).Dome(Vec3(0.11f), kGold).At(0, 0.16f, 0);
}

/// Only a tall screen sees much of it.
void Verge(Model& m) {
  for (int i = -3; i <= 3; ++i) {
    // Odd shrubs stand 0.7 further back. `i & 1` is 1 for negative odd numbers too, where `i % 2`
    // would give -1 and bring them forward.
    Model& shrub =
        m.Dome({0.75f, 0.7f, 0.6f}, Rgb(0x6cc97a)).Sides(9).At(i * 2.3f + 0.6f, 0, 8.1f + (i & 1) * 0.7f);
    shrub.Dome(Vec3(0.45f), Rgb(0x84d68c)).Sides(7).At(0.65f, 0, -0.2f);
  }
  Band(m, 9.8f, 13, kTarmac, 0.01f);
  Patch(m, {1.4f, 0.3f}, kSnow).At(-9, 0.02f, 11.2f).Repeat(8, kRight * 2.5f);
}

void Trampoline(Model& m) {
  m.Torus(0.45f, 0.09f, kTeal).Sides(16).At(0, 0.1f, 0);
  m.Lathe({{0.42f, 0.08f}, {0, 0.06f}}, kNavy).Sides(16);
  m.Add(sets::PictogramModel, sets::Pictogram::Plane, kSnow).Turn(90, 0, 0).Scale(0.55f).At(0, 0.09f, 0);
}

Model& Square(Model& m, Vec2 size, float height, Color color) {
  const Vec2 half = size / 2.0f;
  return TopView(m, RoundCorners({-half, {half.x, -half.y}, half, {-half.x, half.y}}, 0.2f, 2), height,
                 color);
}

// The navy top is smaller and 0.02 higher than the gold one, which leaves a gold rim 0.08 wide.
// The stretched cylinder and its mirror image mark where the two feet go.
void Pad(Model& m) {
  Square(m, {0.92f, 1.08f}, 0.06f, kGold);
  Square(m, {0.76f, 0.92f}, 0.08f, kNavy);
  m.Cylinder(0.09f, 0.1f, kDenim).Round(0).Sides(8).Scale(1, 1, 2).At(0.13f, 0, 0).Mirror();
}

// Two crossed strips make a plus. It is smaller and lower than Pad, so the pad of an opened slot
// hides it completely.
void ClosedPad(Model& m) {
  Square(m, {0.86f, 1.02f}, 0.02f, kSilver);
  Patch(m, {0.44f, 0.15f}, kPaper).At(0, 0.02f, 0);
  Patch(m, {0.12f, 0.56f}, kPaper).At(0, 0.02f, 0);
}

/// Its border shows only where no other tile covers it.
void CarpetTile(Model& m, GridCell cell) {
  // A negative odd sum gives -1, which still counts as true, so the chequer runs on unbroken
  // across column 0.
  const Color color = (cell.x + cell.y) % 2 ? kCarpet : Lighter(kCarpet, 0.2f);
  // Reaches 0.07 past the tile at each side and 0.08 at front and back, and lies 0.01 lower, so a
  // neighbouring tile covers it.
  Patch(m, {kCellWidth + 0.14f, kCellDepth + 0.16f}, kUniform).At(CellToWorld(cell) + kUp * 0.01f);
  Patch(m, {kCellWidth, kCellDepth}, color).At(CellToWorld(cell) + kUp * 0.02f);
}

void Lounge(Model& m, const PlaneJamLevelDataSc& level) {
  for (const GridCell slot : level.slots) m.Add(Pad).At(SlotPlace(slot));
  for (const GridCell slot : level.extraSlots) m.Add(ClosedPad).At(SlotPlace(slot));
  for (const GridCell cell : level.floor) CarpetTile(m, cell);
  for (const GridCell cell : level.obstacles) CarpetTile(m, cell);
  m.Add(Trampoline).At(kDoor);
}

/// Low, so that it neither hides a man nor looks like one.
void Planter(Model& m) {
  // Four sides make a square tub, and the turn of 45 degrees sets its sides parallel to the grid.
  m.Lathe({{0.42f, 0}, {0.54f, 0.32f}, {0.46f, 0.32f}}, kWood).Sides(4).Turn(0, 45, 0);
  m.Dome({0.42f, 0.34f, 0.42f}, Rgb(0x6cc97a)).Sides(9).At(0, 0.26f, 0);
  Model& flower = m.Group().At(0, 0.53f, 0.25f).Turn(118, 0, 0).Around(5);
  sets::Disc(sets::Disc(flower, 0.075f, kSnow, 5), 0.035f, kGold, 4).At(0, 0, -0.01f);
}

void AddObstacles(Node& set, const PlaneJamLevelDataSc& level) {
  for (const GridCell cell : level.obstacles) {
    // Columns from 2 outwards on either side get a planter, and the five in the middle a trunk.
    if (std::abs(cell.x) >= 2) {
      sets::AddPiece(set, {.name = "Planter"}, {CellToWorld(cell)}, Planter);
    } else {
      sets::AddRoughLuggage(set, {CellToWorld(cell)}, {sets::LuggageKind::Trunk, kTan});
    }
  }
}

}  // namespace

void BuildGate(Node& parent, const PlaneJamLevelDataSc& level, float viewEnd) {
  constexpr float kHallDepth = 18;
  Node& set = parent.AddChild("Gate");
  sets::AddPiece(set, {.name = "BoardingApron", .castsShadow = false}, {}, Apron);
  sets::AddPiece(set, {.name = "BoardingVerge"}, {}, Verge);
  // Centred at -0.6 - 9 = -9.6, so its far edge meets the apron at kLoungeZ.
  sets::AddTiledFloor(set, {kForward * (kLoungeZ - kHallDepth / 2)},
                      {.size = {kWidth, kHallDepth}, .tile = 1.5f, .light = kCream, .dark = Rgb(0xf7e4bd)});
  AddUniqueModel(set, "Lounge", [&](Model& m) { Lounge(m, level); }).Require<MeshRenderer>().castsShadow =
      false;
  AddObstacles(set, level);
  // The lounge ends at the near edge of the last floor cell, so `floor` must not be empty and its
  // last cell must lie in the row furthest from the gate.
  FurnishHall(set, CellToWorld(level.floor.back()).z - kCellDepth / 2, viewEnd);
  MergeStatic(set);
}

Node& AddExtraPad(Node& parent, GridCell slot) {
  Node& pad = sets::AddPiece(parent, {.name = "ExtraPad", .castsShadow = false}, {SlotPlace(slot)}, Pad);
  // Hidden before its animation and sparkle are added, since both are set off by the pad being
  // shown.
  pad.SetActive(false).Add<kit::PlayWhenShown>(kit::PopIn);
  AddEffect(pad, Effect::Sparkle, {kUp * 0.3f}, EffectStart::OnEnable);
  return pad;
}

}  // namespace kestrow::PlaneJam
