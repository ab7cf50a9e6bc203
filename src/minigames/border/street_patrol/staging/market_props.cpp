/*
 * Models the market's stalls, flower beds and bunting out of simple solids and sheets, and adds
 * them to a street as pieces. Each public function hands `AddPiece` a name, a pose and the
 * function that draws the model. Stalls also pass their colouring as a variant, which tells apart
 * pieces of the same name.
 */
#include "minigames/border/street_patrol/staging/market_props.h"

#include "art/sets/piece.h"
#include "minigames/border/street_patrol/staging/measures.h"

namespace kestrow::CopPatrol {
namespace {

using namespace palette;
using sets::Block;

// In model units: dividing by the town's scale cancels the scale of a town pose, so the bunting
// ends at `kFronts` once placed.
constexpr float kHalfSpan = kFronts / kTownScale;
/// Of the sides to the curves of the stalls and the flower beds far down the street, as of its trees.
constexpr float kFarSides = 0.6f;

struct StallColors {
  Color awning;
  std::array<Color, 3> goods;
};

constexpr StallColors kStalls[] = {{kRed, {kOrange, kLime, kRed}},
                                   {kTeal, {kYellow, kPurple, kCoral}},
                                   {kGold, {kLeaf, kRed, kCream}},
                                   {kPurple, {kPink, kSky, kYellow}}};

void Stall(Model& m, const StallColors& colors) {
  m.Box({1.8f, 0.62f, 0.8f}, kWood).At(0, 0.31f, 0).Round(0.04f);
  // The counter's front is at -0.4; the panel stands 0.005 before it, so that the two faces don't
  // flicker through each other.
  sets::Panel(m, {1.6f, 0.3f}, colors.awning).At(0, 0.36f, -0.405f);
  Block(m, {0.06f, 2, 0.06f}, kCream).At(0.85f, 1, 0.35f).Mirror().MirrorZ();
  // Six stripes of 0.33 cover 1.98, a little more than the counter's 1.8. Each disc's radius is
  // half a stripe, which makes the scalloped edge.
  for (int i = 0; i < 6; ++i) {
    Model& stripe = m.Group().At(0.33f * (i - 2.5f), 2.05f, -0.05f);
    const Color color = i % 2 ? kSnow : colors.awning;
    Block(stripe, {0.33f, 0.06f, 1.15f}, color).Turn(-16, 0, 0);
    sets::Disc(stripe, 0.165f, color, 8).At(0, -0.27f, -0.56f).Brighten(0.3f);
  }
  for (int i = 0; i < 3; ++i) {
    Model& crate = Block(m, {0.5f, 0.12f, 0.62f}, kTan).At(0.56f * (i - 1), 0.72f, -0.05f).Turn(-18, 0, 0);
    crate.Dome({0.12f, 0.16f, 0.15f}, colors.goods[i]).At(0.115f, 0.05f, 0.14f).Sides(6).Mirror().MirrorZ();
  }
}

void FlowerBed(Model& m) {
  m.Box({1.6f, 0.36f, 0.7f}, kBrick).At(0, 0.18f, 0).Round(0.05f);
  m.Dome({0.34f, 0.42f, 0.32f}, kLeaf).At(-0.45f, 0.34f, 0).Sides(8).Repeat(3, {0.45f, 0, 0});
  for (int i = 0; i < 6; ++i) {
    // Odd flowers stand higher and farther back than even ones, which makes two staggered rows.
    const Vec3 at{0.24f * (i - 2.5f), i % 2 ? 0.72f : 0.58f, i % 2 ? -0.06f : -0.24f};
    m.Ball(0.08f, std::array{kPink, kYellow, kSnow}[i % 3]).At(at).Sides(5);
  }
}

void Bunting(Model& m) {
  constexpr int kFlags = 17;
  constexpr Color kColors[] = {kRed, kYellow, kBlue, kGreen, kPink, kOrange};
  // A parabola for the sagging line: shares 0 and 1 give a height of 5.8, and 0.5 gives 4.9.
  const auto along = [](float share) {
    const float across = 2 * share - 1;
    return Vec3(across * kHalfSpan, 4.9f + 0.9f * across * across, 0);
  };
  for (int i = 0; i < kFlags; ++i) {
    const Vec3 from = along(1.0f * i / kFlags), to = along((i + 1.0f) / kFlags);
    const auto flag = [=](float u, float v) {
      // At `v` = 1 the flag lies along the line, and near 0 it narrows to its tip. The 0.02 keeps
      // a sliver of width there, so the sheet's lower edge doesn't collapse to a point.
      return Lerp((from + to) / 2.0f - kUp * 0.55f, Lerp(from, to, u), Lerp(0.02f, 1, v));
    };
    m.Sheet(1, 1, flag, kColors[i % std::size(kColors)]).Slot(sets::kShining);
  }
}

}  // namespace

Node& AddStall(Node& parent, const Pose& pose, int kind) {
  // Wraps any count onto the four colourings, so 5 becomes 1. `kind` must not be negative: the
  // remainder would stay negative and index before the array.
  kind %= std::ssize(kStalls);
  return sets::AddPiece(parent,
                        {.name = "MarketStall", .variant = std::to_string(kind), .thinnedFar = kFarSides},
                        pose, [kind](Model& m) { Stall(m, kStalls[kind]); });
}

Node& AddFlowerBed(Node& parent, const Pose& pose) {
  return sets::AddPiece(parent, {.name = "FlowerBed", .thinnedFar = kFarSides}, pose, FlowerBed);
}

Node& AddBunting(Node& parent, const Pose& pose) {
  return sets::AddPiece(parent, {.name = "Bunting", .castsShadow = false}, pose, Bunting);
}

}  // namespace kestrow::CopPatrol
