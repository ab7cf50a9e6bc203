/*
 * Builds the meshes and pool templates that dress the cabin and its surroundings: tiles, chairs,
 * trolley, aisle carpet, floor shades, sea, clouds and word signs. The private functions only
 * shape a Model, and the Build functions hang those models on a Node together with the tags,
 * colliders, tweens or emitters they need. Much of it is flat art for a view from above, layered
 * by height steps of about 0.01 so that overlapping sheets keep a fixed order. Lozenge and OnDisc
 * supply most of the flat outlines, and AddShade stands in for shadows under the chairs.
 */
#include "minigames/airport/seat_jam/staging/jam_props.h"

#include "art/clips/acting.h"
#include "art/sets/piece.h"
#include "art/ui/kit.h"
#include "engine/render/particle_emitter.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/seat_jam/jam_sub_level.h"
#include "minigames/airport/seat_jam/staging/jam_lean.h"

namespace kestrow::AirportJam {
namespace {

using namespace palette;
using sets::Patch;

constexpr Color kCarpet = Rgb(0xcfdaf4), kUpholstery = Rgb(0x3f7be8);
/// The length after which the sea repeats.
constexpr float kSeaPeriod = 44;

// Maps a sheet onto a unit disc: u goes round, starting at +z and reaching +x at 0.25, and v is
// the distance from the middle.
Vec3 OnDisc(float u, float v) { return Vec3(std::sin(2 * kPi * u), 0, std::cos(2 * kPi * u)) * v; }

/// A slab with a lit top edge and a dark lower one.
void Tile(Model& m) {
  Patch(m, {2, 2}, Rgb(0x9dacdc));
  // The slab's edges come from the offsets between the layers. At +z this one ends at 0.07 + 0.9 =
  // 0.97 and the carpet at 0.04 + 0.87 = 0.91, which leaves a light strip of 0.06. At -z both end
  // at -0.83, so there the dark patch shows out to -1.
  m.Add(Lozenge, Vec2(1.9f, 1.8f), 0.24f, Lighter(kCarpet, 0.4f)).At(0, 0.01f, 0.07f);
  m.Add(Lozenge, Vec2(1.86f, 1.74f), 0.22f, kCarpet).At(0.02f, 0.02f, 0.04f);
}

/// Faces -z. It is darker towards the floor, which no shadow would make it.
void Chair(Model& m) {
  // Shades by height within one part. For a height of 0.24 the blend is 0 at p.y = -0.12 and 1 at
  // 0.12.
  const auto plump = [](Color color, float height) {
    return [=](Vec3 p) { return Lerp(Darker(color, 0.35f), Lighter(color, 0.2f), 0.5f + p.y / height); };
  };
  m.Sides(6);
  // The centre lies half the box's height below kSeatHeight, so that the top of the cushion is at
  // kSeatHeight.
  m.Box({0.92f, 0.24f, 0.66f}, kUpholstery)
      .At(0, kSeatHeight - 0.12f, 0)
      .Round(0.11f)
      .Paint(plump(kSky, 0.24f));
  m.Box({1.04f, 1.04f, 0.3f}, kUpholstery).At(0, 0.7f, 0.41f).Round(0.15f).Paint(plump(kUpholstery, 0.8f));
  m.Ellipsoid({0.34f, 0.16f, 0.08f}, kSnow).Sides(8).At(0, 0.98f, 0.25f);
  m.Box({0.18f, 0.38f, 0.7f}, kNavy)
      .At(0.55f, 0.3f, 0.06f)
      .Round(0.08f)
      .Paint(plump(kDeepBlue, 0.38f))
      .Mirror();
  sets::Block(m, {0.7f, 0.14f, 0.4f}, kNavy).At(0, 0.07f, 0.02f);
}

void Island(Model& m, int seed) {
  const auto pointAt = [seed](float u, float v) {
    const float angle = 2 * kPi * u;
    // Whole multiples of the angle close the outline at u = 1 for any seed. The two waves add up
    // to 0.33 at most, so the reach stays between 0.67 and 1.33 and the outline never folds over
    // the middle.
    const float reach = 1 + 0.2f * std::sin(2 * angle + seed) + 0.13f * std::sin(3 * angle + 2 * seed);
    return Vec3(std::sin(angle), 0, std::cos(angle)) * (reach * v);
  };
  const std::pair<float, Color> terraces[] = {
      {1.4f, Rgb(0x56c4f0)}, {1, kSand}, {0.8f, kGrass}, {0.4f, kLeaf}};
  // All terraces share one outline and differ in scale. `height` grows before it is used, so they
  // lie at 0.1, 0.2, 0.3 and 0.4, the smallest on top.
  for (float height = 0; const auto& [size, color] : terraces)
    m.Sheet(22, 1, pointAt, color).Scale(size).At(0, height += 0.1f, 0);
}

void Sea(Model& m) {
  // The fixed seed gives the same sea each time it is built.
  RandomSource random(5);
  // Two equal stretches cover z from -66 to 22. After a slide of one period they cover -22 to 66,
  // so the part from -22 to 22 is filled throughout, and the jump back goes unseen because one
  // copy lands where the other was.
  Model& stretch = m.Group().At(0, 0, -1.5f * kSeaPeriod).Repeat(2, kForward * kSeaPeriod);
  for (int i = 0; i < 6; ++i) {
    const float x = (i % 2 ? -1 : 1) * random.Range(5.5f, 8.0f);
    stretch.Add(Island, i + 1).Scale(random.Range(0.7f, 1.4f)).At(x, 0, kSeaPeriod * (i + 0.5f) / 6);
  }
  for (int i = 0; i < 70; ++i) {
    Patch(stretch, {random.Range(0.3f, 0.8f), 0.07f}, kSky)
        .At(random.Range(-12.0f, 12.0f), 0, kSeaPeriod * i / 70);
  }
}

void Puffs(Model& m) {
  const auto puff = [&m](Vec3 at, float radius) {
    const auto shaded = [](Vec3 p) { return Lerp(Rgb(0xc3d8f7), kSnow, 1.1f + p.z - 0.4f * p.x); };
    m.Sheet(20, 1, OnDisc, kSnow).Paint(shaded).Scale(radius).At(at);
  };
  // The middle puffs lie at 0 and 0.02. The two at the sides share 0.01, which works because they
  // don't touch each other.
  puff({0.04f, 0, 0.08f}, 0.28f);
  puff({-0.3f, 0.01f, -0.04f}, 0.2f);
  puff({0.34f, 0.01f, -0.05f}, 0.17f);
  puff({0.02f, 0.02f, -0.1f}, 0.2f);
}

}  // namespace

// Joins four corner arcs into one closed rim, then fans a sheet from the middle out to it.
void Lozenge(Model& m, Vec2 size, float radius, Color color) {
  Outline rim;
  for (float angle = 90; const Vec2 side : {Vec2(1, 1), {1, -1}, {-1, -1}, {-1, 1}}) {
    // The factor 0.99 keeps the arcs' centres apart when the radius is half the size, as in
    // AddRunner's dots. With a size of 0.34 and a radius of 0.17 they sit 0.0017 from each axis,
    // so the ends of neighbouring arcs don't coincide.
    const Outline corner = surfaces::Arc(side * (size / 2.0f - radius * 0.99f), radius, angle, angle - 90, 3);
    rim.insert(rim.end(), corner.begin(), corner.end());
    angle -= 90;
  }
  const int edges = std::ssize(rim);
  const auto pointAt = [rim, edges](float u, float v) {
    const int edge = FloorToInt(u * edges);
    // At u = 1 `edge` equals `edges`, and the modulo wraps it round to the first point, which
    // closes the rim.
    const Vec2 point = Lerp(rim[edge % edges], rim[(edge + 1) % edges], u * edges - edge) * v;
    return Vec3(point.x, 0, point.y);
  };
  m.Sheet(edges, 1, pointAt, color);
}

void Trolley(Model& m) {
  m.Sides(8);
  m.Box({0.9f, 0.7f, 0.45f}, kSilver).At(0, 0.45f, 0);
  sets::Panel(m, {0.72f, 0.14f}, kDeepSlate).At(0, 0.3f, -0.24f).Repeat(2, kUp * 0.26f);
  m.Ball(0.08f, kRubber).At(0.32f, 0.08f, -0.16f).Mirror();
  // The top of the box is at 0.45 + 0.35 = 0.8. Each bottle or cup is raised by half its own
  // height from there, so changing the box means moving them too.
  m.Cylinder(0.08f, 0.3f, kOrange).At(-0.26f, 0.95f, 0).Round(0);
  m.Cylinder(0.08f, 0.24f, kLime).At(-0.05f, 0.92f, 0).Round(0);
  m.Cylinder(0.07f, 0.13f, kSnow).At(0.16f, 0.87f, -0.06f).Round(0).Repeat(2, {0.17f, 0, 0.08f});
}

Node& AddShade(Node& parent, Vec3 at) {
  const auto spot = [](Model& m) {
    // With two rows the vertices lie at 0, 0.5 and 1 from the middle. The first two get an alpha
    // of 0.42 and the rim gets 0, so the spot fades out over its outer half.
    const auto fading = [](Vec3 p) { return kNavy.WithAlpha(Length(p) < 0.75f ? 0.42f : 0); };
    m.Sheet(12, 2, OnDisc, kNavy).Paint(fading).Scale(0.85f, 1, 0.55f);
  };
  Node& shade = AddModel(parent, "SeatJamShade", spot, {at + Vec3(0.14f, 0.1f, 0)});
  // The fade is stored as alpha, which has no effect unless the material blends.
  shade.Require<MeshRenderer>().Slot(0).blend = Blend::Alpha;
  return shade;
}

void AddRunner(Node& parent, Vec3 at, float length) {
  const auto runner = [length](Model& m) {
    Patch(m, {1.5f, length}, kCream);
    Patch(m, {1.3f, length}, Rgb(0xe98a80)).At(0, 0.01f, 0);
    const int cells = RoundToInt(length / 2);
    // One dot every 2 units, each in the middle of its stretch. A length of 12 gives 6 dots, from
    // z = -5 to 5.
    m.Add(Lozenge, Vec2(0.34f), 0.17f, kCream).At(0, 0.02f, 1 - length / 2).Repeat(cells, kForward * 2.0f);
  };
  AddUniqueModel(parent, "Runner", runner, {at + kUp * 0.03f});
}

// The mission turns tiles and chairs as it lays them out, which their models undo.
void BuildGround(Node& tile) {
  AddModel(tile, "SeatJamTile", Tile).SetLocalRotation(Inverse(FromEuler(kGroundEuler)));
}

void BuildChair(Node& chair) {
  // The lean and the shade go below this child, so that they are laid out in axes free of the
  // chair's turn. The tag and the trigger share it as well, so whatever finds the collider also
  // finds kChairTag.
  Node& upright = chair.AddChild("Upright").SetLocalRotation(Inverse(FromEuler(kChairEuler)));
  AddModel(upright, "SeatJamChair", Chair, Leaning(0, kFootZ));
  AddShade(upright, {0.02f, 0, kFootZ + 0.2f}).SetLocalScale({1.4f, 1, 1.5f});
  upright.tag = kChairTag;
  upright.Add<BoxCollider>(Vec3(0.1f)).isTrigger = true;
}

void BuildSkyModel(Node& sky) {
  const auto slide = [](Node& sea) {
    // Resetting the position first makes every run exactly one period long, even if an earlier one
    // stopped halfway. The ease must be linear, or the sea would slow down at each seam.
    return tween::MoveLocal(sea.SetLocalPosition({}), kForward * kSeaPeriod, 40)
        .SetEase(Ease::Linear)
        .SetLoops(kForever);
  };
  AddModel(sky, "SeatJamSea", Sea).Add<kit::PlayWhenShown>(slide);
}

void BuildClouds(Node& clouds) {
  // About 14 clouds are alive at once, 1.3 a second for 11 seconds, and prewarming starts with
  // them already spread out. Enabling the node doesn't start the emitter, so it has to be played
  // explicitly.
  clouds.Add<ParticleEmitter>(ParticleOptions{.rate = 1.3f,
                                              .loop = true,
                                              .prewarm = true,
                                              .playOnEnable = false,
                                              .lifetime = 11,
                                              .speed = {4, 6},
                                              .direction = kForward,
                                              .spread = 0,
                                              .area = {22, 6, 0},
                                              .size = {2.2f, 3.6f},
                                              .fade = 0.05f,
                                              .mesh = CachedMesh("seat jam/cloud", Puffs)});
}

Label& BuildWord(Node& word) {
  // 104 canvas units at a scale of 0.01 make a sign 1.04 wide in the world. The text starts empty,
  // and the caller fills it in through the returned label.
  Node& sign = AddWorldCanvas(word, "Sign", {104, 104}, {.scale = Vec3(0.01f)});
  AddShape(sign, "Disc", Stretched(),
           {.fill = kNavy, .radius = kFullyRound, .outline = 7, .outlineColor = kSnow});
  return kit::AddText(sign, "Word", Stretched({0, 0, 0, 2}), "", kit::Plain(70, kSnow));
}

}  // namespace kestrow::AirportJam
