#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "minigames/border/border_check/border_car_manager.h"
#include "minigames/border/border_check/border_records.h"
#include "minigames/border/border_check/border_ui.h"
#include "minigames/border/border_check/mal_manager.h"

namespace kestrow::BorderCheck {

/// The level's screen: the clues and the choices at the barrier, the tools, the notices of a search, the
/// counter of the goods, the analysis and the verdict, and the fight's tools.
/// The parts of the queue, the verdict and the collector that the HUD makes, for the scene to complete with
/// the rest of the level and give each once.
struct BorderHudParts {
  BorderCarManagerSettings cars;
  BorderUISettings ui;
  MalManagerSettings collector;
};

struct BorderHud {
  Node& hud;
  BorderCarManager& cars;
  BorderUI& ui;
  MalManager& collector;
  BorderHudParts parts;
};

/// A progress dot for each car of the day and a clue slot for each clue that the records ask for; `goods` is
/// the picture of what flies to the counter as it is collected.
BorderHud BuildBorderHud(Node& root, const BorderRecords& records, const Sprite& goods);

}  // namespace kestrow::BorderCheck
