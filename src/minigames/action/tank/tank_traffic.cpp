/*
 * Moves the chase's cars along their paths by distance travelled, reports a loss at the finish,
 * and passes knocks on traffic cars to their drivers. A pursuer times its start by the getaway
 * car's distance.
 */
#include "minigames/action/tank/tank_traffic.h"

#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/physics/collider.h"

namespace kestrow::TankLevel {
namespace {

constexpr float kHeadStart = 10;

}  // namespace

void TankCarPathFollower::Reseting() {
  distanceTravelled_ = 0;
  canMove_ = !settings.isCop;
  settings.path->Place(GetNode(), 0);
}

void TankCarPathFollower::OnUpdate() {
  // Once set, canMove_ holds until the next reset, so the siren sounds once a run. At a distance
  // of exactly 10 the pursuer still waits.
  if (settings.isCop && !canMove_ && settings.enemyCar->GetDistance() > kHeadStart) {
    SoundManager::Play(WhichSound::Siren);
    canMove_ = true;
  }
  if (!canMove_ || !settings.gameManager->IsThatState(TankState::None)) return;
  distanceTravelled_ += settings.speed * Time::Delta();
  settings.path->Place(GetNode(), distanceTravelled_);
}

void TankCarPathFollower::OnTriggerEnter(Collider& other) {
  if (other.HasTag(tags::kFinish)) settings.gameManager->GameFailed();
}

void ConstantMove::OnContactEnter(const Contact& contact) {
  if (contact.other.HasTag(tags::kMissile)) driver->Crash(isLeft ? "RocketHitL" : "RocketHitR");
  if (contact.other.HasTag(tags::kPlayer)) driver->Crash(isLeft ? "TankHitL" : "TankHitR");
}

}  // namespace kestrow::TankLevel
