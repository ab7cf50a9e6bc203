#pragma once

#include <vector>

#include "progression/ladders/ladder_terms.h"
#include "progression/ladders/mission_ui_item.h"
#include "shell/needs/ladders.h"

namespace kestrow {

class RailButton;

/// The way into a side game: a home button that unlocks at some level, and a panel with the last finished
/// mission, the current one and those to come. It saves nothing of its own.
class MissionLadder final : public Component, public IMissionLadder {
 public:
  explicit MissionLadder(const LadderTerms& terms) : terms_(terms) {}

  std::vector<Handle<MissionUIItem>> missionUIItems;  ///< From the top.
  Handle<Node> panelObj;
  Handle<RailButton> mainBtn;
  int captionID = 0;  ///< What the button says once it is unlocked.

  bool State() const override;
  void OpenLadder() override;
  bool IsShown() const override { return panelObj && panelObj->IsActive(); }
  void ButtonCheck() override;

  void OnCloseBtnClick();
  void OnPlayBtnClick();
  void OnPlayVidBtnClick();

 private:
  void OnEnable() override;

  int CurrentMissionIndex() const;
  std::optional<MissionNeed> NeedOf(int mission) const;
  MissionState StateOf(int mission) const;
  void SetMissions();
  bool Pay(const MissionNeed& need) const;
  void AfterClickPlay();
  void HoldPopupQueue();
  void ResumePopupQueue();

  const LadderTerms& terms_;
  bool resumePopupQueueOnClose_ = false;
};

}  // namespace kestrow
