/*
 * Puts insignia on rigs and tells each Rank3DHelper where the pieces are. It all rests on fixed
 * child positions: LimbOf goes from the hips to a shoulder, and Limb leads on from there to the
 * holders. FitInsignia equips a single figure, while the two structs work through lists of rigs.
 * Holders have to be in place before Attach reads them.
 */
#include "progression/ranks/insignia/insignia_tools.h"

#include "art/insignia/insignia.h"
#include "engine/base/log.h"
#include "progression/ranks/insignia/rank_3d_helper.h"

namespace kestrow {
namespace {

constexpr std::array kSides = {BodySide::Left, BodySide::Right};

// Child order is the contract: the shoulder's child 0 is the upper arm, whose child 1 is the arm
// holder, and the shoulder's child 1 is the shoulder holder. A node inserted ahead of these makes
// the accessors return the wrong one.
struct Limb {
  Node& shoulder;

  Node& UpperArm() const { return shoulder.Child(0); }
  Node& ArmHolder() const { return UpperArm().Child(1); }
  Node& ShoulderHolder() const { return shoulder.Child(1); }
};

Limb LimbOf(Node& hips, BodySide side) {
  Node& chest = hips.Child(2).Child(0).Child(0);
  return {chest.Child(side == BodySide::Left ? 0 : 2)};
}

void CopyPose(const Node& from, Node& to) {
  to.SetLocalPosition(from.LocalPosition()).SetLocalRotation(from.LocalRotation());
  to.SetLocalScale(from.LocalScale());
}

void CopyChildPoses(const Node& from, Node& to) {
  // `to` needs at least as many children as `from`, in the same order.
  for (int i = 0; i < from.ChildCount(); ++i) CopyPose(from.Child(i), to.Child(i));
}

Node& CopyHolder(const Node& base, Node& bone, std::string name, const NodeTemplate& build) {
  Node& copy = bone.Spawn(std::move(name), build);
  CopyPose(base, copy);
  CopyChildPoses(base, copy);
  return copy;
}

std::vector<Handle<Node>> ItemsOf(const Limb& limb) {
  // Slots start out null and are filled by rank: the arm holder's child 2 is rank 2, and the
  // shoulder holder's child 2 is kFirstShoulderRank + 2. Too many children make `at` throw; too
  // few leave null handles.
  std::vector<Handle<Node>> items(kInsigniaCount);
  const auto take = [&](const Node& holder, int firstRank) {
    for (int i = 0; i < holder.ChildCount(); ++i) items.at(firstRank + i) = holder.Child(i);
  };
  take(limb.ArmHolder(), 0);
  take(limb.ShoulderHolder(), kFirstShoulderRank);
  return items;
}

void Attach(Rank3DHelper& helper, Node& hips) {
  const Limb left = LimbOf(hips, BodySide::Left), right = LimbOf(hips, BodySide::Right);
  helper.parentL = {left.ArmHolder(), left.ShoulderHolder()};
  helper.parentR = {right.ArmHolder(), right.ShoulderHolder()};
  helper.itemsL = ItemsOf(left);
  helper.itemsR = ItemsOf(right);
}

}  // namespace

Rank3DHelper& FitInsignia(Figure& figure) {
  // Goes up through the ranks because ItemsOf later reads a piece's rank from its place among the
  // holder's children.
  for (int rank = 0; rank < kInsigniaCount; ++rank) {
    for (const BodySide side : kSides) WearInsignia(figure, rank, side);
  }
  auto& helper = figure.GetNode().Add<Rank3DHelper>();
  Attach(helper, figure.BoneNode(Bone::Hips));
  return helper;
}

void RankDuplicateHelper::RankDuplicateHelperMethod() const {
  for (std::size_t i = 0; i < baseHips.size(); ++i) {
    for (const BodySide side : kSides) {
      // The base list sets the count: a shorter target list throws here, and extra targets are
      // left alone.
      const Limb base = LimbOf(*baseHips[i], side), target = LimbOf(*targetHips.at(i), side);
      const std::string letter = side == BodySide::Left ? "L" : "R";
      CopyHolder(base.ArmHolder(), target.UpperArm(), "Ranks3DArm" + letter, armHolder);
      Node& copy =
          CopyHolder(base.ShoulderHolder(), target.shoulder, "Ranks3DShoulder" + letter, shoulderHolder);
      // CopyHolder poses a holder and its direct children, but nothing deeper. The last child but
      // one has parts of its own, so their poses are copied separately; with seven children that
      // is index 5.
      const int withParts = base.ShoulderHolder().ChildCount() - 2;
      CopyChildPoses(base.ShoulderHolder().Child(withParts), copy.Child(withParts));
    }
  }
  Log::Error("Finished");
}

void Rank3DScriptAttacher::Rank3DScriptAttacherMethod() const {
  // Attach replaces the helper's lists, so this can be repeated after the holders change. Fewer
  // hips than helpers throws.
  for (std::size_t i = 0; i < helpers.size(); ++i) Attach(*helpers[i], *baseHips.at(i));
  Log::Error("Finished");
}

}  // namespace kestrow
