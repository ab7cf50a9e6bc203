#pragma once

#include "art/ui/progress.h"
#include "core/util/scene/resetable.h"
#include "minigames/airport/xray_baggage/xray_records.h"
#include "minigames/common/in_level_ad.h"

namespace kestrow::XrayBaggage {

class XrayBaggageGameManager;

/// The scanner's screen, the decision buttons and the day's quota ("quata").
class XrayUIManager final : public Component, public IResetable {
 public:
  Handle<XrayBaggageGameManager> gameManager;
  std::vector<XrayPictureData> pictures;

  Handle<kit::StepMarkers> quataImages;
  Handle<Graphic> screenImage;
  Handle<Label> objectsName;
  Handle<Node> arrestPanel;
  Handle<Node> dailyQuataPanel;
  Color redColor, greenColor, defaultColor;

  void Reseting() override;

  void ArrestButtonEvent();
  void LetGoButtonEvent();

  /// Lists what is in that picture. An index that no picture has leaves the list as it is.
  void SetObjectNames(int index);
  void ClearObjectNames() { objectsName->SetText(""); }
  void SetScreenUI(bool isGuilty) { screenImage->color = isGuilty ? redColor : greenColor; }
  void ResetScreenUI() { screenImage->color = defaultColor; }
  void SetActiveArrestCanvas(bool active) { arrestPanel->SetActive(active); }
  /// The last marker stays current to the end.
  void UpdateRoadMap(int step);
  void OpenDailyQuataFinished() { dailyQuataPanel->SetActive(true); }

 private:
  void Decide(void (XrayBaggageGameManager::*decision)());

  InLevelAdGate adGate_;  ///< The ad before the second decision; its count is the level's `inLevelAdCounter`.
};

}  // namespace kestrow::XrayBaggage
