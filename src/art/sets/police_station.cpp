/*
 * Builds a police station and a pennant. The station is drawn as one model, front towards -z, and
 * its name is text on a canvas that floats just before the sign box. The flag is a chain of nodes
 * instead, because its cloth moves: each strip is a child of the strip before it, so a turn at one
 * hinge carries all the cloth beyond it. A component on each strip sets that hinge's angle every
 * frame.
 */
#include "art/sets/police_station.h"

#include <fmt/core.h>

#include "art/ui/text.h"
#include "engine/frame/time.h"
#include "engine/render/static_merge.h"
#include "engine/ui/canvas.h"

namespace kestrow::sets {
namespace {

using namespace palette;

constexpr int kTextPolice = 10490;
constexpr Color kStone = Rgb(0xfdf3e3);
constexpr Color kTrim = Rgb(0x5b9cf0);
constexpr Vec3 kNameBoard{0, 3.2f, -1.02f};

constexpr int kFlagStrips = 5;
constexpr Vec2 kFlagStrip{0.32f, 0.95f};

void StationWindow(Model& m) {
  m.Box({1.1f, 1.3f, 0.14f}, kSnow).Brighten(0.6f);
  Pane(m, {0.9f, 1.1f}).At(0, 0, -0.08f).Brighten(0.6f);
  Block(m, {0.05f, 1.1f, 0.04f}, kSnow).At(0, 0, -0.1f).Brighten(0.6f);
  m.Box({1.3f, 0.12f, 0.3f}, kTrim).At(0, -0.68f, -0.05f);
}

void Wings(Model& m) {
  m.Box({9, 4.8f, 5}, kStone).At(0, 2.4f, 2.5f).Brighten(0.5f);
  m.Box({9.1f, 0.6f, 5.1f}, Rgb(0xb4c6ea)).At(0, 0.28f, 2.5f).Round(0.05f);
  Block(m, {9.08f, 0.34f, 5.08f}, kSnow).At(0, 2.62f, 2.5f).Brighten(0.5f);
  // Two rows of squares make a chequered band. The second row is one square (0.17) higher and
  // further right, so it fills the gaps that the 0.34 pitch leaves in the first.
  for (int row = 0; row < 2; ++row) {
    Panel(m, {0.17f, 0.17f}, kTrim)
        .At(-4.45f + row * 0.17f, 2.535f + row * 0.17f, -0.05f)
        .Repeat(26, kRight * 0.34f);
  }
  m.Box({9.5f, 0.42f, 5.5f}, kTrim).At(0, 4.9f, 2.5f);
  // Two across, two up, then mirrored gives eight windows. The inner ones reach in to x = 1.715,
  // just clear of the entrance block, which ends at 1.65.
  m.Add(StationWindow)
      .At(2.3f, 1.6f, 0)
      .Scale(0.9f)
      .Repeat(2, kRight * 1.35f)
      .Repeat(2, kUp * 2.15f)
      .Mirror();
}

void Doors(Model& m) {
  m.Box({1.9f, 2.15f, 0.16f}, kDenim).At(0, 1.07f, 0);
  Pane(m, {0.72f, 1.75f}).At(-0.42f, 1.08f, -0.09f).Brighten(0.6f).Repeat(2, kRight * 0.84f);
  m.Capsule(0.03f, 0.45f, kGold).At(0.14f, 1, -0.15f).Mirror();
}

void Entrance(Model& m) {
  m.Box({3.3f, 5.9f, 2}, kSnow).At(0, 2.95f, 0.65f).Brighten(0.5f);
  m.Box({3.7f, 0.36f, 2.4f}, kTrim).At(0, 5.95f, 0.65f);
  m.Box({0.6f, 0.36f, 0.4f}, kRed).At(-0.33f, 6.28f, -0.1f).Round(0.14f).Brighten(0.8f);
  m.Box({0.6f, 0.36f, 0.4f}, kBlue).At(0.33f, 6.28f, -0.1f).Round(0.14f).Brighten(0.8f);
  m.Add(Crest).At(0, 4.72f, -0.42f).Scale(1.5f);
  // Raised by 0.3, the height of the upper step, so that the doors stand on it.
  m.Add(Doors).At(0, 0.3f, -0.35f);
  m.Box({3.5f, 0.86f, 0.7f}, kDeepBlue).At(kNameBoard + kForward * 0.36f);
  m.Box({3.7f, 0.14f, 0.9f}, kGold).At(0, 2.74f, -0.7f).Round(0.06f);
  Model& lamp = m.Ball(0.17f, kSky).At(1.3f, 2, -0.52f).Brighten(1).Mirror();
  lamp.Cone(0.13f, 0.2f, kDenim).At(0, -0.22f, 0.03f).Turn(180, 0, 0);
  m.Box({3.1f, 0.3f, 0.8f}, kMist).At(0, 0.15f, -0.7f);
  m.Box({3.6f, 0.15f, 1.2f}, kMist).At(0, 0.075f, -0.9f);
}

void Station(Model& m) {
  Wings(m);
  Entrance(m);
  m.Rod({3.3f, 5, 1.5f}, {3.3f, 6.6f, 1.5f}, 0.035f, kSteel).Ball(0.09f, kRed).At(0, 0.8f, 0);
  m.Box({1.1f, 0.6f, 0.9f}, kMist).At(-3.1f, 5.35f, 1.4f);
}

void FlagPole(Model& m, float height) {
  m.Cylinder(0.24f, 0.14f, kSilver).At(0, 0.07f, 0);
  m.Rod({}, kUp * height, 0.038f, kPaper);
  m.Ball(0.09f, kGold).At(0, height + 0.05f, 0);
}

void FlagStrip(Model& m, int index, Color color) {
  // Half the cloth's height at a strip's edge, from 0.475 at the pole to about 0.014 at the tip.
  // Strip i ends at edge i + 1, where the next one starts, so their outlines meet. Each is also
  // 0.01 too long, to cover the hinge.
  const auto halfHeight = [](int edge) { return kFlagStrip.y / 2 * (1 - 0.97f * edge / kFlagStrips); };
  const float near = halfHeight(index), far = halfHeight(index + 1), end = kFlagStrip.x + 0.01f;
  m.Extrude({{0, -near}, {end, -far}, {end, far}, {0, near}}, 0.02f, index == kFlagStrips - 1 ? kGold : color)
      .Brighten(0.8f);
  if (index == 0) m.Add(Crest).At(0.3f, 0, -0.03f).Scale(0.48f).MirrorZ();
}

/// Swings one strip of a flag a little after the strip that it hangs from, which makes a wave.
class Flutter final : public Component {
 public:
  explicit Flutter(int strip) : strip_(strip) {}

 private:
  void OnUpdate() override {
    // Angles are relative to the strip before and so add up along the cloth. The swing grows from
    // 3 degrees at the pole to 23 at the fifth strip, and each strip lags the last by 1.2 radians.
    GetNode().SetLocalEuler({0, (3 + strip_ * 5) * std::sin(Time::Now() * 4 - strip_ * 1.2), 0});
  }

  int strip_;
};

}  // namespace

Node& AddPoliceStation(Node& parent, const Pose& pose) {
  Node& station = AddPiece(parent, {"PoliceStation"}, pose, Station);
  Node& board =
      AddWorldCanvas(station, "NameBoard", {310, 76}, {.position = kNameBoard, .scale = Vec3(0.01f)});
  kit::AddText(board, "Name", Stretched(), kTextPolice, kit::Outlined(62));
  return station;
}

Node& AddFlag(Node& parent, const Pose& pose, const FlagOptions& o) {
  Node& pole =
      AddPiece(parent, {"Flag", fmt::format("{}", o.height)}, pose, [&](Model& m) { FlagPole(m, o.height); });
  // Starts one strip's width back, since the loop moves every strip forward by that much. The
  // first strip thus lands at x = 0.03, beside the pole.
  Node* hinge = &pole.AddChild("Cloth", {.position = {0.03f - kFlagStrip.x, o.height - 0.55f, 0}});
  hinge->Add<Unmerged>();
  for (int i = 0; i < kFlagStrips; ++i) {
    hinge = &AddPiece(*hinge, {"FlagStrip", fmt::format("{} {}", i, Hex(o.color)), false},
                      {.position = kRight * kFlagStrip.x}, [&](Model& m) { FlagStrip(m, i, o.color); });
    hinge->Add<Flutter>(i);
  }
  return pole;
}

}  // namespace kestrow::sets
