#pragma once

#include "engine/animation/virtual_camera.h"
#include "minigames/airport/sniffer_dog/sniffer_records.h"
#include "minigames/airport/sniffer_dog/sniffer_table.h"
#include "minigames/common/level/level_skeleton.h"
#include "minigames/common/take_downs.h"
#include "shell/flow/level.h"

namespace kestrow::SnifferDog {

class DetectionDogController;
class DetectionDogUIController;

enum class DetectionDogCamType { Dog, Table, Guilty };

/// The cameras, the arrest and the result. The scene holds only the variant that the counter stands at.
class DetectionDogManager final : public Component, public ILevel {
 public:
  Handle<DetectionDogController> detectionDogController;
  Handle<DetectionDogUIController> detectionDogUIController;
  Handle<ArrestAnimationController> detectionArrestAnimationController;
  Handle<VirtualCamera> DogCam;
  Handle<VirtualCamera> TableCam;
  Handle<VirtualCamera> GuiltyCam;
  DetectionDogLevelType levelType{};
  /// Picks the take-down: even is the kick and odd the knee. It is not saved.
  int arrestAnimationCounter = 0;

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;

  void CameraSetter(DetectionDogCamType type);
  /// Flies from over the scooter to `offset` from the suspect, and goes on with the catch.
  Routine ChangeDogCam(Vec3 offset, Handle<Node> suspect);

  void ArrestPassenger(Animator& passenger, Rig* rig);
  void Win();
  void Lose();

  bool IsGuilty() const { return levelType == DetectionDogLevelType::Arrest; }

 private:
  LevelSkeleton level_{kSnifferDogTable};
};

}  // namespace kestrow::SnifferDog
