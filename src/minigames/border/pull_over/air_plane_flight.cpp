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
  GetNode().SetPosition(starterPoint);
  co_await Seconds(kFirstFlightAfter);
  ShowOnly(planeIndex_ % 2);
  flightReady_ = true;
  After(soundDelay, [] { SoundManager::Play(WhichSound::FlightSound); });
}

void AirPlaneFlight::ShowOnly(int plane) {
  for (int i = 0; i < std::ssize(planes); ++i) planes[i]->SetActive(i == plane);
}

void AirPlaneFlight::OnLateUpdate() {
  if (!flightReady_ || !flightPath) return;
  if (distanceTraveled_ > maxPoint) {
    flightReady_ = false;
    return NextPlane();
  }
  distanceTraveled_ += speed * Time::Delta();
  Node& node = GetNode();
  node.SetPosition(flightPath->PointAt(distanceTraveled_, endOfPathInstruction));
  node.SetRotation(flightPath->RotationAt(distanceTraveled_, endOfPathInstruction));
}

void AirPlaneFlight::NextPlane() {
  ++planeIndex_;
  ShowOnly(planeIndex_ % 2);
  distanceTraveled_ = 0;
  flightReady_ = true;
  After(soundDelay, [] { SoundManager::Play(WhichSound::FlightSound); });
}

void AirPlaneFlight::ResetFlights() {
  taking_.Stop();
  GetNode().SetPosition(starterPoint);
  planeIndex_ = 0;
  flightReady_ = false;
  distanceTraveled_ = 0;
}

}  // namespace kestrow::PullOver
