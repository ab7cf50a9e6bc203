#pragma once

#include "minigames/action/rescue/rescue_records.h"

namespace kestrow {
class Node;
class ParticleEmitter;
}  // namespace kestrow

// Where the rescue's bullets leave and land: the muzzle's flash, and the chips, splinters, sparks and
// splashes of what they strike; and the mark over a gunman who has hit the player.
namespace kestrow::Rescue {

ParticleEmitter& MuzzleFlash(Node& muzzle);
ParticleEmitter& Impact(Node& parent, BulletMuzzleType surface);
void HitMark(Node& mark);

}  // namespace kestrow::Rescue
