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

/// What the scene gives the sniffer dog's root, all of it the scene's: the search and its screen, the
/// take-downs, the three shots that it cuts between, and whether the variant's suspect is guilty.
struct DetectionDogLevelSettings {
  Handle<DetectionDogController> detectionDogController;
  Handle<DetectionDogUIController> detectionDogUIController;
  Handle<ArrestAnimationController> detectionArrestAnimationController;
  Handle<VirtualCamera> DogCam;     ///< Over the scooter, following it.
  Handle<VirtualCamera> TableCam;   ///< Over the customs table.
  Handle<VirtualCamera> GuiltyCam;  ///< Flies in on the suspect.
  DetectionDogLevelType levelType{};
};

/// The cameras, the arrest and the result. The scene holds only the variant that the counter stands at, and
/// gives the root its settings once, with `Configure`, after the parts that they name.
class DetectionDogManager final : public Component, public ILevel {
 public:
  void Configure(DetectionDogLevelSettings given) { settings = std::move(given); }
  DetectionDogLevelSettings settings;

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

  bool IsGuilty() const { return settings.levelType == DetectionDogLevelType::Arrest; }

 private:
  LevelSkeleton level_{kSnifferDogTable};
};

}  // namespace kestrow::SnifferDog
