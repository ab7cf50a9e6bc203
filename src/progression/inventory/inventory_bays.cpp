/*
 * Models the scenery of the inventory's showcase: a locker, a kennel, a garage and a rack of guns.
 * Small functions fill a Model with primitives round its own origin, and the Add functions place
 * those models under the parent node. The viewer looks from -z, so a detail with a smaller z lies
 * in front. On the rack, the board's cells, the guns and their outlines all take their places from
 * GunPlace, so they move together.
 */
#include "progression/inventory/inventory_bays.h"

#include "art/guns/guns.h"
#include "art/sets/sets.h"

namespace kestrow {
namespace {

using namespace palette;

constexpr int kRackColumns = 3;
const Vec2 kGunCell{1.2f, 0.62f};
constexpr float kLowestGun = 1.05f;

void Rug(Model& m, float radius, Color color) {
  m.Cylinder(radius, 0.02f, kSnow).At(0, 0.01f, 0).Round(0).Sides(40);
  m.Cylinder(radius - 0.09f, 0.03f, color).At(0, 0.015f, 0).Round(0).Sides(40);
}

void AddRug(Node& parent, float radius, Color color) {
  AddUniqueModel(parent, "Rug", [=](Model& m) { Rug(m, radius, color); })
      .Require<MeshRenderer>()
      .castsShadow = false;
}

void Shirt(Model& m, Color color) {
  m.Torus(0.05f, 0.012f, kSteel).Aim(kForward).Detail(0.5f);
  m.Box({0.42f, 0.62f, 0.12f}, color).At(0, -0.42f, 0).Round(0.05f);
  m.Capsule({0.19f, -0.18f, 0}, {0.3f, -0.42f, 0}, 0.07f, color).Mirror();
  sets::Block(m, {0.06f, 0.3f, 0.02f}, kInk).At(0, -0.29f, -0.065f);
  sets::Disc(m, 0.04f, kGold).At(0.12f, -0.28f, -0.065f);
}

void UniformRail(Model& m) {
  m.Tube({{-0.6f, 0, 0}, {-0.6f, 1.3f, 0}, {-0.5f, 1.5f, 0}, {0, 1.52f, 0}}, 0.03f, kSteel).Mirror();
  m.Capsule({0.6f, 0.04f, -0.25f}, {0.6f, 0.04f, 0.25f}, 0.04f, kDeepSlate).Mirror();
  for (float x = -0.3f; const Color color : {kUniform, kKhaki, kNavy}) {
    m.Add(Shirt, color).At(x, 1.48f, 0).Turn(0, -48, 0);
    x += 0.3f;
  }
}

void Mirror(Model& m) {
  m.Box({0.8f, 1.55f, 0.08f}, kWood).At(0, 0.98f, 0).Round(0.04f);
  sets::Pane(m, {0.66f, 1.4f}).At(0, 0.98f, -0.05f).Brighten(0.7f);
  m.Capsule({0.44f, 0.04f, 0}, {0.44f, 1.1f, 0}, 0.04f, kBrown).Mirror();
  m.Capsule({0.44f, 0.04f, -0.22f}, {0.44f, 0.04f, 0.22f}, 0.045f, kBrown).Mirror();
}

void Bone(Model& m) {
  m.Capsule({-0.13f, 0, 0}, {0.13f, 0, 0}, 0.035f, kSnow);
  m.Ball(0.05f, kSnow).At(0.14f, 0, 0.035f).Mirror().MirrorZ();
}

void Kennel(Model& m) {
  m.Extrude({{-0.5f, 0}, {0.5f, 0}, {0.5f, 0.72f}, {0, 1.14f}, {-0.5f, 0.72f}}, 1, kCream).Brighten(0.5f);
  m.Box({0.86f, 0.09f, 1.2f}, kCoral).At(0.31f, 0.93f, 0).Turn(0, 0, -40).Mirror();
  sets::Disc(m, 0.26f, kCocoa, 20).At(0, 0.4f, -0.52f);
  // As wide as the disc and ending at its centre, 0.4 up, the panel makes one arched doorway with
  // it.
  sets::Panel(m, {0.52f, 0.4f}, kCocoa).At(0, 0.2f, -0.52f);
  m.Add(sets::Crest).At(0, 0.83f, -0.53f).Scale(0.24f);
}

void DogToys(Model& m) {
  m.Cylinder(0.22f, 0.13f, kRed).Taper(0.18f).At(0, 0.08f, 0);
  m.Dome({0.16f, 0.06f, 0.16f}, kBrown).At(0, 0.14f, 0);
  m.Add(Bone).At(-1.8f, 0.07f, -0.25f).Turn(0, 25, 0);
  m.Ball(0.1f, kLime).At(0.22f, 0.12f, 0.75f);
}

// Each ring is 0.28 thick but the step is 0.26, so the tyres sink 0.02 into each other and leave
// no gap.
void Tyres(Model& m) { m.Torus(0.3f, 0.14f, kRubber).At(0, 0.14f, 0).Repeat(4, kUp * 0.26f); }

void ToolChest(Model& m) {
  m.Box({1, 1.05f, 0.55f}, kRed).At(0, 0.66f, 0);
  m.Box({1.08f, 0.07f, 0.62f}, kCharcoal).At(0, 1.2f, 0);
  sets::Panel(m, {0.86f, 0.18f}, kDeepRed).At(0, 0.32f, -0.28f).Repeat(4, kUp * 0.23f);
  sets::Block(m, {0.4f, 0.035f, 0.04f}, kSilver).At(0, 0.34f, -0.3f).Repeat(4, kUp * 0.23f);
  m.Cylinder(0.08f, 0.06f, kRubber).At(0.38f, 0.08f, 0.18f).Aim(kRight).Mirror().MirrorZ();
  m.Cylinder(0.11f, 0.26f, kGold).At(-0.22f, 1.36f, 0);
}

// The integer division counts full rows only, so kGunCount has to be a multiple of kRackColumns
// for the board to cover them all.
const Vec2 kRackSize = kGunCell * Vec2(kRackColumns, kGunCount / kRackColumns) + 0.14f;
constexpr float kRackFrame = 0.16f;

void RackBoard(Model& m) {
  const Vec2 size = kRackSize;
  // Halfway up four rows: with 12 guns they hang at 1.05, 1.67, 2.29 and 2.91, and the middle is
  // 1.98. Another number of rows needs another factor than 1.5.
  const float middle = kLowestGun + 1.5f * kGunCell.y;
  m.Box({size + kRackFrame, 0.14f}, kNavy).At(0, middle, 0.22f);
  m.Box({size.x + kRackFrame, 0.66f, 0.6f}, kDeepBlue).At(0, 0.33f, 0.1f).Brighten(0.4f);
  sets::Block(m, {0.4f, 0.05f, 0.04f}, kGold).At(-kGunCell.x, 0.42f, -0.22f).Repeat(3, kRight * kGunCell.x);
  for (int i = 0; i < kGunCount; ++i) {
    Model& cell = m.Group().At(GunPlace(i));
    sets::Panel(cell, kGunCell - 0.06f, Rgb(0xcfe2fb)).At(0, 0, 0.14f).Brighten(0.8f);
  }
}

// The cell's panel lies at z 0.14, the orange one at 0.13 and the pale one at 0.12, all behind the
// gun at 0. The orange is 0.09 larger than the pale, which leaves a border of 0.045 on each side.
void Spotlight(Model& m) {
  sets::Panel(m, kGunCell + 0.02f, kOrange).At(0, 0, 0.13f);
  sets::Panel(m, kGunCell - 0.07f, Rgb(0xffe9a0)).At(0, 0, 0.12f);
}

}  // namespace

void AddLockerBay(Node& parent) {
  AddRug(parent, 1.25f, kSky);
  AddModel(parent, "UniformRail", UniformRail, {.position = {-1.55f, 0, 1.3f}, .euler = {0, -14, 0}});
  AddModel(parent, "DressingMirror", Mirror, {.position = {1.55f, 0, 1.2f}, .euler = {0, 24, 0}});
}

void AddKennelBay(Node& parent) {
  AddRug(parent, 1.25f, kGrass);
  AddModel(parent, "Kennel", Kennel, {.position = {-1.15f, 0, 1.9f}, .euler = {0, -24, 0}});
  AddModel(parent, "DogToys", DogToys, {.position = {0.92f, 0, 0.1f}});
  sets::AddHydrant(parent, {.position = {1.15f, 0, 2}});
}

void AddGarageBay(Node& parent) {
  AddRug(parent, 2.05f, kSlate);
  AddModel(parent, "Tyres", Tyres, {.position = {-2.3f, 0, 2}});
  AddModel(parent, "ToolChest", ToolChest, {.position = {2.3f, 0, 2.2f}, .euler = {0, 20, 0}});
  for (const float x : {-2.0f, 2.0f})
    sets::AddTrafficCone(parent, {.position = {x, 0, -0.9f}, .scale = Vec3(0.75f)});
}

// Guns fill the rack from the top row down. With 12 guns, index 4 is in column 1 with 7 / 3 = 2
// rows below it, so it hangs at x = 0, y = 1.05 + 2 * 0.62 = 2.29. Subtracting 1 centres three
// columns and no other number.
Vec3 GunPlace(int index) {
  const int column = index % kRackColumns, rowsBelow = (kGunCount - 1 - index) / kRackColumns;
  return {(column - 1) * kGunCell.x, kLowestGun + rowsBelow * kGunCell.y, 0};
}

float RackWidth() { return kRackSize.x + kRackFrame; }

// Both lists get one entry per pass, so position i in each belongs to gun i. The outlines start
// hidden.
GunRack AddGunRack(Node& parent) {
  AddUniqueModel(parent, "Board", RackBoard);
  GunRack rack;
  for (int i = 0; i < kGunCount; ++i) {
    const float scale = FamilyOfGun(i) == GunFamily::Pistol ? 1.35f : 0.95f;
    MeshRenderer& gun =
        AddDisplayedGun(parent, i, {.position = GunPlace(i), .scale = Vec3(scale)}).Renderer();
    gun.castsShadow = false;
    rack.guns.emplace_back(gun);

    Node& outline = AddModel(parent, "GunSpotlight", Spotlight, {.position = GunPlace(i)}).SetActive(false);
    outline.Require<MeshRenderer>().Slot(0).shading = Shading::Unlit;
    rack.outlines.emplace_back(outline);
  }
  return rack;
}

}  // namespace kestrow
