/*
 * Builds the scenery that a level is fought in, and the colliders that its bullets meet. For each
 * level a row of `kPlaces` gives the set's builder, its surfaces and its size, while the level's
 * records decide where cover, clutter, the glass pane and the hostages stand. Still pieces go
 * under a "Set" node that is merged once it is full; what changes in play goes beside it, under
 * the place's own node. Models and colliders are separate throughout, so a change to the size of
 * one has to be carried over to the other by hand.
 */
#include "minigames/action/rescue/staging/rescue_places.h"

#include "art/model/palette.h"
#include "art/sets/sets.h"
#include "art/vehicles/vehicles.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/static_merge.h"
#include "minigames/action/rescue/rescue_bot.h"
#include "minigames/action/rescue/rescue_level_manager.h"
#include "minigames/action/rescue/staging/rescue_hostages.h"

namespace kestrow::Rescue {
namespace {

using namespace palette;
using enum BulletMuzzleType;

/// What stops a bullet, and how it shows.
void Solid(Node& node, Vec3 size, BulletMuzzleType surface, Vec3 centre = {}) {
  // `centre` is the middle of the box's base, not of the box: a crate 1.05 tall has its collider's
  // middle at 0.525 and so rests on the floor.
  Node& body = node.AddChild("Solid", {.position = centre + Vec3(0, size.y / 2, 0)});
  body.Add<BoxCollider>(size);
  body.Add<RescueObstacle>().muzzleType = surface;
}

void Crate(Model& m) {
  sets::Block(m, {1.1f, 1.05f, 1.1f}, kWood).At(0, 0.525f, 0);
  for (const float y : {0.12f, 0.93f}) m.Box({1.14f, 0.1f, 1.14f}, kCocoa).Round(0.01f).At(0, y, 0);
  // The crate's face is at z -0.55, and the brace, 0.04 thick round -0.57, lies on it without
  // sinking in.
  m.Box({0.1f, 0.85f, 0.04f}, kCocoa).Turn(0, 0, 45).At(0, 0.525f, -0.57f);
}

/// A waist-high cover of its kind, across the view from a fighting point: wooden crates, concrete blocks or a
/// steel counter.
void AddCover(Node& set, Vec3 at, float turn, BulletMuzzleType surface) {
  // The player's eyes are 1.55 above the floor and drop by 0.2 in cover, to 1.35. The covers'
  // colliders, 1.05 to 1.1 tall, stay under that; a cover taller than 1.35 would block the view
  // from behind it.
  Node& node = set.AddChild("Cover", {.position = at, .euler = {0, turn, 0}});
  switch (surface) {
    case wood:
      sets::AddPiece(node, {"RescueCrates"}, {}, [](Model& m) {
        m.Add(Crate).At(-0.6f, 0, 0);
        m.Add(Crate).At(0.6f, 0, 0.05f).Turn(0, 6, 0);
      });
      // One box serves both crates: each is 1.1 wide and they stand 0.6 to either side, so
      // together they span -1.15 to 1.15, which is 2.3.
      return Solid(node, {2.3f, 1.05f, 1.1f}, wood);
    case stone:
      sets::AddRoadBarrier(node, {}, {.length = 2.4f, .color = kConcrete});
      return Solid(node, {2.4f, 1.1f, 0.6f}, stone);
    case metal:
      sets::AddPiece(node, {"RescueCounter"}, {}, [](Model& m) {
        sets::Block(m, {2.4f, 1.05f, 0.7f}, kSteel).At(0, 0.525f, 0);
        m.Box({2.5f, 0.08f, 0.8f}, kSilver).Round(0.02f).At(0, 1.09f, 0);
      });
      return Solid(node, {2.4f, 1.1f, 0.7f}, metal);
    // No cover is made of this; the case completes the switch, and the node stays empty.
    case blood: return;
  }
}

/// A pane of glass in a steel frame that a shot breaks: it bursts into pale shards, and stands whole again as
/// the level starts again.
class GlassPane final : public Component, public IDamagable {
 public:
  Handle<Node> glass;
  Handle<Collider> solid;
  Handle<ParticleEmitter> shards;

  // The amount does not matter, as one hit breaks the pane. Whether the glass is active is the
  // only record of its state, so a further hit on a broken pane returns early and does not burst
  // it again.
  void GetDamage(int) override {
    if (!glass->IsActive()) return;
    glass->SetActive(false);
    // Lets later shots through. Only the collider goes off, not its node, which also carries the
    // shards that are about to play.
    solid->SetEnabled(false);
    shards->Play();
  }
  // There is the impact of stone where the shot lands, besides the pane's own shards.
  BulletMuzzleType GetMuzzleType() const override { return stone; }
  // Changes nothing on a whole pane, so it may run both on the level's reset and on enabling.
  void Mend() {
    glass->SetActive(true);
    solid->SetEnabled(true);
  }

 private:
  // Covers a place that is hidden and shown again, without relying on the level's reset.
  void OnEnable() override { Mend(); }
};

// Width and height, shared by the frame, the glass, the glints and the collider, so that they
// change together. The glass starts 0.5 above the floor.
constexpr Vec2 kPaneSize{1.5f, 1.7f};

void AddGlassPane(Node& set, Vec3 at, float turn, RescueLevelManager* level) {
  Node& node = set.AddChild("GlassPane", {.position = at, .euler = {0, turn, 0}});
  sets::AddPiece(node, {"RescuePaneFrame"}, {}, [](Model& m) {
    // The posts are 1.7 + 0.5 = 2.2 tall, which is where the crossbar and the top edge of the
    // glass meet.
    for (const float x : {-kPaneSize.x / 2, kPaneSize.x / 2})
      m.Box({0.08f, kPaneSize.y + 0.5f, 0.1f}, kSteel).Round(0.02f).At(x, (kPaneSize.y + 0.5f) / 2, 0);
    m.Box({kPaneSize.x + 0.08f, 0.08f, 0.1f}, kSteel).Round(0.02f).At(0, kPaneSize.y + 0.5f, 0);
    for (const float x : {-kPaneSize.x / 2, kPaneSize.x / 2})
      m.Box({0.4f, 0.05f, 0.4f}, kSteel).At(x, 0.025f, 0);
  });
  // In the game's way with glass: a pale pane and two white glints across it.
  Node& glass = AddModel(node, "RescuePane", [](Model& m) {
    m.Box({kPaneSize.x, kPaneSize.y, 0.03f}, kGlass).At(0, 0.5f + kPaneSize.y / 2, 0);
    // Shears the glints to the right by 0.4 for each unit of height. They are set at z -0.02, just
    // in front of the glass's face at -0.015, so that the pane does not hide them.
    const auto slant = [](Vec3 p) { return p + kRight * (p.y * 0.4f); };
    for (const auto& [x, width] : {std::pair{-0.25f, 0.22f}, {0.1f, 0.07f}})
      sets::Panel(m, {width, kPaneSize.y * 0.8f}, kSnow).At(x, 0.5f + kPaneSize.y * 0.1f, -0.02f).Warp(slant);
  });
  // On the node that a shot hits: a bullet looks for what it damages there and below, never above.
  Node& body = node.AddChild("Solid", {.position = {0, 0.5f + kPaneSize.y / 2, 0}});
  auto& pane = body.Add<GlassPane>();
  pane.glass = glass;
  // Not made with `Solid`, which would add a `RescueObstacle`: the pane itself tells the surface
  // and takes the damage. The box is thicker than the glass, 0.1 to 0.03.
  pane.solid = body.Add<BoxCollider>(Vec3(kPaneSize.x, kPaneSize.y, 0.1f));
  // Waits for `Play` from `GetDamage`, so that showing the place throws no shards. They fly
  // towards -z, the side that the glints are on.
  pane.shards = body.AddChild("Shards").Add<ParticleEmitter>(ParticleOptions{.burst = 28,
                                                                             .duration = 0,
                                                                             .playOnEnable = false,
                                                                             .lifetime = {0.6f, 1.1f},
                                                                             .speed = {1, 3.5f},
                                                                             .direction = -kForward,
                                                                             .spread = 70,
                                                                             .gravity = 9,
                                                                             .drag = 0.8f,
                                                                             .size = {0.06f, 0.16f},
                                                                             .endSize = 0.8f,
                                                                             .fade = 0.3f,
                                                                             .colors = {kGlass, kSnow, kSky},
                                                                             .spin = {-500, 500},
                                                                             .aspect = 0.6f,
                                                                             .shape = ParticleShape::Square});
  // Without a level manager the pane still mends, but only as it is enabled.
  if (level) level->OnReset.Add(pane, &GlassPane::Mend);
}

/// A barrel and a stack of crates beside where the gunmen stand, which splinter and ring as shots go wide.
void AddClutter(Node& set, Vec3 at, int seed) {
  Node& node = set.AddChild("Clutter", {.position = at, .euler = {0, seed * 37.0f, 0}});
  // An even seed gives a crate, an odd one a barrel; the seed also sets the turn, so the same seed
  // looks the same each time.
  if (seed % 2 == 0) {
    sets::AddPiece(node, {"RescueCrate"}, {}, Crate);
    Solid(node, {1.1f, 1.05f, 1.1f}, wood);
    return;
  }
  sets::AddPiece(node, {"RescueBarrel"}, {}, [](Model& m) {
    m.Cylinder(0.38f, 1.05f, kRed).At(0, 0.525f, 0);
    for (const float y : {0.2f, 0.85f}) m.Torus(0.385f, 0.025f, kDeepRed).At(0, y, 0);
  });
  Solid(node, {0.76f, 1.05f, 0.76f}, metal);
}

/// The floor and the far wall, so that a miss chips something.
void AddBounds(Node& set, float halfWidth, float depth, BulletMuzzleType floor, BulletMuzzleType walls) {
  // The slab is 0.2 thick from a base at -0.2, so its top is at 0. It runs from 10 behind the
  // origin to 10 past `depth`: for a depth of 30, from z -10 to 40.
  Solid(set, {halfWidth * 2, 0.2f, depth + 20}, floor, {0, -0.2f, depth / 2});
  Solid(set, {halfWidth * 2, 12, 1}, walls, {0, 0, depth + 2});
  // The side walls are 1 thick and moved out by half of that, which puts their inner faces exactly
  // at `halfWidth`.
  for (const float side : {-1, 1})
    Solid(set, {1, 12, depth + 20}, walls, {side * (halfWidth + 0.5f), 0, depth / 2});
}

/// Where a pane of glass may stand: behind the first gunmen, out to the side, and clear of every point of
/// the path, whose covers stand before it, and of where every gunman fights.
std::optional<Vec3> PaneSpot(const LevelData& level, const std::vector<PathPointRecord>& path) {
  // Needs at least one gunman in the level, as `front` of an empty list is undefined. A first
  // gunman at x 0 counts as standing on the right.
  const Vec3 first = level.botProfiles.front().toRunPosition;
  const float out = first.x < 0 ? -1 : 1;
  // Tried in order, and the first clear spot wins: outward and behind, further outward, then on
  // the inner side.
  for (const Vec3 offset : {Vec3(out * 0.9f, 0, 1.6f), Vec3(out * 2, 0, 1), Vec3(-out * 0.9f, 0, 2)}) {
    const Vec3 at = first + offset;
    const auto near = [&at](Vec3 other, float room) { return Distance(Vec3(at.x, 0, at.z), other) < room; };
    bool clear = true;
    // Covers stand 1.9 ahead of their points, so 3.5 leaves about 1.6 between the middle of a
    // cover and a pane straight beyond it.
    for (int p = 1; p < std::ssize(path); ++p) clear &= !near(StandingPosition(path, p), 3.5f);
    // The first gunman is checked too but does not rule out his own offsets on level ground: the
    // nearest, 0.9 across and 1.6 back, is about 1.84 away.
    for (const BotProfileScriptable& bot : level.botProfiles) clear &= !near(bot.toRunPosition, 1.2f);
    if (clear) return at;
  }
  return std::nullopt;
}

// `build` is a plain function pointer, so the builders in the table cannot capture anything.
// `halfWidth` and `depth` size only the colliders of `AddBounds`; the visible set has its own
// numbers in `build`, as with the two 9s of the terminal hall.
struct Place {
  void (*build)(Node& set);
  BulletMuzzleType cover, floor, walls;
  float halfWidth, depth;
};

// Rows go by level index. If `kLevelCount` grows without a new row, the last `build` is null and
// `AddPlaces` would call it.
const std::array<Place, kLevelCount> kPlaces = {{
    // The terminal hall, where a gang holds the check-in.
    {[](Node& set) {
       sets::AddAirportHall(set, {.position = {0, 0, 8}}, {.ahead = 22, .behind = 22, .halfWidth = 9});
       for (const float x : {-5.5f, 5.5f}) sets::AddCheckInDesk(set, {.position = {x, 0, 18}});
       sets::AddTrolley(set, {.position = {-3.5f, 0, 3}, .euler = {0, 30, 0}});
     },
     wood, stone, stone, 9, 30},
    // A shopping street with the traffic stopped.
    {[](Node& set) {
       sets::AddStreet(set, {.position = {0, 0, -14}}, {.length = 60, .lanes = 2, .pavement = 4, .seed = 3});
       // The third number picks the car and also its angle, 90 + 8n degrees: 2 gives 106, 5 gives
       // 130 and 7 gives 146.
       for (const auto& [x, z, n] : {std::tuple{-4.5f, 13.0f, 2}, {4.2f, 5.0f, 5}, {3.6f, 19.0f, 7}}) {
         AddCar(set, TrafficCar(n), {.position = {x, 0, z}, .euler = {0, 90 + 8.0f * n, 0}});
       }
     },
     stone, stone, stone, 11, 28},
    // In front of the police station.
    {[](Node& set) {
       sets::AddStationSquare(set, {.position = {0, 0, 12}}, {.forecourt = 14, .behind = 26});
     },
     metal, stone, stone, 12, 32},
    // Inside the station: the muster room.
    {[](Node& set) {
       sets::AddStationRoom(set, {.position = {0, 0, 6}}, {.ahead = 12, .behind = 18, .halfWidth = 7});
       sets::AddOfficeDesk(set, {.position = {-3, 0, 9}});
       sets::AddFilingCabinet(set, {.position = {4.5f, 0, 11}});
     },
     wood, wood, stone, 7, 20},
    // Out on the apron, by a parked airliner.
    {[](Node& set) {
       sets::AddApron(set, {.position = {0, 0, 10}});
       sets::AddAirliner(set, {.position = {12, 0, 26}, .euler = {0, -70, 0}}, kTeal);
     },
     metal, stone, metal, 14, 34},
}};

}  // namespace

std::vector<Handle<Node>> AddPlaces(Node& root, const RescueRecords& records) {
  std::vector<Handle<Node>> places;
  for (int i = 0; i < kLevelCount; ++i) {
    const Place& place = kPlaces.at(i);
    Node& env = root.AddChild(fmt::format("Place{}", i));
    Node& set = env.AddChild("Set");
    place.build(set);
    const LevelData& level = records.levels.at(i);
    // The path is found by the level's `levelID`, not by `i`, so the two need not agree. `at`
    // throws if the records hold too few levels or paths.
    const std::vector<PathPointRecord>& path = records.paths.at(level.levelID);
    for (int p = 1; p < std::ssize(path); ++p) {
      const PathPointRecord& point = path[p];
      if (!point.hasCover) continue;
      const Vec3 standing = StandingPosition(path, p);
      const Vec3 ahead = FromEuler(point.lookRotation) * kForward;
      // With a look rotation of zero the cover stands 1.9 further along +z; with 90 about y, 1.9
      // along +x. It takes only the y turn, so that it stays upright when the look is pitched.
      AddCover(set, standing + ahead * 1.9f, point.lookRotation.y, place.cover);
    }
    // Starting from the level's index shifts which gunmen get clutter. In level 0 the third has
    // seed 3, a barrel 1.4 to the right, and the sixth has seed 6, a crate 1.4 to the left; in
    // level 2 the first already has seed 3.
    int seed = i;
    for (const BotProfileScriptable& bot : level.botProfiles) {
      if (++seed % 3 == 0) AddClutter(set, bot.toRunPosition + Vec3(seed % 2 ? 1.4f : -1.4f, 0, 0.6f), seed);
    }
    // Under `env`, not `set`: the glass is switched off and on in play, so it must stay out of the
    // merge below. With no clear spot the level simply has no pane.
    if (const std::optional<Vec3> at = PaneSpot(level, path))
      AddGlassPane(env, *at, 0, root.Get<RescueLevelManager>());
    // The hostages need the level manager, so a root without one gets the place without them.
    if (auto* manager = root.Get<RescueLevelManager>()) AddHostages(env, level, path, *manager);
    // Has to follow the last piece added to `set`; the bounds can come later, being colliders with
    // nothing to draw.
    MergeStatic(set);
    AddBounds(env, place.halfWidth, place.depth, place.floor, place.walls);
    env.SetActive(false);
    places.emplace_back(env);
  }
  return places;
}

// Unlike the places, the range is returned active.
Node& AddPracticeRange(Node& root, const RescueRecords& records) {
  Node& env = root.AddChild("Range");
  Node& set = env.AddChild("Set");
  sets::AddStationRoom(set, {.position = {0, 0, 6}}, {.ahead = 8, .behind = 18, .halfWidth = 6});
  for (const DummyRecord& dummy : records.dummies) {
    // The lane's strip is 4 long and its middle lies 2 nearer than the dummy, so it ends at the
    // dummy's foot. It is laid from y 0, whatever the dummy's height.
    sets::AddPiece(set, {"RescueLane"}, {.position = {dummy.position.x, 0, dummy.position.z - 2}},
                   [](Model& m) {
                     // Raised by 0.01 so that it does not flicker against the floor.
                     sets::Patch(m, {1.6f, 4}, kSand).At(0, 0.01f, 0);
                   });
  }
  MergeStatic(set);
  // The far wall's near face is at 14 + 1.5 = 15.5, so dummies have to stand nearer than that to
  // be hit.
  AddBounds(env, 6, 14, wood, stone);
  return env;
}

}  // namespace kestrow::Rescue
