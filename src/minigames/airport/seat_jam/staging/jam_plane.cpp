#include "minigames/airport/seat_jam/staging/jam_plane.h"

#include "art/clips/acting.h"
#include "art/sets/piece.h"
#include "art/sets/signs.h"
#include "engine/render/blend_shape.h"
#include "minigames/airport/seat_jam/staging/jam_acting.h"
#include "minigames/airport/seat_jam/staging/jam_lean.h"
#include "minigames/airport/seat_jam/staging/jam_props.h"
#include "minigames/common/level_stage.h"

namespace kestrow::AirportJam {
namespace {

using namespace palette;
using sets::Patch;

constexpr float kNarrowest = 3, kWidest = 7;  // Half the floor's width.
constexpr float kHullHeight = 3.2f, kRimHeight = 3.5f;
constexpr float kPorch = 0.45f, kNoseLength = 6.4f;
constexpr float kGalley = 2.5f, kTailLength = 8.5f;
/// The walls lean outwards by this much, so that from above the cabin looks as deep as it is.
constexpr float kSideWall = 1.1f, kFrontWall = 0.5f, kBulkhead = 1.9f;
constexpr float kStripe = 0.34f;
constexpr Color kPaint = Rgb(0xf0f3fc), kLivery = Rgb(0xf5604f), kPanelling = Rgb(0xf7e2b8),
                kLino = Rgb(0xaebde6), kShade = Rgb(0x9aa8e0);

/// A stretch of the fuselage.
struct Hull {
  float radius;
  float from, to;                                            ///< Along z.
  float (*girth)(float along) = [](float) { return 1.0f; };  ///< `along` is 0 at `from` and 1 at `to`.
  int rows = 1;

  /// Paints its right side between two distances from the middle, measured where it is widest.
  void Skin(Model& m, Vec2 across, int columns, Color color, Vec2 along = {0, 1}, float lift = 0) const {
    const auto pointAt = [*this, across, along, lift](float u, float v) {
      const float angle = Lerp(std::asin(across.x / radius), std::asin(across.y / radius), u);
      const float t = Lerp(along.x, along.y, v), k = girth(t);
      return Vec3(radius * std::sin(angle) * k, kHullHeight * std::cos(angle) * k + lift, Lerp(from, to, t));
    };
    const auto rounded = [color](Vec3 p) { return color * Lerp(kSilver, kSnow, p.y / kHullHeight); };
    m.Sheet(columns, rows, pointAt, color).Paint(rounded).Brighten(0.35f).Mirror();
  }

  /// White, with the airline's stripe along the edge.
  void Paint(Model& m) const {
    Skin(m, {0, radius - kStripe}, 7, kPaint);
    Skin(m, {radius - kStripe, radius}, 2, kLivery);
  }
};

Model& Deck(Model& m, float half, Vec2 along, float height, Color color) {
  return Patch(m, {2 * half, along.y - along.x}, color).At(0, height, (along.x + along.y) / 2);
}

/// The padded edge along which the roof is cut away.
Model& Rim(Model& m, Vec2 from, Vec2 to) {
  return m.Rod({from.x, kRimHeight, from.y}, {to.x, kRimHeight, to.y}, 0.15f, kNavy).Round(0).Sides(6);
}

/// A wall from its foot up to its top, each given by its left and right end as seen from the cabin.
Model& Wall(Model& m, std::array<Vec2, 2> foot, std::array<Vec2, 2> top) {
  const auto pointAt = [=](float u, float v) {
    const Vec2 at = Lerp(Lerp(foot[0], foot[1], u), Lerp(top[0], top[1], u), v);
    return Vec3(at.x, 0.9f * v, at.y);
  };
  const auto dimBelow = [](Vec3 p) { return Lerp(Rgb(0xd9a072), kPanelling, 0.1f + p.y); };
  return m.Sheet(1, 3, pointAt, kPanelling).Paint(dimBelow).Brighten(0.4f);
}

/// Both sides. `flare` is how far their tops overshoot at either end, to meet a wall that leans too.
void Walls(Model& m, float half, Vec2 along, Vec2 flare = {}) {
  const float out = half + kSideWall;
  const Vec2 top = along + flare;
  const Hull hull{half + kHullWall, top.x, top.y};
  hull.Skin(m, {out, hull.radius}, 3, kLivery);
  Wall(m, {{{half, along.y}, {half, along.x}}}, {{{out, top.y}, {out, top.x}}}).Mirror();
  Rim(m, {out, top.x}, {out, top.y}).Mirror();
  Patch(m, {0.1f, along.y - along.x}, kDenim).At(half, 0.2f, (along.x + along.y) / 2).Mirror();
}

/// Across the cabin at `z`, with its top at `z + lean`.
void EndWall(Model& m, float half, float z, float lean) {
  const float left = lean > 0 ? -1 : 1, out = half + kSideWall;
  Wall(m, {{{left * half, z}, {-left * half, z}}}, {{{left * out, z + lean}, {-left * out, z + lean}}});
  Rim(m, {-out, z + lean}, {out, z + lean});
  m.Ball(0.15f, kNavy).Sides(6).At(out, kRimHeight, z + lean).Mirror();
  Deck(m, half, {z - 0.05f, z + 0.05f}, 0.2f, kDenim);
}

void Porthole(Model& m) {
  m.Add(Lozenge, Vec2(0.72f, 1.2f), 0.35f, kSnow);
  m.Add(Lozenge, Vec2(0.54f, 1), 0.26f, kDeepBlue).At(0, 0.01f, 0);
  m.Add(Lozenge, Vec2(0.44f, 0.88f), 0.21f, kSky).At(-0.04f, 0.02f, -0.04f);
  Patch(m, {0.1f, 0.42f}, kSnow).At(-0.06f, 0.03f, 0.05f).Turn(0, 20, 0);
}

void Middle(Model& m, float half) {
  Walls(m, half, {-1, 1});
  m.Add(Porthole).At(half + 0.52f, 1, 0);
}

/// A stretch of a band that curves round the nose, between two angles from straight ahead.
void Visor(Model& m, float radius, Vec2 degrees, Vec2 band, float height, Color color) {
  const auto pointAt = [=](float u, float v) {
    const float angle = Lerp(degrees.x, degrees.y, u) * kDegToRad, out = Lerp(band.y, band.x, v);
    return Vec3(std::sin(angle) * radius * out, height,
                1.1f - kPorch - kFrontWall - std::cos(angle) * kNoseLength * out);
  };
  const auto glint = [=](Vec3 p) { return Lerp(color, Lighter(color, 0.35f), -p.z - 3); };
  m.Sheet(CeilToInt((degrees.y - degrees.x) / 8), 1, pointAt, color).Paint(glint).Mirror();
}

void Front(Model& m, float half) {
  // Its tip stays a little open, or its vertices would be welded differently at each width.
  const auto blunt = [](float along) { return 0.02f + 0.98f * std::sqrt(along * (2 - along)); };
  constexpr float kEnd = -kPorch - kFrontWall;
  const Hull nose{half + kHullWall, kEnd - kNoseLength, kEnd, blunt, 28};
  nose.Paint(m);
  Hull{nose.radius, nose.from, nose.to, blunt, 8}.Skin(m, {0, nose.radius}, 7, kLivery, {0, 0.14f}, 0.2f);
  Visor(m, nose.radius, {0, 59}, {0.46f, 0.72f}, 3.5f, kInk);
  for (const Vec2 pane : {Vec2(1, 28), Vec2(30, 57)}) Visor(m, nose.radius, pane, {0.48f, 0.7f}, 3.6f, kBlue);
  for (const Vec2 glint : {Vec2(19, 23), Vec2(48, 52)})
    Visor(m, nose.radius, glint, {0.52f, 0.66f}, 3.7f, kGlass);

  Walls(m, half, {-kPorch, 0}, {-kFrontWall, 0});
  Deck(m, half, {-kPorch, 0}, 0, kLino);
  EndWall(m, half, -kPorch, -kFrontWall);
}

/// The galley's back wall. What is on it is painted flat, as if it stood upright.
void Bulkhead(Model& m, float half) {
  EndWall(m, half, kGalley, kBulkhead);
  Model& door = m.Group().At(1 - half, 1, kGalley + 0.8f);
  door.Add(Lozenge, Vec2(1.4f, 1.62f), 0.2f, kSnow);
  door.Add(Lozenge, Vec2(1.16f, 1.48f), 0.14f, kTeal).At(0, 0.01f, -0.05f);
  door.Add(Lozenge, Vec2(0.5f), 0.25f, kGlass).At(0, 0.02f, 0.3f);
  door.Add(Lozenge, Vec2(0.16f), 0.08f, kGold).At(0.4f, 0.02f, -0.2f);
  Model& locker = m.Group().At(half - 1.4f, 1, kGalley + 1.3f).Repeat(2, kRight * 0.95f);
  locker.Add(Lozenge, Vec2(0.88f, 0.7f), 0.14f, kTan).At(0, 0, -0.06f);
  locker.Add(Lozenge, Vec2(0.88f, 0.64f), 0.14f, kCream).At(0, 0.01f, 0);
  Patch(locker, {0.3f, 0.08f}, kTan).At(0, 0.02f, -0.16f);
}

/// The airline's badge, on the roof.
void Roundel(Model& m) {
  sets::Disc(m, 0.7f, kLivery, 24).Turn(90, 0, 0);
  m.Add(sets::PictogramModel, sets::Pictogram::Plane, kSnow).Turn(90, 180, 0).Scale(0.95f).At(0, 0.1f, 0);
}

void Tail(Model& m, float half) {
  constexpr float kStart = kGalley + kBulkhead, kEnd = kStart + kTailLength;
  const auto tapering = [](float along) { return 1 - 0.96f * along * along * (1.7f - 0.7f * along); };
  const Hull tail{half + kHullWall, kStart, kEnd, tapering, 10};
  tail.Paint(m);
  m.Add(Roundel).At(0, 3.4f, kStart + 1.1f);
  tail.Skin(m, {0, tail.radius}, 7, kGold, {0.24f, 0.3f}, 0.1f);
  tail.Skin(m, {0, tail.radius}, 7, kLivery, {0.3f, 1}, 0.1f);
  m.Ellipsoid({0.28f, 1, 2.8f}, kPaint).At(0, 4, kEnd - 2.2f).Sides(10);
  const Outline stabiliser = {{0, -7}, {6.5f, -2.2f}, {6.5f, -0.4f}, {0, -1.8f}};
  Model& fin = m.Extrude(RoundCorners(stabiliser, 0.7f), 0.2f, kMist).Round(0).Turn(90, 0, 0);
  fin.At(half - kNarrowest, -0.5f, kEnd).Mirror();
  Deck(m, half - kNarrowest + 0.5f, {kEnd - 6, kEnd - 1.8f}, -0.4f, kMist);
}

void Back(Model& m, float half) {
  Walls(m, half, {0, kGalley}, {0, kBulkhead});
  Deck(m, half, {0, kGalley}, 0, kLino);
  Bulkhead(m, half);
  Tail(m, half);
  const Pose trolley = Leaning(half - 1.1f, kGalley - 0.55f);
  m.Add(Trolley).At(trolley.position).Turn(FromEuler(trolley.euler)).Scale(1.2f);
}

void Engine(Model& m) {
  m.Lathe({{0.7f, -1}, {0.86f, -0.6f}, {0.88f, 0}, {0.6f, 1.4f}, {0, 1.5f}}, kLivery);
  m.Lathe({{0, -1.2f}, {0.56f, -1.25f}, {0.72f, -1.15f}, {0.8f, -0.85f}}, kPaper);
  m.Cone(0.3f, 0.45f, kDeepSlate).Round(0).At(0, -1.4f, 0).Turn(180, 0, 0);
}

void Wings(Model& m, float sweep) {
  Model& wing = m.Group().At(0, -1, 0).Mirror();
  // From the leading edge at 0 to the trailing edge at 1, and from the root outwards.
  const auto skin = [&](Vec2 chord, Vec2 span, float lift, Color color) {
    const auto pointAt = [=](float u, float v) {
      const float x = Lerp(span.x, span.y, u * u), out = (x - 4) / 13, back = Lerp(chord.x, chord.y, v);
      return Vec3(x, lift + 0.7f * std::sin(kPi * back),
                  Lerp(Lerp(-2.2f, 2.9f, back), -0.5f, 0.6f * out) + sweep * (x - 4));
    };
    const auto underHull = [color](Vec3 p) {
      return color * Lerp(kShade, kSnow, std::min(p.x - 4.2f, 1.0f));
    };
    wing.Sheet(6, CeilToInt(6 * (chord.y - chord.x)), pointAt, color).Paint(underHull);
  };
  skin({0, 1}, {4, 17}, 0, kMist);
  skin({0, 0.08f}, {4, 17}, 0.2f, kSilver);
  skin({0.8f, 1}, {4, 17}, 0.2f, kSlate);
  skin({0.3f, 0.42f}, {4, 17}, 0.2f, kLivery);
  wing.Add(Engine).Sides(12).Aim(kForward).Scale(0.55f).At(5.2f, -1.2f, sweep * 1.2f - 2.5f);
}

/// `make(model, measure)` cuts the same vertices for either measure.
void AddBlended(Node& piece, std::string_view name, void (*make)(Model&, float), Vec2 measures) {
  const auto meshAt = [&](int end) {
    return CachedMesh(fmt::format("seat jam/{}/{}", name, end), [&](Model& m) { make(m, measures[end]); });
  };
  piece.Add<BlendShape>(meshAt(0), meshAt(1));
}

}  // namespace

float HullWeight(int columns) { return 100 * InverseLerp(kNarrowest, kWidest, columns); }

void BuildPlaneFront(Node& piece) { AddBlended(piece, "front", Front, {kNarrowest, kWidest}); }
void BuildPlaneMiddle(Node& piece) { AddBlended(piece, "middle", Middle, {kNarrowest, kWidest}); }
void BuildPlaneWing(Node& piece) { AddBlended(piece, "wings", Wings, {0, 1.5f}); }

void BuildPlaneBack(Node& piece) {
  AddBlended(piece, "back", Back, {kNarrowest, kWidest});
  constexpr float kPost = kGalley - 0.75f;
  AddShade(piece, {0, 0, kPost});
  Figure& officer = AddPlayerOfficer(piece.AddChild("Post", Leaning(0, kPost)), {.euler = {0, 180, 0}});
  officer.Wear(officer.GetOutfit().SeenSmall());
  SetDefaultClip(officer, "ProudIdle");
  piece.Add<OfficerActing>().officer = officer;
}

}  // namespace kestrow::AirportJam
