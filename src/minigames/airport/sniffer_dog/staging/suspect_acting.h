#pragma once

#include "art/dogs/dog.h"
#include "art/people/figure.h"
#include "engine/animation/virtual_camera.h"

namespace kestrow::SnifferDog {

class DetectionDogManager;

inline constexpr float kTableFieldOfView = 44;

/// How the catch and the interrogation play out round the rules, which would run without it.
class SuspectActing final : public Component {
 public:
  Handle<DetectionDogManager> level;
  Handle<CameraDirector> director;
  Handle<Figure> suspect;
  Handle<Dog> tableDog;
  Handle<Node> lid;       ///< Of the open suitcase; unturned, it is shut.
  Handle<Node> contents;  ///< What would poke through a shut lid.
  Pose wideShot;          ///< For the table's camera, with room for a take-down.

 private:
  void OnStart() override;
  void OnUpdate() override;

  void Catch();
  void Startle();
  void OpenSuitcase();
  void Conclude(bool arrested);
  Routine GetAway();
  Vec3 Overhead() const;
  /// Slides the table's camera after an officer who rolls off to the suspect's side.
  void FollowTheTakeDown();

  bool hasStruck_ = false;      ///< The take-down's blow has landed: from then the camera follows it.
  float officerAside_ = 0;      ///< Across the room, where the officer of the take-down was last seen,
  float sinceOfficerWent_ = 1;  ///< and how long ago.
};

}  // namespace kestrow::SnifferDog
