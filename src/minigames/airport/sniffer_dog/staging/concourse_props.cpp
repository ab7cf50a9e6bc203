/*
 * Models the pieces that only this hall uses, out of boxes, lathed profiles, discs and flat
 * patches. Sizes that the placing code needs for footprints come from the header's constants, so a
 * shape and its Obstacle change together. Where flat surfaces overlap, they are set a few
 * thousandths apart in height so that they do not flicker against each other.
 */
#include "minigames/airport/sniffer_dog/staging/concourse_props.h"

#include "art/props/hand_props.h"
#include "art/sets/signs.h"

namespace kestrow::SnifferDog {
namespace {

using namespace palette;
using sets::Block;
using sets::Patch;

// Two half circles of eleven points each are joined into one outline. The second is the first
// negated, so the points keep going round the same way and the straight sides arise where the
// halves meet. The outline is extruded upright, then laid flat and raised by half its height to
// stand on the floor.
Model& Oval(Model& m, float radius, float height, Color color) {
  constexpr int kSteps = 10;
  Outline outline;
  for (const float end : {1.0f, -1.0f}) {
    for (int i = 0; i <= kSteps; ++i) {
      const float angle = kPi * i / kSteps;
      outline.push_back(end *
                        Vec2(radius * std::cos(angle), radius * std::sin(angle) + kCarouselStraight / 2));
    }
  }
  return m.Extrude(outline, height, color).Turn(90, 0, 0).At(0, height / 2, 0);
}

void Cup(Model& m) {
  m.Cylinder(0.06f, 0.14f, kSnow).Taper(0.08f).Round(0).At(0, 0.07f, 0);
  // The cup is solid, so the coffee is a thin disc whose top, at 0.147, shows just above the rim
  // at 0.14.
  m.Cylinder(0.07f, 0.01f, kCocoa).Round(0).At(0, 0.142f, 0);
}

Model& FloorDisc(Model& m, float radius, Color color, float height) {
  return sets::Disc(m, radius, color, 32).Turn(90, 0, 0).At(0, height, 0);
}

}  // namespace

void Fountain(Model& m) {
  constexpr float r = kFountainRadius;
  m.Lathe({{r, 0}, {r, 0.36f}, {r - 0.08f, 0.44f}, {r - 0.2f, 0.44f}, {r - 0.26f, 0.3f}}, kSnow).Sides(24);
  // The water is slightly wider than the basin's inside at this height, so its edge is hidden in
  // the wall.
  FloorDisc(m, r - 0.2f, kWater, 0.32f);
  m.Torus(0.85f, 0.025f, kGlass).Sides(16).At(0, 0.32f, 0);
  m.Lathe({{0.3f, 0.3f}, {0.16f, 0.55f}, {0.2f, 0.75f}, {0.6f, 0.95f}, {0.52f, 0.97f}}, kSnow).Sides(16);
  FloorDisc(m, 0.54f, kWater, 0.96f);
  m.Cylinder(0.05f, 0.4f, kGold).At(0, 1.15f, 0);
  m.Add(sets::PictogramModel, sets::Pictogram::Plane, kGold)
      .At(0, 1.6f, 0)
      .Turn(25, 0, 0)
      .Scale(0.95f, 0.95f, 3);
}

void Carousel(Model& m) {
  // Each oval is narrower and taller than the one before, so just a ring of each stays visible.
  // The asphalt ring between 0.72 and 1.68 is the belt that the luggage rides on.
  Oval(m, kCarouselRadius, kCarouselHeight - 0.02f, kSilver).Round(0.05f);
  Oval(m, kCarouselRadius - 0.12f, kCarouselHeight, kAsphalt);
  Oval(m, 0.72f, 0.75f, kPaper).Round(0.1f);
  Oval(m, 0.55f, 0.78f, kGrass);
  m.Dome({0.42f, 0.4f, 0.42f}, kLeaf).At(0, 0.78f, -1.8f).Repeat(4, kForward * 1.2f);
}

void CoffeeKiosk(Model& m) {
  constexpr int kStripes = 9;
  // Nine stripes of 0.4 fill the width of 3.6, and the odd number gives the awning coral at both
  // ends.
  const float width = kKioskSize.x, stripe = width / kStripes;
  m.Box({width, 0.8f, 0.7f}, kWood).At(0, 0.4f, -0.4f).Brighten(0.3f);
  m.Box({width + 0.1f, 0.08f, 0.85f}, kCream).At(0, 0.82f, -0.4f);
  m.Add(sets::PictogramModel, sets::Pictogram::Cup, kCream).At(0, 0.42f, -0.77f).Scale(0.55f);
  m.Box({width, 2.2f, 0.16f}, kCream).At(0, 1.1f, 0.67f).Brighten(0.4f);
  for (int i = 0; i < kStripes; ++i) {
    m.Box({stripe, 0.1f, 0.85f}, i % 2 ? kSnow : kCoral)
        .At((i + 0.5f) * stripe - width / 2, 2.2f, 0.35f)
        .Turn(-18, 0, 0);
  }
  // The panel is a child of the machine's box, so its offset is measured from the middle of the
  // machine.
  Block(m.Box({0.7f, 0.5f, 0.45f}, kRed).At(1.2f, 1.1f, -0.3f), {0.5f, 0.2f, 0.06f}, kSilver)
      .At(0, 0, -0.22f);
  m.Add(Cup).At(0.2f, 0.86f, -0.55f).Repeat(2, kRight * 0.28f);
  m.Add(Doughnut).At(-1.4f, 0.86f, -0.5f).Scale(1.3f).Detail(0.6f).Repeat(3, kRight * 0.4f);
}

void CafeTable(Model& m) {
  m.Lathe({{0.28f, 0}, {0.05f, 0.06f}, {0.05f, 0.55f}}, kSilver);
  m.Cylinder(0.5f, 0.07f, kSnow).At(0, 0.58f, 0);
  m.Add(Cup).At(0.22f, 0.61f, 0.05f).Around(2);
  // The stools reach 0.78 + 0.22 = 1 from the middle, which the footprint in the concourse counts
  // on.
  m.Cylinder(0.22f, 0.3f, kCoral).Round(0.07f).At(0.78f, 0.15f, 0).Mirror();
}

void GiftShelf(Model& m, Color color) {
  constexpr Color kWrappings[] = {kGold, kPink, kCyan, kLime, kRed};
  m.Box({kShelfSize.x, 1.35f, 0.14f}, color).At(0, 0.68f, 0.28f).Brighten(0.3f);
  for (int row = 0; row < 3; ++row) {
    // The rows climb like stairs: the tops are at 0.25, 0.6 and 0.95, and the depths shrink from
    // 0.7 to 0.52 and 0.34, so each front edge lies 0.18 further back. The blocks end at z = 0.25,
    // inside the back board, which starts at 0.21.
    const float depth = kShelfSize.y - 0.18f * row, top = 0.25f + 0.35f * row;
    const Vec3 edge(0, top, kShelfSize.y / 2 - depth);
    Block(m, {kShelfSize.x - 0.1f, top, depth - 0.1f}, kSnow)
        .At(0, top / 2, edge.z + depth / 2 - 0.05f)
        .Brighten(0.4f);
    for (int i = 0; i < 5; ++i) {
      // Shifting the colours by two in each row keeps the same wrapping from standing above
      // itself.
      Model& gift = Block(m, {0.3f, 0.24f, 0.14f}, kWrappings[(i + 2 * row) % 5]).Brighten(0.3f);
      // The ribbon is 0.01 taller and deeper than the gift, so it shows on the surface.
      Block(gift.At(edge + Vec3(i * 0.44f - 0.88f, 0.12f, 0.09f)), {0.06f, 0.25f, 0.15f}, kSnow);
    }
  }
}

void Hedge(Model& m, float length) {
  constexpr float kPitch = 1.5f;
  // A hedge of 41 gets 27 bushes, centred from -19.5 to 19.5, inside a trough that ends at 20.5. A
  // length under 1.5 gets no bushes.
  const int count = FloorToInt(length / kPitch);
  Block(m, {0.7f, 0.36f, length}, kSnow).At(0, 0.18f, 0).Brighten(0.4f);
  Model& bushes = m.Group().At(0, 0.45f, -kPitch * (count - 1) / 2).Repeat(count, kForward * kPitch);
  bushes.Box({0.56f, 0.44f, kPitch - 0.12f}, kLeaf).Round(0.16f).Sides(4).Brighten(0.3f);
  Patch(bushes, Vec2(0.12f), kPink).Turn(0, 45, 0).At(-0.08f, 0.225f, -0.35f).Repeat(3, {0.08f, 0, 0.35f});
}

void Carpet(Model& m, Vec2 size, Color color) {
  constexpr float kBorder = 0.22f;
  Patch(m, size - 2 * kBorder, color).At(0, 0.012f, 0);
  Patch(m, {size.x, kBorder}, Lighter(color, 0.55f)).At(0, 0.012f, (size.y - kBorder) / 2).MirrorZ();
  // The side strips stop short of the front and back ones, so the border does not overlap at the
  // corners.
  Patch(m, {kBorder, size.y - 2 * kBorder}, Lighter(color, 0.55f))
      .At((size.x - kBorder) / 2, 0.012f, 0)
      .Mirror();
  // The count is rounded down: a carpet of 6.4 by 9.6 gets 4 by 7 diamonds. Starting at -0.65 *
  // (count - 1) centres them, here from x = -1.95 to 1.95.
  const glm::ivec2 count(size / 1.3f);
  Patch(m, Vec2(0.2f), Lighter(color, 0.3f))
      .Turn(0, 45, 0)
      .At(-0.65f * (count.x - 1), 0.02f, -0.65f * (count.y - 1))
      .Repeat(count.x, kRight * 1.3f)
      .Repeat(count.y, kForward * 1.3f);
}

void FloorCrest(Model& m) {
  FloorDisc(m, 1.9f, kSnow, 0.012f);
  FloorDisc(m, 1.72f, kSky, 0.018f);
  m.Extrude(StarOutline(1.5f), 0.01f, Lighter(kSky, 0.5f)).Turn(90, 0, 0).At(0, 0.02f, 0);
}

void Walkway(Model& m, float length) {
  Patch(m, {0.1f, length}, kGold).At(1.1f, 0.012f, length / 2).Mirror();
  // A runner of 13 has eight arrows, the last at z = 12; one of 4.9 has three.
  Model& arrows = m.Group().At(0, 0.012f, 0.8f).Repeat(FloorToInt(length / 1.6f), kForward * 1.6f);
  Patch(arrows, {0.5f, 0.22f}, kSky)
      .At(0.25f, 0, 0)
      .Warp([](Vec3 p) { return p - kForward * p.x * 0.8f; })
      .Mirror();
}

}  // namespace kestrow::SnifferDog
