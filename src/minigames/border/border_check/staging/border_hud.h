#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "minigames/border/border_check/border_car_manager.h"
#include "minigames/border/border_check/border_records.h"

namespace kestrow::BorderCheck {

class BorderUI;
class MalManager;

/// The level's screen: the clues and the choices at the barrier, the tools, the notices of a search, the
/// counter of the goods, the analysis and the verdict, and the fight's tools.
struct BorderHud {
  Node& hud;
  BorderCarManager& cars;
  /// The queue's panels and buttons, for the scene to complete and give it.
  BorderCarManagerSettings carParts;
  BorderUI& ui;
  MalManager& collector;
};

/// A progress dot for each car of the day and a clue slot for each clue that the records ask for; `goods` is
/// the picture of what flies to the counter as it is collected.
BorderHud BuildBorderHud(Node& root, const BorderRecords& records, const Sprite& goods);

}  // namespace kestrow::BorderCheck
