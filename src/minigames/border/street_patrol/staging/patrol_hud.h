#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "minigames/border/street_patrol/patrol_records.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"

namespace kestrow {
class Graphic;
namespace kit {
class StepMarkers;
}
}  // namespace kestrow

namespace kestrow::CopPatrol {

class StreetCop_GameManager;
class StreetCop_UIManager;

/// The screen's manager, and those of its parts that only inform.
struct PatrolHud {
  Handle<StreetCop_UIManager> ui;
  Handle<kit::StepMarkers> markers;
  Handle<Node> aimHint;
  Handle<Node> searchGuide;
  Handle<Node> searchSight;
  Handle<Node> searchHand;
  Handle<Node> foundName;  ///< The found thing's name, above the ring that fills round it.
  Handle<Node> chaseStrip;
  Handle<Node> chaseHint;  ///< Waits for the radio, which answers the decision that set off the chase.
  std::vector<Handle<Graphic>> chances;  ///< One goes out with each failed dodge.
};

/// Over the markers: `videoBadge` is the one that the video offer hides.
PatrolHud BuildHud(Node& patrol, StreetCop_GameManager& game, Node& videoBadge, const VariantRecord& variant);

// What the car ticket's screen shares with the street's.
/// The finder's marker, and the ring that fills over whoever it rests on.
void BuildRadar(Node& hud, StreetCop_UIManager::Settings& ui);
/// The hint and the hand that wait for the first press, and the hint that follows it, which is answered.
Handle<Node> BuildStartHints(Node& hud, StreetCop_UIManager::Settings& ui, int holdText);

}  // namespace kestrow::CopPatrol
