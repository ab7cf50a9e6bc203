#include "minigames/action/moto/staging/moto_looks.h"

#include "engine/frame/time.h"

namespace kestrow::MotoLevel {
namespace {

/// From the view's middle to that of each side's streaks, 16 ahead, where the view is about 9 wide.
constexpr float kSideAway = 3.4f, kSideWidth = 2.4f;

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
    if (crash_->HasCrashed()) return;
    const Vec3 aim = Aim();
    const Vec3 at = GetNode().Position();
    // Along the road at once; across it a little late and not all the way, so that a lane change shows.
    GetNode().SetPosition({Lerp(at.x, aim.x, kSideways * Time::Delta()), aim.y, aim.z});
  }
  /// In the finale, right behind the bike, whose close-up is framed from there.
  Vec3 Aim() const {
    return bike_->Position() * Vec3(level_->IsThatState(MotoState::Win) ? 1 : kAcross, 1, 1);
  }

  static constexpr float kAcross = 0.7f, kSideways = 4;
  Handle<Node> bike_;
  Handle<const MotoCrash> crash_;
  Handle<const MotoLevelManager> level_;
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

  static constexpr float kMostLines = 30;  ///< On each side.
  Handle<const MotoLevelManager> level_;
};

/// Streaks down either side of the view, clear of its middle: one that flew at the eye from there was seen
/// end on, as a dot, and a swarm of such dots read as snow.
ParticleOptions SpeedLines() {
  return {.loop = true,
          .lifetime = {0.35f, 0.5f},
          .speed = {38, 48},
          .direction = -kForward,
          .spread = 1,
          .area = {kSideWidth, 7, 3},
          .local = true,
          // Thin and long, bold enough to read as speed against the pale tarmac and the sky.
          .size = {0.07f, 0.11f},
          .fade = 0.5f,
          .colors = {kWhite.WithAlpha(0.85f)},
          .stretch = 0.1f,
          .shape = ParticleShape::Soft};
}

}  // namespace

void SpinWheels(Node& bike, const Motorbike& parts) {
  bike.Add<WheelSpin>(parts.frontWheel, parts.rearWheel);
}

void FollowRide(Node& rig, Node& bike, const MotoCrash& crash) {
  rig.Add<RideFollower>(bike, crash, *crash.settings.manager);
}

ParticleEmitter& AddSpeedLines(Node& camera, const MotoLevelManager& level) {
  // The left side's, with the right side's below it as a second layer, which its play and stop reach.
  Node& left = camera.AddChild("SpeedLines", {.position = kForward * 16.0f - kRight * kSideAway});
  left.Add<LinePace>(level);
  left.AddChild("Right", {.position = kRight * 2.0f * kSideAway}).Add<ParticleEmitter>(SpeedLines());
  return left.Add<ParticleEmitter>(SpeedLines());
}

}  // namespace kestrow::MotoLevel
