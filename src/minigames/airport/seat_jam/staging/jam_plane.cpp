#include "minigames/airport/seat_jam/staging/jam_plane.h"

#include "art/clips/acting.h"
#include "art/sets/piece.h"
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
constexpr float kHullHeight = 3.2f;
constexpr float kPorch = 0.7f, kNoseLength = 6.6f;
constexpr float kGalley = 2.5f, kBulkhead = 1.9f, kTailLength = 8.5f;
constexpr float kStripe = 0.34f;
constexpr Color kPaint = Rgb(0xf0f3fc), kLivery = Rgb(0xf5604f), kTrim = kNavy, kPanelling = kSand,
                kLino = Rgb(0x9fb0dc);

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
    const auto rounded = [color](Vec3 p) { return color * Lerp(kSilver, kSnow, p.y / kHullHeight + 0.15f); };
    m.Sheet(columns, rows, pointAt, color).Paint(rounded).Brighten(0.5f).Mirror();
  }

  /// White from `inner` outwards, with the airline's stripe along the edge.
  void Paint(Model& m, float inner, int columns) const {
    Skin(m, {inner, radius - kStripe}, columns, kPaint);
    Skin(m, {radius - kStripe, radius}, 2, kLivery);
  }
};

Model& Deck(Model& m, float half, Vec2 along, float height, Color color) {
  return Patch(m, {2 * half, along.y - along.x}, color).At(0, height, (along.x + along.y) / 2);
}

void CutEdge(Model& m, float half, float z) { Deck(m, half + 0.16f, {z - 0.08f, z + 0.08f}, 3.5f, kTrim); }

void Walls(Model& m, float half, Vec2 along) {
  const float length = along.y - along.x, middle = (along.x + along.y) / 2;
  Hull{half + kHullWall, along.x, along.y}.Paint(m, half, 2);
  Patch(m, {0.16f, length}, kTrim).At(half + 0.08f, 3.5f, middle).Mirror();
  Patch(m, {0.14f, length}, kSlate).At(half - 0.07f, 0.2f, middle).Mirror();
}

void Middle(Model& m, float half) {
  Walls(m, half, {-1, 1});
  Model& window = m.Group().At(half + 0.68f, 3.4f, 0).Mirror();
  window.Add(Lozenge, Vec2(0.62f, 1.05f), 0.3f, kSilver);
  window.Add(Lozenge, Vec2(0.46f, 0.89f), 0.22f, kSky).At(0, 0.01f, 0);
}

/// A stretch of a band that curves round the nose, between two angles from straight ahead.
void Visor(Model& m, float radius, Vec2 degrees, Vec2 band, float height, Color color) {
  const auto pointAt = [=](float u, float v) {
    const float angle = Lerp(degrees.x, degrees.y, u) * kDegToRad, out = Lerp(band.y, band.x, v);
    return Vec3(std::sin(angle) * radius * out, height, 0.5f - kPorch - std::cos(angle) * kNoseLength * out);
  };
  const auto glint = [=](Vec3 p) { return Lerp(color, Lighter(color, 0.35f), -p.z - 3); };
  m.Sheet(CeilToInt((degrees.y - degrees.x) / 8), 1, pointAt, color).Paint(glint).Mirror();
}

void Front(Model& m, float half) {
  // Its tip stays a little open, or its vertices would be welded differently at each width.
  const auto blunt = [](float along) { return 0.02f + 0.98f * std::sqrt(along * (2 - along)); };
  const Hull nose{half + kHullWall, -kPorch - kNoseLength, -kPorch, blunt, 28};
  nose.Paint(m, 0, 7);
  Visor(m, nose.radius, {0, 59}, {0.46f, 0.72f}, 3.5f, kInk);
  for (const Vec2 pane : {Vec2(1, 28), Vec2(30, 57)}) Visor(m, nose.radius, pane, {0.48f, 0.7f}, 3.6f, kBlue);

  Walls(m, half, {-kPorch, 0});
  Deck(m, half, {-kPorch, 0}, 0, kLino);
  CutEdge(m, half, -kPorch);
}

/// The galley's back wall, painted flat as if it stood upright.
void Bulkhead(Model& m, float half) {
  Deck(m, half, {kGalley, kGalley + kBulkhead}, 0, kPanelling);
  Deck(m, half, {kGalley, kGalley + 0.22f}, 0.01f, kTan);
  Deck(m, half, {kGalley + 1.1f, kGalley + 1.35f}, 0.01f, kLivery);
  Model& door = m.Group().At(1.1f - half, 0.02f, kGalley + 0.8f);
  door.Add(Lozenge, Vec2(1.2f, 1.6f), 0.14f, kTeal);
  door.Add(Lozenge, Vec2(0.5f), 0.25f, kGlass).At(0, 0.01f, 0.35f);
  door.Add(Lozenge, Vec2(0.16f), 0.08f, kGold).At(0.4f, 0.01f, -0.2f);
  CutEdge(m, half, kGalley + kBulkhead);
}

void Tail(Model& m, float half) {
  constexpr float kStart = kGalley + kBulkhead, kEnd = kStart + kTailLength;
  const auto tapering = [](float along) { return 1 - 0.96f * along * along * (1.7f - 0.7f * along); };
  const Hull tail{half + kHullWall, kStart, kEnd, tapering, 10};
  tail.Paint(m, 0, 7);
  tail.Skin(m, {0, tail.radius}, 7, kGold, {0.24f, 0.3f}, 0.1f);
  tail.Skin(m, {0, tail.radius}, 7, kLivery, {0.3f, 1}, 0.1f);
  m.Ellipsoid({0.28f, 1, 2.8f}, kPaint).At(0, 4, kEnd - 2.2f).Sides(10);
  const Outline stabiliser = {{0, -7}, {6.5f, -2.2f}, {6.5f, -0.4f}, {0, -1.8f}};
  Model& fin = m.Extrude(RoundCorners(stabiliser, 0.7f), 0.2f, kMist).Round(0).Turn(90, 0, 0);
  fin.At(half - kNarrowest, -0.5f, kEnd).Mirror();
  Deck(m, half - kNarrowest + 0.5f, {kEnd - 6, kEnd - 1.8f}, -0.4f, kMist);
}

void Back(Model& m, float half) {
  Walls(m, half, {0, kGalley + kBulkhead});
  Deck(m, half, {0, kGalley}, 0, kLino);
  Bulkhead(m, half);
  Tail(m, half);
  const Pose trolley = Leaning(half - 1.1f, kGalley - 0.55f);
  m.Add(Trolley).At(trolley.position).Turn(FromEuler(trolley.euler)).Scale(1.2f);
}

void Engine(Model& m) {
  m.Lathe({{0, -1.1f}, {0.62f, -1.1f}, {0.85f, -0.9f}, {0.9f, 0}, {0.6f, 1.4f}, {0, 1.5f}}, kLivery);
  m.Cylinder(0.88f, 0.3f, kSnow).At(0, -1, 0);
  m.Cone(0.4f, 0.6f, kDeepSlate).At(0, -1.4f, 0).Turn(180, 0, 0);
}

void Wings(Model& m, float sweep) {
  const auto swept = [sweep](Vec3 p) { return p + kUp * (sweep * (p.x - 4)); };
  Model& wing = m.Group().At(0, -1, 0).Mirror();
  const auto panel = [&](Outline outline, float height, Color color) {
    wing.Extrude(std::move(outline), 0.1f, color).Round(0).Warp(swept).Turn(90, 0, 0).At(0, height, 0);
  };
  panel({{3, -2.2f}, {17, -1.6f}, {17, 0.6f}, {3, 3}}, 0, Rgb(0xc9d4ee));
  panel({{3, -2.2f}, {17, -1.6f}, {17, -1.3f}, {3, -1.8f}}, 0.1f, kSnow);
  panel({{3, 2}, {17, 0.1f}, {17, 0.6f}, {3, 3}}, 0.1f, kSlate);
  wing.Add(Engine).Sides(12).Aim(kForward).Scale(0.75f).At(5.35f, -1.2f, sweep * 1.35f - 2.6f);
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
