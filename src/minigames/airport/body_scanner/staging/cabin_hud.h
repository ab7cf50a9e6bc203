#pragma once

#include "engine/ui/image.h"
#include "minigames/airport/body_scanner/xray_kabin_ui.h"

namespace kestrow::XrayKabin {

struct CabinHud {
  Node& hud;
  XrayKabinUI& ui;  ///< Made first, since its buttons call it; the scene gives it its settings.
  CabinScreenParts screen;
  Node& tablet;
  std::vector<Handle<Image>> silhouettes;  ///< On the tablet's body, one for each item a passenger can carry.
};

/// The tablet at the right, the decision buttons, the list of finds, and the fight's tools.
CabinHud BuildHud(Node& root, float tabletUnitsPerMetre);

}  // namespace kestrow::XrayKabin
