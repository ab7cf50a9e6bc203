#pragma once

#include "engine/scene/node.h"

namespace kestrow::CopPatrol {

class CamController;
class CharController;
class PatrolRules;
class StreetCop_GameManager;

/// How far the officer's road goes on past the last suspect.
inline constexpr float kWalkPastLast = 10;

// What every patrol has, whoever it checks: the officer on his road, and the camera over his shoulder with
// the finder. Each wires itself to the parts of `game` that are built before it.

/// After the HUD, on a road that ends `kWalkPastLast` past the last suspect.
CharController& BuildOfficer(Node& patrol, StreetCop_GameManager& game, float lastSuspect);
/// After the officer.
CamController& BuildCamera(Node& patrol, StreetCop_GameManager& game);
/// The video badge and the tutorial's arrow.
void BuildMarkers(Node& patrol, StreetCop_GameManager& game);
/// They hear in this order: the camera must have let go of a suspect before the officer walks on.
void ListenToRules(PatrolRules& rules, StreetCop_GameManager& game);
/// The parts that the HUD's buttons and the officer's dodges reach, once all are built.
void WireParts(StreetCop_GameManager& game);

}  // namespace kestrow::CopPatrol
