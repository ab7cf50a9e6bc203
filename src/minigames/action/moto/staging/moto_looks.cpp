#include "minigames/action/moto/staging/moto_looks.h"

#include "engine/frame/time.h"

namespace kestrow::MotoLevel {
namespace {

/// From the view's middle to that of each side's streaks, 16 ahead, where the view is about 9 wide.
constexpr float kSideAway = 2.9f, kSideWidth = 2.4f;
constexpr float kOutward = 0.3f;  ///< Across the view, for each unit towards the eye.

class WheelSpin final : public Component {
 public:
  WheelSpin(Node& front, Node& rear) : front_(front), rear_(rear) {}

 private:
  void OnStart() override { last_ = GetNode().Position(); }
  void OnUpdate() override {
    const Vec3 now = GetNode().Position();
    const float rolled = Dot(now - std::exchange(last_, now), GetNode().Forward());
    turned_ = std::fmod(turned_ + rolled / kBikeWheelRadius * kRadToDeg, 360.0f);
    for (Node* wheel : {front_.Get(), rear_.Get()}) wheel->SetLocalEuler({turned_, 0, 0});
  }

  Handle<Node> front_, rear_;
  Vec3 last_;
  float turned_ = 0;
};

class RideFollower final : public Component {
 public:
  RideFollower(Node& bike, const MotoCrash& crash, const MotoLevelManager& level)
      : bike_(bike), crash_(crash), level_(level) {}

 private:
  void OnStart() override { GetNode().SetPosition(Aim()); }
  void OnLateUpdate() override {
    const Vec3 at = GetNode().Position();
    if (crash_->HasCrashed()) {
      // Onto the middle between the bike and its thrown rider, across the whole way, and after them as they
      // slide on: in an outer lane, most of the way left the fall at the picture's edge, and left behind
      // the two lay small in it.
      const Vec3 wreck = (bike_->Position() + crash_->RiderPosition()) / 2.0f - kForward * kBehindWreck;
      const float follow = Clamp01(kOntoWreck * Time::Delta());
      GetNode().SetPosition({Lerp(at.x, wreck.x, follow), at.y, Lerp(at.z, wreck.z, follow)});
      return;
    }
    const Vec3 aim = Aim();
    // Along the road at once; across it a little late and not all the way, so that a lane change shows.
    GetNode().SetPosition({Lerp(at.x, aim.x, kSideways * Time::Delta()), aim.y, aim.z});
  }
  /// In the finale, right behind the bike, whose close-up is framed from there.
  Vec3 Aim() const {
    return bike_->Position() * Vec3(level_->IsThatState(MotoState::Win) ? 1 : kAcross, 1, 1);
  }

  static constexpr float kAcross = 0.7f, kSideways = 4;
  static constexpr float kOntoWreck = 2, kBehindWreck = 1;
  Handle<Node> bike_;
  Handle<const MotoCrash> crash_;
  Handle<const MotoLevelManager> level_;
};

class OffTheKerb final : public Component {
 public:
  OffTheKerb(const MotoCrash& crash, float leftmost) : crash_(crash), leftmost_(leftmost) {}

 private:
  void OnPhysicsStep() override {
    if (!crash_->settings.manager->IsThatState(MotoState::Win) || crash_->HasCrashed()) return;
    const Vec3 at = GetNode().Position();
    if (at.x < leftmost_)
      GetNode().SetPosition({Lerp(at.x, leftmost_, Clamp01(kRate * Time::Delta())), at.y, at.z});
  }

  static constexpr float kRate = 3;  ///< Per second.
  Handle<const MotoCrash> crash_;
  float leftmost_;
};

/// More streaks the faster the ride: none standing still.
class LinePace final : public Component {
 public:
  explicit LinePace(const MotoLevelManager& level) : level_(level) {}

 private:
  void OnUpdate() override {
    for (ParticleEmitter* side : GetNode().FindAll<ParticleEmitter>(Among::All))
      side->Options().rate = kMostLines * level_->Acceleration();
  }

  static constexpr float kMostLines = 55;  ///< On each side.
  Handle<const MotoLevelManager> level_;
};

/// Streaks down either side of the view, flying out past it: a particle draws out only along its flight
/// across the view, so those that flew straight at the eye were dots, and a swarm of them read as snow.
ParticleOptions SpeedLines(float side) {
  return {.loop = true,
          .lifetime = {0.35f, 0.5f},
          .speed = {38, 48},
          .direction = Normalized(-kForward + kRight * (side * kOutward)),
          .spread = 1,
          .area = {kSideWidth, 7, 3},
          .local = true,
          // Thin and long, bold enough to read as speed against the pale tarmac and the sky.
          .size = {0.1f, 0.15f},
          .fade = 0.5f,
          .colors = {kWhite.WithAlpha(0.9f)},
          .stretch = 0.12f,
          .shape = ParticleShape::Soft};
}

}  // namespace

void SpinWheels(Node& bike, const Motorbike& parts) {
  bike.Add<WheelSpin>(parts.frontWheel, parts.rearWheel);
}

void FollowRide(Node& rig, Node& bike, const MotoCrash& crash) {
  rig.Add<RideFollower>(bike, crash, *crash.settings.manager);
}

void KeepOffTheKerb(Node& suspect, const MotoCrash& crash, float leftmost) {
  suspect.Add<OffTheKerb>(crash, leftmost);
}

ParticleEmitter& AddSpeedLines(Node& camera, const MotoLevelManager& level) {
  // The left side's, with the right side's below it as a second layer, which its play and stop reach.
  Node& left = camera.AddChild("SpeedLines", {.position = kForward * 16.0f - kRight * kSideAway});
  left.Add<LinePace>(level);
  left.AddChild("Right", {.position = kRight * 2.0f * kSideAway}).Add<ParticleEmitter>(SpeedLines(1));
  return left.Add<ParticleEmitter>(SpeedLines(-1));
}

}  // namespace kestrow::MotoLevel
