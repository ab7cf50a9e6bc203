#pragma once

#include <array>

#include "art/dogs/dog.h"
#include "engine/render/particle_effect.h"

namespace kestrow::SnifferDog {

class DetectionDogController;

/// What the search looks like: the scooter leans and rolls, and the dog in its sidecar follows the scent.
class ScooterActing final : public Component {
 public:
  Handle<DetectionDogController> controller;
  Handle<Node> chassis;  ///< Swings after the scooter's own node, which turns at once.
  std::array<Handle<Node>, 2> wheels;
  float wheelRadius = 1;
  Handle<Dog> dog;
  Handle<ParticleEffect> scent;  ///< Rises from the suspect's suitcase.

 private:
  void OnStart() override;
  void OnUpdate() override;

  void Ride();
  void Sniff();
  void Brake();

  Vec3 lastPosition_;
  float speed_ = 0;
  float yaw_ = 0;
  float wheelAngle_ = 0;
};

}  // namespace kestrow::SnifferDog
