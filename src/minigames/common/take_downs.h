#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "minigames/common/position_rotation_holder.h"
#include "minigames/common/take_down_moves.h"

namespace kestrow {

/// An officer who is only seen during a take-down.
struct AnimationPuppetData {
  Handle<Animator> animator;
  Handle<Node> transform;
  PositionRotationHolder startTransform;
};

struct AnimationData {
  std::vector<AnimationPuppetData> pupetList;  ///< Misspelt: puppets.
};

/// Where the levels differ. Times are in seconds.
struct TakeDownOptions {
  bool hidesPassenger = false;  ///< With the last officer. Otherwise the passenger stays on the floor.
  float passengerFade = 0;      ///< Into each of the passenger's states.
  /// From the knee's officer showing to the blow; the officer stays 1.32 s after it.
  float kneeLandsAfter = 1.32f;
  /// The kick's and the knee's bursts where the blow lands. The camera shakes either way.
  bool impactEffects = true;
  /// The share of "Dying" that the knee skips, a shudder on the spot; without it the passenger cross-fades
  /// into the state as it stands.
  std::optional<float> dyingFrom = 0.2f;

  // The triple jump's.
  float passengerAnimationDelay = 1;
  float firstCopDelay = 1;
  float secondCopDelay = 1;
  float thirdCopDelay = 1;

  // Clips for two.
  float partnerFade = 0;  ///< Into the move, which the partner always plays from its start.
  float suspectFade = 0;
  /// How long the partner stays, after which it is hidden and the move is over. Without it the level hides
  /// the partner, and the move is over when its stance says.
  std::optional<float> partnerStays;
};

/// Where the partner of a clip for two stands as it begins.
struct TakeDownStance {
  Pose pose;
  /// The pose's position is in the suspect's space and the partner faces the way that the suspect does;
  /// otherwise the pose is in the world.
  bool besideSuspect = false;
  float seconds = 0;           ///< How long the move lasts, where the options do not say.
  std::vector<float> blowsAt;  ///< Seconds into the move; see `BlowsOf` in take_down_stage.h.
};

/// Who is taken down.
struct TakeDownTarget {
  Handle<Animator> body;
  /// Switched on as the kick's officer comes in, and as the knee lands; may be null.
  Handle<Rig> rig = {};
  Handle<Node> node = {};  ///< Whom a partner stands by: the body's node unless set.

  Node& Suspect() const { return node ? *node : body->GetNode(); }
};

/// What a level's take-downs are given once, as `AddTakeDowns` (take_down_stage.h) adds them. The level may
/// change the options and the stances between moves; a move reads them as it begins.
struct TakeDownSettings {
  TakeDownOptions options;
  TakeDownRotation rotation;
  /// Needed by `Next` and `PlayNext` alone, which throw std::bad_optional_access without one, but for a
  /// rotation `AtRandom`.
  std::optional<TakeDownCounter> counter;
  Handle<Camera> levelCamera;  ///< Shaken by the blows of the airport moves; unused by clips for two.
  /// The officer of the clips for two, and where it starts each. Without one, the airport's officers come.
  Handle<Animator> partner;
  std::map<TakeDownMove, TakeDownStance> stances;
};

/// The airport's officers, each seen only during its move, with the bursts where the kick and the knee land:
/// made by `AddTakeDowns` and kept by the service from then on.
struct AirportTakeDownCrew {
  AnimationData tripleJump;  ///< Its three officers.
  AnimationData kick;        ///< Its one.
  AnimationData knee;        ///< Its one.
  Handle<ParticleEffect> kickBurst;
  Handle<ParticleEffect> kneeBurst;
};

/// The take-downs of a level: it picks the next move by the level's counter and plays it, with the officers
/// that `take_down_stage.h` enlists. Every routine runs on this component, and the suspect is held by
/// handle, so a level that is unloaded mid-move, or a suspect who goes, ends the move silently.
///
/// A level's description may name a take-down controller of its own: this component is it, as it is the
/// sniffer dog's `DetectionArrestAnimationController`. The passport check's `AnimationOne` and
/// `AnimationTwo` are its kick and knee, without a rig, bursts or the skipped shudder, and with the knee
/// landing after 1.28 s:
///
///     .options = {.kneeLandsAfter = 1.28f, .impactEffects = false, .dyingFrom = std::nullopt}
class ArrestAnimationController final : public Component {
 public:
  explicit ArrestAnimationController(TakeDownSettings settings) : settings(std::move(settings)) {}

  TakeDownSettings settings;

  Event<> began;  ///< An officer of a clip for two has come.
  /// With the shake of an airport move, and at each of the stance's `blowsAt` of a clip for two, whose own
  /// events shake and sound.
  Event<> struck;
  /// 2.5 s after a kick began and 3.74 s after a knee, with the knee's default `kneeLandsAfter`; as a partner
  /// goes.
  Event<> finished;

  /// The move that the counter stands at, which it then moves past.
  TakeDownMove Next() {
    return settings.rotation.step == CounterStep::AtRandom
               ? RandomTakeDown(settings.rotation)
               : NextTakeDown(settings.rotation, settings.counter.value());
  }
  void Play(TakeDownMove move, const TakeDownTarget& suspect);
  TakeDownMove PlayNext(const TakeDownTarget& suspect);
  /// The partner to where `move` begins, shown. `Play` does it too.
  void Stand(TakeDownMove move, const Node& suspect);

  /// No level has this one in its rotation.
  void ArrestAnimation_TripleJump(Animator& passenger);

  /// The airport's officers, once, for a level without a partner.
  void Enlist(AirportTakeDownCrew crew) { crew_ = std::move(crew); }
  /// Who comes for `move`, each hidden but while the move plays: the kick's or the knee's officer, the triple
  /// jump's three in the order that they come, or the partner of a clip for two. Staging that follows a move
  /// with the camera watches them.
  std::vector<Handle<Node>> OfficersOf(TakeDownMove move) const;

 private:
  struct Jump;

  /// `rig` may be null; the kick switches it on as its officer comes in, the knee as it lands.
  Routine FlyingKick(Handle<Animator> passenger, Handle<Rig> rig);
  Routine FlyingKnee(Handle<Animator> passenger, Handle<Rig> rig);
  Routine JumpIn(Jump jump);
  Routine LookAround(Handle<Animator> passenger);
  Routine DropIn(Handle<Animator> passenger);
  void PlayForTwo(TakeDownMove move, const TakeDownTarget& suspect);

  void ResetFirstAnimationScene();
  void ShakeCam();
  void Strike(ParticleEffect& impact);
  void Finish(Node& officer, const Handle<Animator>& passenger);

  AirportTakeDownCrew crew_;
  RoutineHandle partnerLeaves_;
};

}  // namespace kestrow
