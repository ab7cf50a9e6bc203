/*
 * Turns a rank's badge into scene nodes, to be worn by a figure or drawn as a picture. AddInsignia
 * is the common path: it looks up the badge, adds a node with its cached mesh and hangs any loose
 * stars below it. The worn size is built into the meshes, so code that wants a badge about 1 high
 * divides by kWornHeight.
 */
#include "art/insignia/insignia.h"

#include <fmt/core.h>

#include "art/insignia/badges.h"
#include "art/model/model_cache.h"

namespace kestrow {
namespace {

constexpr float kWornHeight = 0.13f;

/// On the right side: turned a little to the front, where the player mostly looks from.
const Pose kOnArm{.position = {-0.004f, -0.005f, 0.028f}, .euler = {0, 68, 0}};
const Pose kOnShoulder{.position = {0.05f, -0.012f, 0.03f}, .euler = {-42, 55, 0}};

// Reflects the placement across x = 0: turns about y and z change sign, those about x do not. The
// badge itself is not flipped.
Pose Mirrored(const Pose& pose) { return {pose.position * Vec3(-1, 1, 1), pose.euler * Vec3(1, -1, -1)}; }

Node& AddPiece(Node& parent, std::string name, const std::string& key, const ModelFunction& make,
               const Pose& pose) {
  Node& node = parent.AddChild(std::move(name), pose);
  const auto worn = [&](Model& m) { m.Add(make).Scale(kWornHeight); };
  // The mesh is cached by this name, so the key must tell apart whatever `make` builds. All loose
  // stars share one.
  node.Add<MeshRenderer>(CachedMesh("insignia/" + key, worn)).castsShadow = false;
  return node;
}

/// Dark copies behind it, each a little to one side. A renderer's own outline would break up on thin
/// feathers.
void AddInkEdge(Node& parent, int rank) {
  // Twelve offsets, 30 degrees apart. The copies are flattened to a tenth of their depth and set
  // back along z to stay behind the badge.
  for (Vec2 offset : surfaces::Arc({}, 0.024f, 0, 330, 11)) {
    Node& copy =
        AddInsignia(parent, rank, {.position = {offset, -0.2f}, .scale = Vec3(1, 1, 0.1f) / kWornHeight});
    copy.Require<MeshRenderer>().Slot(0) = {
        .color = kBlack, .shading = Shading::Unlit, .glow = palette::kInk};
  }
}

}  // namespace

Node& AddInsignia(Node& parent, int rank, const Pose& pose) {
  // Looked up first, so that a bad rank throws before any node is added.
  const Badge& badge = BadgeOf(rank);
  Node& node = AddPiece(parent, fmt::format("Insignia{}", rank), std::to_string(rank), badge.model, pose);
  for (const LooseStar& star : badge.looseStars) {
    // The star's mesh already includes kWornHeight, so its node scales by the radius alone, while
    // the position, in badge units, still has to be converted.
    AddPiece(node, "Star", "star", ModelLooseStar,
             {.position = star.position * kWornHeight, .scale = Vec3(star.radius)});
  }
  return node;
}

Attachment InsigniaHolder(int rank, BodySide side) {
  const bool left = side == BodySide::Left;
  if (rank < kFirstShoulderRank) return left ? Attachment::LeftArm : Attachment::RightArm;
  return left ? Attachment::LeftShoulder : Attachment::RightShoulder;
}

Node& WearInsignia(Figure& figure, int rank, BodySide side) {
  // Must switch at the same rank as InsigniaHolder, since the pose is relative to the point chosen
  // there.
  const Pose& pose = rank < kFirstShoulderRank ? kOnArm : kOnShoulder;
  return AddInsignia(figure.Point(InsigniaHolder(rank, side)), rank,
                     side == BodySide::Left ? Mirrored(pose) : pose);
}

Sprite InsigniaPicture(int rank) {
  // Captures the rank by value, as the drawing may happen after this function has returned.
  const auto build = [=](Node& root) {
    AddInsignia(root, rank, {.scale = Vec3(1 / kWornHeight)});
    AddInkEdge(root, rank);
  };
  return PictureOf(
      fmt::format("insignia/{}", rank), build,
      {.yaw = 0,
       .pitch = 0,
       .fieldOfView = 0,
       .margin = rank < kFirstShoulderRank ? 0.06f : 0.02f,
       .lighting = {
           .toSun = Normalized(Vec3(-0.5f, 0.62f, -0.6f)), .sun = {0.68f, 0.6f, 0.46f}, .shadowReach = 0}});
}

}  // namespace kestrow
