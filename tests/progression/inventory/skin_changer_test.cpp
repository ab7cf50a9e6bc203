/*
 * Drives one SkinSetup through valid and out-of-range indexes, first recolouring a figure in place
 * and then, once useAlternateModel is set, swapping it for a second figure with its own animator.
 */
#include "progression/inventory/skin_changer.h"

#include <gtest/gtest.h>

#include "art/people/cast.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

TEST(SkinSetupTest, RecoloursOneFigureOrSwapsItForAnother) {
  Engine engine;
  Node& root = Scenes::Open("Skins").AddRoot("Cast");
  Figure& officer = AddOfficer(root, 0);
  Figure& twin = AddOfficer(root, 7);
  Node& hat = root.AddChild("Hat");
  // The index passed to Apply selects from all three lists; entry 0 of the last two is empty, and
  // hat's entry also holds a null.
  SkinSetup skin{.figure = officer,
                 .outfits = {OfficerOutfit(0, 0), OfficerOutfit(0, 1)},
                 .variantObjects = {{}, {hat, nullptr}},
                 .alternateModels = {{}, {twin.GetNode(), twin.BodyAnimator()}}};

  skin.Apply(1);
  EXPECT_TRUE(hat.IsActive());
  EXPECT_FALSE(twin.GetNode().IsActive());
  skin.Apply(2);
  EXPECT_EQ(officer.GetOutfit().features.skin, OfficerOutfit(0, 1).features.skin)
      << "there is no such outfit, so the last stays";
  EXPECT_FALSE(hat.IsActive());

  skin.useAlternateModel = true;
  skin.Apply(1);
  EXPECT_TRUE(twin.GetNode().IsActive());
  EXPECT_FALSE(officer.Body().IsEnabled());
  EXPECT_EQ(skin.ActiveAnimator.Get(), &twin.BodyAnimator());
  // Index 2 is past the end, so no animator stays active.
  skin.Apply(2);
  EXPECT_FALSE(skin.ActiveAnimator);
}

}  // namespace
}  // namespace kestrow
