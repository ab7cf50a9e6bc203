#pragma once

#include "minigames/action/rescue/staging/rescue_looks.h"

// The makers of a rescue level's working parts, each in the file of what it makes: the officer and the
// first-person rig, the gunmen, and the arsenal and pools. `AddRescueParts` calls them in turn, and the order
// matters: each wires itself to the parts made before it.
namespace kestrow::Rescue {

/// The tag of the hit zones, which the cross hair and the shots look for.
inline constexpr char kEnemy[] = "Enemy";

/// A clip that only lasts, for the stand-ins that have no looks.
SharedClip Still(float seconds, bool loop = false);

/// Makes `where`, which has its collider, a zone that takes hits; the head's are headshots.
HumanoidCollider& AddHitZone(Node& where, bool isHead);

/// The guns: of each basic one, enough for the bots of the busiest level and the player; of each skinned one,
/// the one that the player may hold.
void AddArsenal(Node& root, RescueBuild& build, const RescueRecords& records, const RescueLooks& looks);

/// The officer who walks in, the first-person rig at the eyes with the arms, and the camera that follows
/// the officer in. Gives the aim's settings but for its cross hair, which the HUD's builder completes and
/// gives.
PlayerRotator::Settings AddPlayer(Node& root, RescueBuild& build, const RescueLooks& looks);

/// The bullets, the armour that gunmen put on, the impacts and the damage numbers.
void AddPools(Node& root, RescueBuild& build, const RescueRecords& records, const RescueLooks& looks);

/// The gunmen of each kind, as many as the busiest level needs at once; after `AddPlayer`, whose eyes they
/// aim at.
void AddBots(Node& root, RescueBuild& build, const RescueRecords& records, const RescueLooks& looks);

}  // namespace kestrow::Rescue
