/*
 * Fills a fixed row of nodes with the levels round the current one and scrolls the road to keep
 * the current node at one height. OnSetupView runs the whole chain, from placing the bubbles to
 * stretching the lines, and can be repeated after the level changes. A bubble is found by its
 * level and shows until that level is recorded as passed. WriteLevelTypeBubbles records it and
 * refreshes the tab locks at once, while the road follows at the next setup.
 */
#include "shell/roadmap/roadmap_view.h"

#include "art/ui/plate.h"
#include "core/persistence/data_model.h"
#include "core/util/bubble_wrap.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "services/analytics/event_catalogue.h"
#include "shell/flow/level_manager.h"
#include "shell/needs/inventory.h"
#include "shell/roadmap/roadmap_item.h"

namespace kestrow {
namespace {

constexpr float kCurrentScale = 1.8f;

/// The inventory tab that the bubble unlocks; negative for a level type's bubble.
int TabOf(const LevelShowData& bubble) {
  // The items from Character on count as tabs 0, 1, 2 and so on. The items before it are level
  // types, and their own value serves as the type's index in PlaceBubbles.
  return static_cast<int>(bubble.showItem) - static_cast<int>(LevelShowItem::Character);
}

void ReportFirstVisit() {
  // On the first level the flag stays unset, so the report is made at a later setup.
  if (DataModel::FtueMainSceneShow || DataModel::CurrentLevel == 0) return;
  DataModel::FtueMainSceneShow = true;
  report::Ftue(report::FtueStep::MainMenuEnter);
}

void StretchLine(RectTransform& line, const RoadmapItem& from, const RoadmapItem& to) {
  line.GetNode().SetPosition(from.GetNode().Position());
  // Both nodes share a parent, so the difference is in the road's own units, whatever its scale:
  // from the first node to the third it is 2 * 220 = 440. When the first node is the current one,
  // the progress line has no height.
  line.SetHeight(RectOf(to).AnchoredPosition().y - RectOf(from).AnchoredPosition().y);
}

}  // namespace

void RoadmapView::OnSetupView() {
  if (roadmapItems_.empty()) {
    const auto found = itemParent->FindAll<RoadmapItem>(Among::All);
    roadmapItems_.assign(found.begin(), found.end());
  }
  // The bubbles and the passed levels have to be ready before FillItems and SetSkinTabStates,
  // which read them.
  BubbleWrap::Execute([this] { PlaceBubbles(); });
  BubbleWrap::Execute([this] { levelBubblePassed_.Load(); });
  ReportFirstVisit();
  RoadmapItem& current = FillItems();
  SetSkinTabStates();
  MarkCurrent(current);
  StretchLine(*frontLineRect, *roadmapItems_.front(), current);
  StretchLine(*backLineRect, *roadmapItems_.front(), *roadmapItems_.back());
}

void RoadmapView::OnButtonClickAssign() {
  for (const Handle<RoadmapItem>& item : roadmapItems_) {
    item->btn->clicked.RemoveAllOf(*item);
    item->btn->clicked.Add(*item, &RoadmapItem::OnButtonClick);
  }
}

void RoadmapView::OpenRoadmap() {
  if (DataModel::CurrentLevel != 0 || DataModel::EnteredChaseLevel) SetRoadmapCanvas(true);
}

void RoadmapView::WriteLevelTypeBubbles(int index, bool /*state*/) {
  BubbleWrap::Execute([index] {
    RoadmapView& view = *Instance();
    if (!view.levelShowDataBubbles_.contains(index)) return;
    view.levelBubblePassed_.AddAndSave(index);
    view.SetSkinTabStates();
  });
}

int RoadmapView::GetNextMechanicLevelIndex(int levelTypeIndex) {
  const std::vector<int>& order = LevelManager::instance->GetLevelOrder();
  const int first = DataModel::CurrentLevel;
  // The level order repeats without end, and one round tries each place once: with 5 levels and
  // current level 7, levels 7 to 11 look at places 2, 3, 4, 0 and 1. An empty order gives -1.
  for (int level = first; level < first + std::ssize(order); ++level) {
    if (order.at(level % order.size()) == levelTypeIndex) return level;
  }
  return -1;
}

void RoadmapView::PlaceBubbles() {
  levelShowDataBubbles_.clear();
  for (const LevelShowData& bubble : levelShowDatas) {
    const bool unlocks = TabOf(bubble) >= 0;
    const int level =
        unlocks ? bubble.showLevelIndex : GetNextMechanicLevelIndex(static_cast<int>(bubble.showItem));
    // A level type that isn't in the order lands under -1, which no node asks for, as levels start
    // at 0.
    levelShowDataBubbles_.insert_or_assign(level, bubble);
  }
}

const LevelShowData* RoadmapView::OpenBubbleAt(int level) const {
  const auto found = levelShowDataBubbles_.find(level);
  // The pointer leads into the map and lasts until PlaceBubbles clears it; the item keeps a copy.
  return found == levelShowDataBubbles_.end() || GetBubbleState(level) ? nullptr : &found->second;
}

void RoadmapView::SetSkinTabStates() const {
  const auto& tabs = IInventoryTabs::current;
  if (!tabs) return;
  for (const LevelShowData& bubble : levelShowDatas) {
    if (TabOf(bubble) < 0) continue;
    const int level = bubble.showLevelIndex;
    // A tab for level 5 stays locked while the current level is 0 to 5 and opens at 6, or sooner
    // once its bubble is recorded as passed.
    tabs->SetTabLockState(TabOf(bubble), !GetBubbleState(level) && level >= DataModel::CurrentLevel);
  }
  tabs->SetLockedButtons();
}

RoadmapItem& RoadmapView::FillItems() {
  // At current level 1 the row starts at 0 and the current node is the second; from level 2 on it
  // is the third.
  const int first = std::max(DataModel::CurrentLevel - showPassedCount, 0);
  bool rightAlign = false;
  for (int level = first; const Handle<RoadmapItem>& item : roadmapItems_) {
    const LevelShowData* bubble = OpenBubbleAt(level);
    // Goes before SetLevelTxt, which reads the level and type set here.
    SetState(*item, level++);
    item->SetLevelTxt(bubble, rightAlign);
    // Bubbles alternate sides from the left, and nodes without one don't count.
    if (bubble) rightAlign = !rightAlign;
  }
  return *roadmapItems_.at(DataModel::CurrentLevel - first);
}

void RoadmapView::SetState(RoadmapItem& item, int level) const {
  const bool isCurrent = level == DataModel::CurrentLevel;
  const bool isPassed = level < DataModel::CurrentLevel;
  item.levelIndex = level;
  item.itemType = isPassed ? ItemType::Passed : isCurrent ? ItemType::Current : ItemType::Future;
  item.backImg->style.tone = isPassed ? passedClr : isCurrent ? currentClr : passiveClr;
  item.animator->SetEnabled(isCurrent);
  item.GetNode().SetLocalScale(isCurrent ? kCurrentScale : 1);
}

void RoadmapView::MarkCurrent(RoadmapItem& current) {
  currentItemPattern->SetParent(current.GetNode());
  currentItemPattern->SetLocalPosition({0, 2.3f, 0}).SetLocalScale(1);
  currentLevelTxt->SetText(std::to_string(DataModel::CurrentLevel + 1));
  // Measures how far the current node is above its target height and lowers the content by that
  // much. A repeated call finds 0 and moves nothing.
  const float excess = current.GetNode().Position().y - currentItemCenter->Position().y;
  contentRect->GetNode().SetPosition(contentRect->GetNode().Position() - Vec3(0, excess, 0));
}

}  // namespace kestrow
