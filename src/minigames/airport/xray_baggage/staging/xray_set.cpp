/*
 * Models the checkpoint in code and places it in the terminal. Each model function shapes one prop
 * about its own origin, `Furnish` stands the props on the set node, and `BuildCheckpoint` adds the
 * belt, merges the set and then makes the alert lamp. The belt and the lamp's animator are handed
 * back for other parts to drive.
 */
#include "minigames/airport/xray_baggage/staging/xray_set.h"

#include "art/sets/sets.h"
#include "engine/render/static_merge.h"

namespace kestrow::XrayBaggage {
namespace {

using namespace palette;

// Measured from the platform's floor. `kInScanner` repeats this 0.55 in its own height, so the two
// must change together or bags leave the belt's surface.
constexpr float kBeltHeight = 0.55f;
constexpr float kRoof = 1.58f;
constexpr Color kCarpet = Rgb(0xa9cdfa);

Vec3 OnFloor(float x, float z) { return {x, kFloorHeight, z}; }

// The rims stand 0.005 above the carpet, at 0.13 against 0.125, so that the two surfaces do not
// coincide and flicker. The long rims are 0.2 longer than the carpet, which fills the corners.
void Platform(Model& m) {
  const Vec2 size{11.5f, 4.7f};
  m.Box({size.x + 0.2f, kFloorHeight, 0.2f}, kGold).At(0, kFloorHeight / 2 + 0.005f, size.y / 2).MirrorZ();
  m.Box({0.2f, kFloorHeight, size.y}, kGold).At(size.x / 2, kFloorHeight / 2 + 0.005f, 0).Mirror();
  sets::Patch(m, size, kCarpet).At(0, kFloorHeight, 0);
  const Outline chevron{{-0.2f, -0.3f}, {0, -0.3f}, {0.22f, 0}, {0, 0.3f}, {-0.2f, 0.3f}, {0.02f, 0}};
  m.Extrude(chevron, 0.01f, Lighter(kCarpet, 0.6f))
      .Turn(90, 0, 0)
      .At(-3.2f, kFloorHeight, -1.1f)
      .Repeat(9, kRight * 0.95f);
}

/// Three blades round a dot, facing -z.
void Trefoil(Model& m) {
  // Each disc is 0.01 thicker than the one before, so its face stands in front instead of sharing
  // a plane.
  m.Cylinder(0.25f, 0.02f, kInk).Round(0).Aim(kForward);
  m.Cylinder(0.225f, 0.03f, kYellow).Round(0).Aim(kForward);
  m.Cylinder(0.035f, 0.04f, kInk).Round(0).Aim(kForward);
  m.Extrude({{-0.03f, -0.055f}, {-0.095f, -0.16f}, {0, -0.185f}, {0.095f, -0.16f}, {0.03f, -0.055f}}, 0.04f,
            kInk)
      .Around(3, kForward);
}

/// A tunnel along x.
void Scanner(Model& m) {
  constexpr int kFlaps = 6;
  constexpr float kMouth = 0.8f;
  Model& side = m.Box({1.4f, 1.4f, 0.22f}, kSnow).Round(0.09f).At(0, 0.72f, -0.61f).Brighten(0.35f).MirrorZ();
  side.Box({1.43f, 0.42f, 0.25f}, kNavy).Round(0.07f).At(0, -0.51f, 0);
  side.Box({1.42f, 0.06f, 0.24f}, kGold).At(0, -0.26f, 0);
  m.Add(Trefoil).At(-0.28f, 0.94f, -0.72f);
  Model& console = m.Box({0.44f, 0.42f, 0.05f}, kNavy).Round(0.02f).At(0.33f, 0.94f, -0.72f);
  sets::Panel(console, {0.34f, 0.18f}, kCyan).At(0, 0.07f, -0.03f).Slot(sets::kShining);
  for (const auto& [x, color] : {std::pair{-0.12f, kRed}, {0, kGold}, {0.12f, kGreen}})
    console.Ball(0.04f, color).At(x, -0.11f, -0.02f);

  m.Box({1.52f, 0.14f, 1.54f}, kBlue).Round(0.06f).At(0, kBeltHeight + kMouth + 0.03f, 0);
  m.Box({1.36f, 0.3f, 1.38f}, kSnow).Round(0.12f).At(0, kRoof - 0.15f, 0).Brighten(0.3f);
  m.Cylinder(0.22f, 0.08f, kCharcoal).At(0, kRoof + 0.02f, -0.2f);
  // Six strips run from z -0.42 to 0.42 in steps of 0.168; each is 0.155 wide, which leaves a gap
  // of 0.013 between neighbours. `Mirror` hangs the same curtain at the other mouth.
  m.Box({0.03f, kMouth - 0.03f, 0.155f}, kCharcoal)
      .At(0.62f, kBeltHeight + kMouth / 2, -0.42f)
      .Repeat(kFlaps, kForward * 0.168f)
      .Mirror();
}

void Lamp(Model& m) { m.Capsule(0.17f, 0.56f, kSnow).Brighten(0.6f); }

void Trays(Model& m) {
  m.Box({0.7f, 0.5f, 0.6f}, kPaper).Round(0.06f).At(0, 0.25f, 0);
  m.Box({0.6f, 0.07f, 0.46f}, kCoral).At(0, 0.54f, 0).Repeat(3, kUp * 0.085f);
}

/// A walk-through gate, open along x.
void Gate(Model& m) {
  m.Box({0.45f, 2.2f, 0.16f}, kPaper).Round(0.06f).At(0, 1.1f, 0.7f).Brighten(0.3f).MirrorZ();
  m.Box({0.55f, 0.3f, 1.7f}, kBlue).Round(0.1f).At(0, 2.25f, 0);
  m.Ball(0.06f, kGreen).At(-0.27f, 2.25f, -0.2f).Repeat(3, kForward * 0.2f).Slot(sets::kShining);
}

/// The lamp's colour is keyed as one number, from -1 for red to 1 for green, so that its states can fade.
Animator& BuildAlert(Node& root) {
  Node& lamp = AddModel(root, "XrayLamp", Lamp,
                        {.position = OnFloor(kInScanner.x, kInScanner.z - 0.2f) + kUp * kRoof});
  const auto swell = [](float size, float seconds) {
    return Track::Scale("", {{0, Vec3(1)}, {seconds / 2, Vec3(size)}, {seconds, Vec3(1)}});
  };
  // One key holds the verdict steady through the clip. Only the size moves, and it ends where it
  // began, so the loop has no jump. The bad pulse is larger and quicker.
  const Clip good{.loop = true, .tracks = {Track::Value("verdict", {{0, 1}}), swell(1.1f, 1)}};
  const Clip bad{.loop = true, .tracks = {Track::Value("verdict", {{0, -1}}), swell(1.25f, 0.4f)}};
  auto& alert = lamp.Add<Animator>(
      AnimationGraph({{.name = "Default"}, {.name = "Good", .clip = good}, {.name = "Bad", .clip = bad}}));
  auto& glass = lamp.Require<MeshRenderer>();
  // The sign picks the colour and the magnitude its strength: 0.5 is half way from gold to green
  // with a glow of 0.2, while 0 is plain gold with no glow. The callback keeps a reference to the
  // renderer, which must therefore last as long as the animator may call it.
  const auto light = [&glass](float verdict) {
    const Color color = verdict < 0 ? Rgb(0xff1f2e) : kGreen;
    glass.color = Lerp(kGold, color, std::abs(verdict));
    glass.glow = color.WithAlpha(0.4f * std::abs(verdict));
  };
  // Shows gold before any clip has set a verdict.
  light(0);
  alert.Bind("verdict", light);
  return alert;
}

void Furnish(Node& set) {
  sets::AddPiece(set, {.name = "XrayPlatform", .castsShadow = false}, {.position = {8.4f, 0, -11.6f}},
                 Platform);
  sets::AddPiece(set, {.name = "XrayScanner", .detail = 1}, {.position = OnFloor(kInScanner.x, kInScanner.z)},
                 Scanner);
  sets::AddPiece(set, {"XrayTrays"}, {.position = OnFloor(6.3f, -9.6f)}, Trays);
  sets::AddPiece(set, {"XrayGate"}, {.position = OnFloor(12.4f, -11.4f)}, Gate);
  sets::AddQueueBarrier(set, {OnFloor(4.6f, -12.2f), OnFloor(3.7f, -11.1f), OnFloor(3.1f, -9.7f)});
  sets::AddQueueBarrier(set, {OnFloor(9.6f, -9.5f), OnFloor(12.4f, -9.5f)});
}

}  // namespace

Checkpoint BuildCheckpoint(Node& root) {
  Node& set = root.AddChild("Checkpoint");
  Furnish(set);
  auto& belt = sets::AddConveyorBelt(set, {OnFloor(kInScanner.x, kInScanner.z), {0, 90, 0}},
                                     {.length = 3.8f, .width = 0.9f, .height = kBeltHeight, .speed = 0});
  // Merged before the lamp is made, and the lamp hangs from `root`, so it stays a separate node
  // that can swell and change colour.
  MergeStatic(set);
  return {belt, BuildAlert(root)};
}

}  // namespace kestrow::XrayBaggage
