#pragma once

#include <map>
#include <vector>

#include "art/ui/theme.h"
#include "core/events/singleton.h"
#include "shell/flow/level_show_data.h"
#include "shell/roadmap/passed_bubbles.h"

namespace kestrow {

class RoadmapItem;

/// The road of levels round the current one. Its unlock bubbles also lock and open the inventory's tabs.
class RoadmapView final : public Singleton<RoadmapView> {
 public:
  Handle<Node> canvasObj;
  Handle<Node> itemParent;
  Handle<Node> currentItemPattern;  ///< The marker, which moves to the current node.
  Handle<Label> currentLevelTxt;
  kit::Tone passedClr, currentClr, passiveClr;
  Handle<RectTransform> backLineRect, frontLineRect;
  Handle<RectTransform> contentRect;
  Handle<Node> currentItemCenter;  ///< The content scrolls until the current node is at its height.
  int showPassedCount = 2;
  std::vector<LevelShowData> levelShowDatas;  ///< Of two for one level, the later shows.

  void OnSetupView();
  /// However often it is called, a tap counts once.
  void OnButtonClickAssign();

  /// It stays hidden until the first level is behind the player.
  void OpenRoadmap();
  void OnHideEvent() { SetRoadmapCanvas(false); }
  void SetRoadmapCanvas(bool shown) { canvasObj->SetActive(shown); }

  /// Marks the bubble of that level as passed, if it has one, whatever `state` says.
  static void WriteLevelTypeBubbles(int index, bool state = true);
  bool GetBubbleState(int index) const { return levelBubblePassed_.Contains(index); }
  /// The first level of that type from the current one on, or -1.
  static int GetNextMechanicLevelIndex(int levelTypeIndex);

 private:
  void PlaceBubbles();
  const LevelShowData* OpenBubbleAt(int level) const;
  void SetSkinTabStates() const;
  RoadmapItem& FillItems();
  void SetState(RoadmapItem& item, int level) const;
  void MarkCurrent(RoadmapItem& current);

  std::vector<Handle<RoadmapItem>> roadmapItems_;
  std::map<int, LevelShowData> levelShowDataBubbles_;  ///< By level.
  PassedBubbles levelBubblePassed_;
};

}  // namespace kestrow
