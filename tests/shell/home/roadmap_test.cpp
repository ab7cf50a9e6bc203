/*
 * Checks the strip of upcoming levels, the bubbles that announce new level types and the tab lock
 * that depends on them. A test sets the saved level and publishes the menu events, then reads
 * labels, positions and the saved bubble text. Saved levels count from zero and labels from one,
 * so level 10 is the node after the one labelled 10.
 */
#include "core/events/event_names.h"
#include "core/events/quor_bus.h"
#include "core/localization/localizator.h"
#include "engine/ui/label.h"
#include "shell/home/home_fixture.h"
#include "shell/roadmap/roadmap_item.h"
#include "shell/roadmap/roadmap_presenter.h"
#include "shell/roadmap/roadmap_view.h"

namespace kestrow {
namespace {

class RoadmapTest : public HomeFixture {
 protected:
  // The level is saved before the events, because setup builds the nodes from it; the menu is
  // shown only after that.
  void GoTo(int level) {
    DataModel::CurrentLevel = level;
    QuorBus::Publish(MenuEvents::SETUP_ROADMAP);
    QuorBus::Publish(MenuEvents::SHOW_MAINMENU);
  }
  static RoadmapView& View() { return *RoadmapView::Instance(); }

  /// Each node's label, with "<" or ">" where a bubble stands to its left or right.
  std::string Road() const {
    std::string road;
    for (const RoadmapItem* item : home.roadmap->FindAll<RoadmapItem>()) {
      const Node& bubble = item->bubbleRectTra->GetNode();
      // The side is worked out for hidden bubbles too, but is printed only for an active one.
      const char* side = bubble.Position().x < item->GetNode().Position().x ? "<" : ">";
      road += fmt::format("{}{} ", item->levelTxt->Text(), bubble.IsActive() ? side : "");
    }
    return road;
  }
};

TEST_F(RoadmapTest, AnnouncesTheNextLevelOfEachTypeOnAlternatingSides) {
  OpenHome();
  EXPECT_FALSE(View().canvasObj->IsActive()) << "before the first level";
  GoTo(1);
  EXPECT_EQ(Road(), "1 PLAY< 3> 4< 5 6> 7 8 ");
  const float height = Named("RoadmapNode1").Position().y;
  GoTo(10);
  EXPECT_EQ(Road(), "9< 10 PLAY> 12 13< 14 15> 16 ");
  // The current level moves from the second node at level 1 to the third at level 10, yet must
  // stand at the same height on the screen.
  EXPECT_NEAR(Named("RoadmapNode2").Position().y, height, 0.01f);
  EXPECT_EQ(View().currentLevelTxt->Text(), "11");
  EXPECT_EQ(RoadmapView::GetNextMechanicLevelIndex(7), -1);
  for (const LevelShowData& bubble : View().levelShowDatas)
    EXPECT_NE(Localizator::Localize(bubble.localizationID), "");
}

TEST_F(RoadmapTest, PassedBubblesAreSavedInOrderAndSurviveAMangledText) {
  DataModel::LevelTypeBubbleIndex = "12:True,junk,4:False,x:True,5:True,";
  OpenHome();
  EXPECT_TRUE(View().GetBubbleState(4));
  EXPECT_FALSE(View().GetBubbleState(5));
  RoadmapView::WriteLevelTypeBubbles(1);  // It has no bubble.
  RoadmapView::WriteLevelTypeBubbles(2);
  // The damaged entries and the one for 5 are gone, the others keep their order without being
  // sorted, and the new one goes to the end.
  EXPECT_EQ(DataModel::LevelTypeBubbleIndex.Value(), "12:True,4:False,2:True,");
}

TEST_F(RoadmapTest, TheDogTabIsLockedUntilItsLevelIsPassedHoweverFarThatIs) {
  OpenHome();
  // Going from 40 back to 8 locks the tab again, so the lock follows the current level and is not
  // a one-time unlocking.
  for (const auto& [level, locked] : {std::pair(0, true), {40, false}, {8, true}}) {
    GoTo(level);
    EXPECT_THAT(features->shownLocks, ElementsAre(false, locked, false, false)) << level;
  }
  // Marking the bubble as passed lifts the lock at once, with no new setup.
  RoadmapView::WriteLevelTypeBubbles(8);
  EXPECT_FALSE(features->shownLocks[1]);
}

TEST_F(RoadmapTest, ATapCountsOnceAfterASecondSetup) {
  DataModel::CurrentLevel = 5;
  OpenHome();
  home.roadmapPresenter->Setup();
  TapNode("RoadmapNode4");
  // At level 5 the third node is the current one, so RoadmapNode4 stands for saved level 7, the
  // number in the log. A listener added twice would log it twice.
  EXPECT_EQ(std::ranges::count(logged, "RoadmapItem (7) clicked! [Future]"), 1);
}

}  // namespace
}  // namespace kestrow
