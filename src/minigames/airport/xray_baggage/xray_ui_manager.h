#pragma once

#include "art/ui/progress.h"
#include "core/util/scene/resetable.h"
#include "minigames/airport/xray_baggage/xray_records.h"
#include "minigames/common/in_level_ad.h"

namespace kestrow::XrayBaggage {

class XrayBaggageGameManager;

/// What the HUD and the scene give the screen, once: the HUD makes all of it but the rules, which the scene
/// adds.
struct XrayUISettings {
  Handle<XrayBaggageGameManager> gameManager;  ///< Takes the decisions.
  std::vector<XrayPictureData> pictures;       ///< From the records: what each X-ray picture holds.

  Handle<kit::StepMarkers> quataImages;  ///< One for each passenger of the day.
  Handle<Graphic> screenImage;           ///< The scanner's screen, tinted by the verdict.
  Handle<Label> objectsName;             ///< The list of what the bag holds.
  Handle<Node> arrestPanel;              ///< The two decision buttons.
  Handle<Node> dailyQuataPanel;          ///< The day's quota met, shown after the last passenger.
  /// The screen's tints: a bag that holds something forbidden, one that does not, and before a scan.
  Color redColor = Rgb(0x74101e), greenColor = Rgb(0x0a4d32), defaultColor = Rgb(0x102457);
};

/// The scanner's screen, the decision buttons and the day's quota ("quata").
class XrayUIManager final : public Component, public IResetable {
 public:
  void Configure(XrayUISettings given) { settings = std::move(given); }
  XrayUISettings settings;

  void Reseting() override;

  void ArrestButtonEvent();
  void LetGoButtonEvent();

  /// Lists what is in that picture. An index that no picture has leaves the list as it is.
  void SetObjectNames(int index);
  void ClearObjectNames() { settings.objectsName->SetText(""); }
  void SetScreenUI(bool isGuilty) {
    settings.screenImage->color = isGuilty ? settings.redColor : settings.greenColor;
  }
  void ResetScreenUI() { settings.screenImage->color = settings.defaultColor; }
  void SetActiveArrestCanvas(bool active) { settings.arrestPanel->SetActive(active); }
  /// The last marker stays current to the end.
  void UpdateRoadMap(int step);
  void OpenDailyQuataFinished() { settings.dailyQuataPanel->SetActive(true); }

 private:
  void Decide(void (XrayBaggageGameManager::*decision)());

  InLevelAdGate adGate_;  ///< The ad before the second decision; its count is the level's `inLevelAdCounter`.
};

}  // namespace kestrow::XrayBaggage
