#pragma once

#include "art/ui/speech.h"
#include "minigames/airport/xray_baggage/band_controller.h"
#include "minigames/airport/xray_baggage/xray_ui_manager.h"

namespace kestrow::XrayBaggage {

struct XrayHud {
  XrayUIManager& ui;
  XrayUISettings uiSettings;  ///< All of the screen's but the rules, which the scene adds and gives.
  XrayManager& pictures;
  Passage<Vec2> pictureSpots;
  RectTransform& scanBar;
  Node& monitor;
  Node& hint;
  kit::SpeechParts bubble;
};

XrayHud BuildHud(Node& root, const std::vector<XrayPictureData>& pictures);

}  // namespace kestrow::XrayBaggage
