/*
 * Runs two tools that work on insignia nodes under a figure's bones: one fills a Rank3DHelper with
 * references to insignia already fitted, the other builds new holders on a second figure and
 * copies poses from the first. Both are handed the hips bone node and reach the insignia from
 * there.
 */
#include "progression/ranks/insignia/insignia_tools.h"

#include "art/insignia/insignia.h"
#include "art/people/cast.h"
#include "progression/ranks/insignia/rank_3d_helper.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using InsigniaTools = PlatformFixture;

TEST_F(InsigniaTools, TheAttacherFindsEveryRankOnItsOwnSide) {
  Figure& officer = AddOfficer(root, 0);
  FitInsignia(officer);
  auto& helper = root.AddChild("Spare").SetActive(false).Add<Rank3DHelper>();
  Rank3DScriptAttacher{{helper}, {officer.BoneNode(Bone::Hips)}}.Rank3DScriptAttacherMethod();

  for (int rank = 0; rank < kInsigniaCount; ++rank) {
    EXPECT_EQ(helper.GetItemR(rank).name, fmt::format("Insignia{}", rank));
    EXPECT_EQ(helper.GetItemR(rank).Parent(), &officer.Point(InsigniaHolder(rank, BodySide::Right)));
    EXPECT_EQ(helper.itemsL.at(rank)->Parent(), &officer.Point(InsigniaHolder(rank, BodySide::Left)));
  }
}

TEST_F(InsigniaTools, TheDuplicatorCopiesPosesDownToLooseStarsAndDoesSoAgain) {
  Figure& base = AddOfficer(root, 0);
  Figure& target = AddOfficer(root, 1);
  Node& finished = FitInsignia(base).GetItemR(11);
  finished.Parent()->SetLocalScale(2);
  finished.Child(3).SetLocalPosition({1, 2, 3});
  const auto holderOf = [](int from, int to) -> NodeTemplate {
    return [=](Node& holder) {
      for (int rank = from; rank < to; ++rank) AddInsignia(holder, rank);
    };
  };
  // The templates split the ranks at 7: arm holders get 0 to 6, shoulder holders 7 to 12, so rank
  // 11 is child 11 - 7 = 4 of a shoulder holder.
  const RankDuplicateHelper tool{
      {base.BoneNode(Bone::Hips)}, {target.BoneNode(Bone::Hips)}, holderOf(0, 7), holderOf(7, 13)};
  Node& shoulder = target.BoneNode(Bone::RightShoulder);
  // Children already on the shoulder come first, so the new holder lands at index before.
  const int before = shoulder.ChildCount();

  tool.RankDuplicateHelperMethod();
  Node& copy = shoulder.Child(before);
  EXPECT_EQ(copy.name, "Ranks3DShoulderR");
  EXPECT_THAT(copy.LocalScale(), IsNear(Vec3(2)));
  EXPECT_THAT(copy.Child(4).LocalPosition(), IsNear(finished.LocalPosition()));
  EXPECT_THAT(copy.Child(4).Child(3).LocalPosition(), IsNear(Vec3(1, 2, 3)));
  EXPECT_EQ(target.BoneNode(Bone::LeftArm).Children().back()->ChildCount(), 7);

  // A second run appends another holder instead of replacing the first, hence before + 2.
  tool.RankDuplicateHelperMethod();
  EXPECT_EQ(shoulder.ChildCount(), before + 2);
}

}  // namespace
}  // namespace kestrow
