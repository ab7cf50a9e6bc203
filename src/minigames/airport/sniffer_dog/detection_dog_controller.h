#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "minigames/airport/sniffer_dog/walkable_area.h"

namespace kestrow::SnifferDog {

class DetectionDogManager;
class DetectionDogUIController;

/// The search: steers the scooter, tells how near the suspect is, and takes a caught one to the table.
class DetectionDogController final : public Component {
 public:
  Handle<DetectionDogManager> Manager;
  Handle<DetectionDogUIController> UIController;

  Handle<Node> segvay;  ///< The scooter. On it and its rider, "Idle" is the state of moving.
  Handle<Animator> segvayAnimator;
  Handle<Animator> CopAnimator;
  Handle<Node> laser;
  WalkableArea walkable;
  float speed = 4;

  Handle<Node> distCanvas;
  std::array<Handle<Node>, 3> distImages;
  float veryfarDistance = 30;
  float farDistance = 20;
  float middleDistance = 10;
  float nearDistance = 5;
  float catchDistance = 1;

  Handle<Node> Guilty;  ///< The suspect, guilty or not.
  Handle<Animator> GuiltyFaceAnimator;
  Handle<Node> GuiltySuitCase;
  Handle<Node> GuiltyOpenSuitCase;
  Vec3 GuiltyCamPos;  ///< From the suspect; its x is mirrored when the rider would block the view.
  Handle<Node> DefaultGuiltyTransforms;  ///< The suspect's place at the table.

  Event<> caught;
  Event<> startled;
  Event<> questioned;

  void OnLevelInit();
  void OnLevelReset();

  Routine LookGuilty();
  void PlayFaceAnimation(std::string_view name);
  void FinalGuiltyAnimation(bool arrested);

  float GuiltyDistance() const { return Distance(segvay->Position(), Guilty->Position()); }
  bool IsSearching() const { return firstTouch_ && !isCatching_; }

 private:
  void OnPhysicsStep() override;

  void Movement();
  void CalculateGuiltyDist();
  void Signal(int bars, float period);
  void DistanceImage(bool shown, int bars);
  Routine SetHaptic(float period);
  void Catch();
  Routine Interrogate();
  void PlayOnUnit(std::string_view state);

  bool firstTouch_ = false;
  bool isCatching_ = false;
  bool giveHaptic_ = true;
};

}  // namespace kestrow::SnifferDog
