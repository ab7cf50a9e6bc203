/*
 * Flies two planes in turn along one path while the component is enabled. Enabling starts a
 * routine that waits, shows the first plane and sets `flightReady_`. From then on each late update
 * adds to the distance travelled and poses the node there, until passing `maxPoint` swaps the
 * plane and restarts the distance from zero. Disabling stops the routine and goes back to the
 * first plane.
 */
#include "minigames/border/pull_over/air_plane_flight.h"

#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"

namespace kestrow::PullOver {
namespace {

constexpr float kFirstFlightAfter = 2;

}  // namespace

void AirPlaneFlight::Init() {
  taking_.Stop();
  taking_ = StartRoutine(Take());
}

Routine AirPlaneFlight::Take() {
  GetNode().SetPosition(settings.starterPoint);
  co_await Seconds(kFirstFlightAfter);
  ShowOnly(planeIndex_ % 2);
  flightReady_ = true;
  After(settings.soundDelay, [] { SoundManager::Play(WhichSound::FlightSound); });
}

void AirPlaneFlight::ShowOnly(int plane) {
  for (int i = 0; i < std::ssize(settings.planes); ++i) settings.planes[i]->SetActive(i == plane);
}

void AirPlaneFlight::OnLateUpdate() {
  if (!flightReady_ || !settings.flightPath) return;
  // At the default speed of 5 and `maxPoint` of 100, a flight lasts about 20 seconds.
  if (distanceTraveled_ > settings.maxPoint) {
    flightReady_ = false;
    return NextPlane();
  }
  distanceTraveled_ += settings.speed * Time::Delta();
  Node& node = GetNode();
  node.SetPosition(settings.flightPath->PointAt(distanceTraveled_, settings.endOfPathInstruction));
  node.SetRotation(settings.flightPath->RotationAt(distanceTraveled_, settings.endOfPathInstruction));
}

void AirPlaneFlight::NextPlane() {
  ++planeIndex_;
  ShowOnly(planeIndex_ % 2);
  distanceTraveled_ = 0;
  flightReady_ = true;
  After(settings.soundDelay, [] { SoundManager::Play(WhichSound::FlightSound); });
}

void AirPlaneFlight::ResetFlights() {
  taking_.Stop();
  GetNode().SetPosition(settings.starterPoint);
  planeIndex_ = 0;
  flightReady_ = false;
  distanceTraveled_ = 0;
}

}  // namespace kestrow::PullOver
