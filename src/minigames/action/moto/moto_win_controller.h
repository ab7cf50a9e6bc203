#pragma once

#include "engine/render/particle_emitter.h"
#include "minigames/action/moto/moto_chase_parts.h"

namespace kestrow::MotoLevel {

/// The finale of a won chase, a little under 4 s: the police bike closes in beside the suspect's, the two
/// ride on together, the camera zooms in as the rider leans over, the right leg kicks through its IK target,
/// and the suspect's bike crashes with its rider thrown off while the camera and the leg come back.
struct MotoWinSettings {
  Handle<Node> player, target;  ///< The two bikes.
  Vec3 followOfset;             ///< Where the police bike ends its approach, from the suspect's.
  float getCloseSpeed = 6;      ///< Of the approach, units a second.
  /// How near, across and along, the middles of the two bikes may come: the approach starts behind him, often
  /// in his lane, and goes round his back wheel to his side rather than straight through him.
  Vec2 keepClear{1.05f, 2.4f};
  float moveConstantSpeed = 14;         ///< Of the ride together, units a second.
  float moveStopTime = 1.4f;            ///< Seconds from the win that they ride together.
  float kickStartTime = 1.2f;           ///< Seconds from the win to the zoom: at most `moveStopTime`.
  float moveForwardTwwenSpeed = 0.22f;  ///< Units forward for each update of the zoom and the kick.

  Handle<Node> camFollowTarget;               ///< The camera's follow point, on the police bike.
  Vec3 camZoomTargetPos, camFollowTargetPos;  ///< Its local place zoomed in, and after the kick.
  Handle<Node> rotationPlayer;                ///< Rolled by 20 degrees towards the suspect during the zoom.
  float zoomDuration = 0.8f, kickDuration = 0.35f;
  float lerpEndValue = 1;

  Handle<Node> rLegTarget, rLegHint;                     ///< Of the right leg's IK.
  Vec3 rLegTargetPos, rLegTargetRot, rLegHintTargetPos;  ///< The kick's pose, local; the rotation in degrees.

  Handle<MotoCrash> kickMotor;  ///< The suspect's.
  float forcePower = 900;       ///< Of the blast that throws the suspect off.
  Handle<MotoLevelManager> manager;
  Handle<ParticleEmitter> speedLines, boomEffect;
};

class MotoWinController final : public Component, public IResetable {
 public:
  MotoWinSettings settings;
  void Configure(MotoWinSettings given) { settings = std::move(given); }

  void Reseting() override;
  bool Kicked() const { return kicked_; }

 private:
  struct LegPose {
    Vec3 target, targetEuler, hint;
  };

  void OnPhysicsStep() override;
  void GoPoint(float step);
  Vec3 KeptClear(Vec3 from, Vec3 to) const;
  void GoConstantForward(float step);
  void ZoomIn();
  void Kick();
  void BackToKick();
  void RideOn() const;
  LegPose LegNow() const;
  void PoseLeg(const LegPose& from, const LegPose& to, float fraction) const;

  LegPose rest_;
  bool isInited_ = false;
  float kickTimer_ = 0;
  float lerpTimer_ = 0;
  bool sequenceStarted_ = false;   ///< The approach is over.
  bool sequenceFinished_ = false;  ///< The zoom has started.
  bool kicked_ = false;
};

}  // namespace kestrow::MotoLevel
