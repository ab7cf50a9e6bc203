/*
 * Models the stadium around the seats: the terrace, the flag-covered blocks beside it, hoardings,
 * back wall, pitch and ball. `SideOf`, `FrontOf` and `BackOf` derive the edges of the block from
 * the `SeatingPlan`, and the parts are placed against those edges, so they follow a change of
 * seating together. Rows rise towards +z and the pitch lies towards -z. `BuildStadium` gathers the
 * parts in one model, adds clouds and merges the set, while `AisleHeight` and `BannerPlace` answer
 * from the same plan for things that are not part of the model.
 */
#include "minigames/action/tribune/staging/tribune_set.h"

#include "art/sets/sets.h"
#include "engine/render/static_merge.h"

namespace kestrow::tribune {
namespace {

using namespace palette;
using sets::Block;
using sets::Panel;
using sets::Patch;

constexpr float kWidth = 14;  // More than any screen shows.
constexpr float kSeatWidth = 0.46f;
constexpr float kWallHeight = 2.35f;
/// Close in tone: stripes behind the fans would hide their jerseys.
constexpr Color kTread = Rgb(0x8590b8), kRiser = Rgb(0x8a95bd), kSeat = Rgb(0x6b78a6);

// Half the width of the block. It takes the last column as the outermost and the block as centred
// on x = 0: the terrace is twice this wide, and the neighbours are mirrored.
float SideOf(const SeatingPlan& plan) { return plan.Columns().back() + 0.42f; }
float FrontOf(const SeatingPlan& plan) { return plan.Row(0).z - plan.Step().z * 0.6f; }
/// The foot of the wall behind the last row.
Vec3 BackOf(const SeatingPlan& plan) { return plan.Row(plan.Rows() - 1) + kForward * (plan.Step().z * 0.4f); }

/// A step `width` wide, whose origin is where a fan's feet are.
void Step(Model& m, float width, Vec3 step, Color tread, Color riser) {
  // The tread runs from 0.6 of its depth in front of the feet to 0.4 behind them. `FrontOf` and
  // `BackOf` use the same shares, so a shift here has to be made there too.
  Patch(m, {width, step.z}, tread).At(0, 0, -0.1f * step.z);
  // Hangs from the front edge of the tread and closes the drop of one `step.y` to the step below.
  Panel(m, {width, step.y}, riser).At(0, -step.y / 2, -0.6f * step.z);
}

void Seat(Model& m) {
  const float half = kSeatWidth / 2;
  // `u` runs across the back and `v` up it. The cubed term rounds off the top corners: the upper
  // edge is at 0.56 in the middle and 0.49 at the sides. The squared term bends the sides 0.04
  // towards the pitch.
  const auto back = [=](float u, float v) {
    const float x = 2 * u - 1;
    return Vec3(x * half, 0.2f + v * (0.36f - 0.07f * std::pow(std::abs(x), 3.0f)), 0.18f - 0.04f * x * x);
  };
  m.Sheet(3, 1, back, kSeat);
  Patch(m, {kSeatWidth, 0.3f}, Lighter(kSeat, 0.2f)).At(0, 0.2f, 0.02f);
}

void Terrace(Model& m, const SeatingPlan& plan) {
  const Vec3 step = plan.Step(), halfStep = step / 2.0f;
  Model& row = m.Group().At(plan.Row(0)).Repeat(plan.Rows(), step);
  row.Add(Step, 2 * SideOf(plan), step, kTread, kRiser);
  for (const float x : plan.Columns()) row.Add(Seat).At(x, 0, 0);
  for (const float x : plan.Aisles()) {
    // Stairs have two steps to a row and begin a whole row step below the first row. With 5 rows
    // that makes 11, the last of them level with the fifth row. The lift of 0.01 keeps their
    // treads out of the plane of the terrace's own.
    Model& stair = m.Group()
                       .At(plan.Row(0) + Vec3(x, 0.01f, -0.2f * step.z) - halfStep * 2.0f)
                       .Repeat(2 * plan.Rows() + 1, halfStep);
    stair.Add(Step, 0.34f, halfStep, kSilver, Rgb(0xb0bcdc));
    Patch(stair, {0.34f, 0.07f}, kMist).At(0, 0.005f, -0.55f * halfStep.z);
  }
}

/// The blocks on either side lie under the club's great striped flags: nobody there is to be tapped.
void Neighbours(Model& m, const SeatingPlan& plan, const Jersey& club) {
  const Vec3 foot(0, 0.1f, FrontOf(plan)), top = BackOf(plan) + kUp * 0.7f;
  const float side = SideOf(plan);
  for (int stripe = 0; stripe < 6; ++stripe) {
    const auto cloth = [=](float u, float v) {
      // Offset and wave both depend on `stripe + u`, so stripes meet without a gap: the first at u
      // = 1 and the second at u = 0 give the same point.
      return Lerp(foot, top, v) + Vec3(side + (stripe + u) * 0.55f, 0.07f * std::sin(v * 28 + stripe + u), 0);
    };
    const Color dye = Lerp(stripe % 2 ? club.band : club.shirt, kSilver, 0.3f);
    m.Sheet(1, 14, cloth, dye)
        .Paint([dye](Vec3 p) { return Darker(dye, 0.07f + 0.07f * std::sin(p.z * 3 + p.x)); })
        .Mirror();
  }
  m.Rod(foot + Vec3(side, 0.1f, 0), top + Vec3(side, 0.1f, 0), 0.09f, kSnow).Sides(6).Mirror();
}

void Bunting(Model& m, const Jersey& club) {
  constexpr int kPennants = 30;
  for (int i = 0; i < kPennants; ++i) {
    // Centres the row of pennants on the wall: the first hangs at -6.09 and the last at 6.09.
    const float x = (i + 0.5f - kPennants / 2) * 0.42f;
    // The tip is at v = 0, where the width shrinks to nothing, and the full upper edge at v = 1.
    const auto pennant = [](float u, float v) { return Vec3((u - 0.5f) * 0.36f * v, 0.36f * (v - 1), 0); };
    // The absolute sine makes the string hang in arcs, which touch the top of the wall about every
    // 2.5 units.
    m.Sheet(1, 1, pennant, i % 2 ? club.shirt : club.band).At(x, -0.12f * std::abs(std::sin(x * 1.25f)), 0);
  }
}

void Floodlight(Model& m) {
  m.Cylinder(0.09f, 2, kSteel).Sides(6).At(0, 1, 0);
  Model& head = m.Box({1.5f, 0.95f, 0.2f}, kDeepSlate).At(0, 2.2f, -0.1f).Turn(-12, 0, 0);
  sets::Disc(head, 0.18f, kCream, 10)
      .Slot(sets::kShining)
      .At(-0.46f, -0.22f, -0.11f)
      .Repeat(3, {0.46f, 0, 0})
      .Repeat(2, {0, 0.44f, 0});
}

void ClubFlag(Model& m, const Jersey& club) {
  m.Cylinder(0.035f, 2, kSnow).Round(0).Sides(4).At(0, 1, 0);
  for (int bar = 0; bar < 3; ++bar) {
    const auto cloth = [bar](float u, float v) {
      const float ripple = 0.09f * std::sin(u * 7);
      return Vec3(u * 0.95f, 1.3f + (bar + v) * 0.22f + ripple * u, ripple);
    };
    m.Sheet(5, 1, cloth, bar == 1 ? club.band : club.shirt);
  }
}

void BackWall(Model& m, const Jersey& club) {
  Panel(m, {kWidth, kWallHeight}, Rgb(0x6675a8)).At(0, kWallHeight / 2, 0);
  Block(m, {0.22f, kWallHeight, 0.12f}, kMist).At(-7.2f, kWallHeight / 2, 0).Repeat(7, {2.4f, 0, 0});
  Block(m, {kWidth, 0.22f, 0.5f}, kSnow).At(0, kWallHeight + 0.1f, 0);
  m.Add(Bunting, club).At(0, kWallHeight, -0.28f);
  m.Add(ClubFlag, club).At(-1.9f, kWallHeight, 0.2f).Repeat(3, {1.45f, 0, 0});
  m.Add(Floodlight).At(3.2f, kWallHeight, 0.3f).Mirror();
}

/// Flat, towards -z.
void Star(Model& m, Color color) {
  const auto at = [](float u, float v) {
    // The rim has ten corners, far and near by turns, which gives five points with the first
    // straight up. Rounding keeps a corner such as 2.9999 from counting as 2.
    const float reach = RoundToInt(u * 10) % 2 ? 0.075f : 0.17f;
    return Vec3(std::sin(2 * kPi * u), std::cos(2 * kPi * u), 0) * (v * reach);
  };
  m.Sheet(10, 1, at, color);
}

/// Between the aisles, which stay open for those who leave.
void Hoardings(Model& m, const SeatingPlan& plan, const Jersey& club) {
  // `kPitchHeight` is negative, so the boards are 0.1 + 0.75 = 0.85 high: they stand on the pitch
  // and end 0.1 above the floor of the first row.
  constexpr float kGap = 0.24f, kHeight = 0.1f - kPitchHeight;
  // The aisles, in ascending order, between the two outer edges. Aisles at -2 and 2 give -7, -2, 2
  // and 7, hence three boards, which are 4.52, 3.52 and 4.52 wide after a gap at both ends of
  // each.
  std::vector<float> ends = plan.Aisles();
  ends.insert(ends.begin(), -kWidth / 2);
  ends.push_back(kWidth / 2);
  for (size_t i = 1; i < ends.size(); ++i) {
    const float width = ends[i] - ends[i - 1] - 2 * kGap, x = (ends[i] + ends[i - 1]) / 2;
    Model& board =
        Block(m, {width, kHeight, 0.3f}, kSnow).At(x, kPitchHeight + kHeight / 2, FrontOf(plan) - 0.15f);
    Panel(board, {width - 0.16f, kHeight - 0.24f}, club.shirt).At(0, 0, -0.16f);
    // Even a narrow board gets one star. A board 4.52 wide gets 10, from -1.89 to 1.89 about its
    // middle.
    const int stars = std::max(FloorToInt(width / 0.45f), 1);
    board.Add(Star, club.band).At(-0.21f * (stars - 1), 0, -0.17f).Repeat(stars, {0.42f, 0, 0});
  }
  // Closes the face of the stand where the aisles interrupt the hoardings. It lies 0.01 behind the
  // front edge, clear of the first riser's plane.
  Panel(m, {kWidth, -kPitchHeight}, kRiser).At(0, kPitchHeight / 2, FrontOf(plan) + 0.01f);
}

/// From the foot of the stand, outwards along -z.
void Pitch(Model& m) {
  constexpr float kTrack = 1.3f, kMown = 1.5f;
  Patch(m, {kWidth, kTrack}, Rgb(0xe8927a)).At(0, 0, -kTrack / 2);
  for (int i = 0; i < 10; ++i) {
    Patch(m, {kWidth, kMown}, i % 2 ? kGrass : Rgb(0x6cc653)).At(0, 0, -kTrack - kMown * (i + 0.5f));
  }
  Patch(m, {kWidth, 0.16f}, kSnow).At(0, 0.01f, -kTrack - 0.6f);
  Patch(m, {0.1f, 13}, kSnow).At(0, 0.01f, -kTrack - 7.1f);
}

void Football(Model& m) {
  Model& ball = m.Ball(0.22f, kSnow).At(0, 0.22f, 0).Turn(-50, 20, 0);
  ball.Ellipsoid({0.085f, 0.03f, 0.085f}, kInk).Sides(5).At(0, 0.198f, 0);
  ball.Ellipsoid({0.085f, 0.03f, 0.085f}, kInk).Sides(5).At(0, 0.089f, 0.177f).Turn(63, 0, 0).Around(5);
}

}  // namespace

void BuildStadium(Node& root, const SeatingPlan& plan, const Jersey& club) {
  Node& set = root.AddChild("Stadium");
  const Vec3 pitch(0, kPitchHeight, FrontOf(plan));
  Node& stand = AddUniqueModel(set, "Stand", [&](Model& m) {
    m.Detail(0.6f).Add(Terrace, plan);
    m.Add(Neighbours, plan, club);
    m.Add(Hoardings, plan, club);
    m.Add(BackWall, club).At(BackOf(plan));
    m.Add(Pitch).At(pitch);
    m.Add(Football).At(pitch + Vec3(2.6f, 0, -2.3f));
  });
  // Unlit, so that the lamps of the floodlights look bright whatever light falls on them.
  stand.Require<MeshRenderer>().Slot(sets::kShining).shading = Shading::Unlit;
  sets::AddClouds(set, {.position = {0, 4.5f, 26}}, {.count = 2, .area = {24, 3, 4}, .size = 0.7f});
  // Comes last, as it works on what already hangs under `set`.
  MergeStatic(set);
}

float AisleHeight(const SeatingPlan& plan, float z) {
  // A straight ramp through the rows' floors, not a staircase, cut off at the height of the pitch.
  // With the first row at 0 and a step 0.56 high and 0.62 deep, z = -0.62 gives -0.56, while z =
  // -1.24 would give -1.12 and is held at -0.75. The step's depth must not be zero.
  return std::max(plan.Row(0).y + (z - plan.Row(0).z) * plan.Step().y / plan.Step().z, kPitchHeight);
}

Vec3 BannerPlace(const SeatingPlan& plan) { return BackOf(plan) + Vec3(0, 1.8f, -0.45f); }

}  // namespace kestrow::tribune
