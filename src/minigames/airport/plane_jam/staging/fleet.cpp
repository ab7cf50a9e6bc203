/*
 * Builds a plane as two nested nodes, so that two kinds of motion don't clash: the outer node is
 * what the level moves from stop to stop, while the clips rock, pitch and lift the hull inside it.
 * A plane starts out blue and without hat or pennant, and gets its group's looks through a
 * listener on `painted`, which can run again each time the plane is reused.
 */
#include "minigames/airport/plane_jam/staging/fleet.h"

#include "art/model/model_cache.h"
#include "art/model/side_view.h"
#include "art/vehicles/airliner.h"
#include "minigames/airport/plane_jam/animator_hashes.h"
#include "minigames/airport/plane_jam/staging/tour_groups.h"

namespace kestrow::PlaneJam {
namespace {

constexpr float kPlaneScale = 0.78f;

AirlinerOptions Livery(Color color) { return {.color = color, .openTop = true, .fineness = 0.7f}; }

/// The hat sits on the cockpit and faces the player.
void Regalia(Model& m, const TourGroup& group) {
  m.Add(group.hat, group.color).Sides(16).Scale(2).Turn(-22, 90, 0).At(0, 2.12f, 2.05f);
  m.Rod({0, 3.2f, -2.95f}, {0, 4.2f, -2.95f}, 0.045f, palette::kSnow);
  // The outline is given as (z, y): one edge runs up the pole at z -2.95, and the tip trails
  // behind at -3.9.
  SideView(m, {{-2.95f, 3.55f}, {-2.95f, 4.2f}, {-3.9f, 3.88f}}, 0.06f, group.color).Brighten(1);
}

const AnimationGraph& PlaneGraph() {
  // Begins and ends on the same key, so the loop has no jump: with a period of 1.6 and 1.2 degrees
  // it rolls from -1.2 to 1.2 at 0.8 s and back at 1.6 s.
  const auto rocking = [](float period, float degrees) {
    const Vec3 roll(0, 0, degrees);
    return Clip{.loop = true,
                .tracks = {Track::Turn("Hull", {{0, -roll}, {period / 2, roll}, {period, -roll}})}};
  };
  const auto pullUp = [] {
    return Clip{.tracks = {Track::Turn(
                    "Hull", {{0, {}}, {0.3f, {-3, 0, 0}}, {0.8f, {}}, {1, {4, 0, 0}}, {1.3f, {}}})}};
  };
  // The nose lifts within 0.45 s, while the climb of 4.5 eases in over the first second. Only
  // height is animated here; the way forward comes from the node's own move.
  const auto takeOff = [] {
    return Clip{.tracks = {Track::Turn("Hull", {{0, {}}, {0.45f, {-20, 0, 0}}}),
                           Track::Move("Hull", {{0.05f, {}}, {1, {0, 4.5f, 0}, Ease::InSine}})}};
  };
  static const AnimationGraph kGraph({{.name = AnimatorHashes::Idle, .clip = rocking(1.6f, 1.2f)},
                                      {.name = AnimatorHashes::Drive, .clip = pullUp()},
                                      {.name = AnimatorHashes::Gone, .clip = takeOff()}},
                                     {{.from = AnimatorHashes::Drive, .to = AnimatorHashes::Idle}});
  return kGraph;
}

}  // namespace

Plane& AddPlane(Node& parent) {
  // The airliner is modelled facing +z, and this turn points it along +x.
  Node& node = parent.AddChild("Plane", {.euler = {0, 90, 0}});
  Node& hull = node.AddChild("Hull");
  Airliner& airliner = AddToyAirliner(hull, Livery(palette::kBlue), {.scale = Vec3(kPlaneScale)});
  auto& regalia = airliner.GetNode().AddChild("Regalia").Add<MeshRenderer>();

  auto& plane = node.Add<Plane>();
  plane.animator = node.Add<Animator>(PlaneGraph());
  // The chairs hang from the hull, so seated men rock and climb with it. Seat positions are given
  // in the world and must be brought into the hull's space.
  for (int i = 0; i < kChairsPerPlane; ++i) {
    // They sit a little askew, so that their faces show.
    plane.chairs[i] = hull.AddChild("Chair", {hull.ToLocal(airliner.Seat(i).Position()), {0, 50, 0}});
  }
  plane.painted.Add(node, [&airliner, &regalia](ColorType type) {
    const TourGroup& group = GroupOf(type);
    airliner.Repaint(Livery(group.color));
    // The cache key holds the colour alone, so two groups may share a colour only if they also
    // share a hat.
    regalia.mesh =
        CachedMesh("plane jam/regalia " + palette::Hex(group.color), [&](Model& m) { Regalia(m, group); });
  });
  return plane;
}

}  // namespace kestrow::PlaneJam
