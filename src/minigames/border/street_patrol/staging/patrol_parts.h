#pragma once

#include "engine/scene/node.h"
#include "minigames/border/street_patrol/street_cop_game_manager.h"

namespace kestrow::CopPatrol {

class CamController;
class CharController;
class PatrolRules;
class StreetCop_UIManager;

/// How far the officer's road goes on past the last suspect.
inline constexpr float kWalkPastLast = 10;

/// The share of the officer's road past which walking on ends the level: a unit short of the last suspect or
/// car, who stands `last` along it from its start.
inline float LastShare(float last) { return (last - 1) / (last + kWalkPastLast); }

// What every patrol has, whoever it checks: the officer on his road, and the camera over his shoulder with
// the finder. Each wires itself to the parts that are built before it, which the variant's build gathers and
// gives `game` once they are all made.

/// The video badge and the tutorial's arrow, the first of the parts.
void BuildMarkers(Node& patrol, StreetCop_GameManager::Variant& parts);
/// After the HUD, on a road that ends `kWalkPastLast` past the last suspect.
CharController& BuildOfficer(Node& patrol, StreetCop_GameManager& game, StreetCop_UIManager& ui,
                             float lastSuspect);
/// After the officer.
CamController& BuildCamera(Node& patrol, StreetCop_GameManager& game, CharController& cop,
                           StreetCop_UIManager& ui);
/// Once `game` has the parts. They hear in this order: the camera must have let go of a suspect before the
/// officer walks on.
void ListenToRules(PatrolRules& rules, StreetCop_GameManager& game);
/// The parts that the HUD's buttons and the officer's dodges reach, once `game` has them all.
void WireParts(const StreetCop_GameManager& game);

}  // namespace kestrow::CopPatrol
