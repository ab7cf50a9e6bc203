#pragma once

#include "engine/frame/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "minigames/action/heli/heli_flight.h"
#include "minigames/action/heli/helicopter_game_manager.h"
#include "minigames/action/heli/staging/heli_sight.h"

// The helicopter chase's stagecraft: what moves the picture, not the rules.
namespace kestrow::HelicopterLevel {

/// As the rocket's blast throws the car up, it rolls it over onto its roof, burning: the blast, a push from
/// under its middle, only made it hop in its smoke and land on its wheels.
class Overturn final : public Component {
 public:
  Overturn(RigidBody& car, std::vector<Handle<Node>> flames) : car_(car), flames_(std::move(flames)) {}

 private:
  void OnEnable() override {
    car_->angularVelocity += car_->GetNode().Rotation() * kRoll;
    for (const Handle<Node>& flame : flames_) flame->SetActive(true);
  }
  /// The reset, which puts the blast away.
  void OnDisable() override {
    for (const Handle<Node>& flame : flames_) flame->SetActive(false);
  }

  /// Degrees a second about its own axes: half a turn in the second or so that it is up, nose a little high.
  static inline const Vec3 kRoll{-20, 0, 170};
  Handle<RigidBody> car_;
  std::vector<Handle<Node>> flames_;
};

/// Keeps its node facing down the road however the car that carries it turns: the finale's camera and the
/// rocket's aim hang from it, and tumbled with the car as the rocket rolled it over, under the road.
class KeepFacingTheRoad final : public Component {
  void OnUpdate() override { GetNode().SetRotation({}); }
  void OnLateUpdate() override { GetNode().SetRotation({}); }
};

/// The fleeing car rams the roadblock as it gets away: the blast goes off at its nose and flings the freed
/// barriers and cars away from it.
class Breakthrough final : public Component {
 public:
  Breakthrough(Node& car, std::vector<Handle<RigidBody>> bodies) : car_(car), bodies_(std::move(bodies)) {}

 private:
  void OnEnable() override {
    const Vec3 middle = car_->Position() + kUp;
    GetNode().SetPosition(middle + kForward * (kCarHull.z / 2));
    for (const Handle<RigidBody>& body : bodies_) body->AddExplosionImpulse(kBlow, middle, kReach);
  }

  static constexpr float kBlow = 5000, kReach = 10;  ///< About 10 units a second on a 300-mass part nearby.
  Handle<Node> car_;
  std::vector<Handle<RigidBody>> bodies_;
};

/// Pans the camera's follow point across the road to between the car and the sight, smoothly, so that the
/// long lens holds both wherever the car drives and the player slides; with the sight far off, it stays near
/// enough the car that the car and its tag are whole in the picture. The finale takes the point elsewhere,
/// and it is left alone there.
class SlidePan final : public Component {
 public:
  SlidePan(Node& home, Node& body, Node& car) : home_(home), body_(body), car_(car) {}

 private:
  void OnLateUpdate() override {
    if (GetNode().Parent() != home_.Get()) return;
    const float car = home_->ToLocal(car_->Position()).x;
    const float between = std::clamp((car + body_->LocalPosition().x) / 2, car - kCarRoom, car + kCarRoom);
    const Vec3 at = GetNode().LocalPosition();
    GetNode().SetLocalPosition({Lerp(at.x, between, Clamp01(kFollow * Time::Delta())), at.y, at.z});
  }

  static constexpr float kFollow = 3;  ///< Per second.
  /// From the car to the picture's middle, at most: the view is some 10.6 units wide where the car is, and
  /// the car's tag leans in after the middle (`TagLeansIn`), so that the car and its tag stay whole.
  static constexpr float kCarRoom = 2.9f;
  Handle<Node> home_, body_, car_;
};

/// Once the blast at the roadblock has flung it aside, the car that got away pulls off through the gap and up
/// the road, out of the picture: it stood at the barriers until the panel, and the player saw no escape. Put
/// back on its route by the next reset.
class DrivesOff final : public Component {
 public:
  DrivesOff(const HelicopterGameManager& level, float speed) : level_(level), speed_(speed) {}

 private:
  void OnUpdate() override {
    if (!level_->IsThatState(HelicopterState::Fail)) {
      waited_ = 0;
      return;
    }
    waited_ += Time::Delta();
    const float speed = speed_ * Clamp01((waited_ - kAfterBlast) / kPullAway);
    GetNode().SetPosition(GetNode().Position() + kForward * speed * Time::Delta());
  }

  static constexpr float kAfterBlast = 1.1f, kPullAway = 0.8f;  ///< Seconds.
  Handle<const HelicopterGameManager> level_;
  float speed_;
  float waited_ = 0;
};

/// Slides the car's tag after the picture's middle, by up to `kMost` from over the roof, so that the pan can
/// take the middle further towards a sight far off and the tag, some six units wide, stays in the picture.
class TagLeansIn final : public Component {
 public:
  explicit TagLeansIn(Node& middle) : middle_(middle) {}

 private:
  void OnLateUpdate() override {
    // Across the road: the middle is some 35 units back, where the car's yaw in a change of lanes would
    // swing its own x about.
    Node& tag = GetNode();
    const Vec3 at = tag.LocalPosition();
    const float across = middle_->Position().x - tag.Parent()->Position().x;
    tag.SetLocalPosition({std::clamp(across, -kMost, kMost), at.y, at.z});
  }

  static constexpr float kMost = 1.4f;
  Handle<Node> middle_;
};

/// The helicopter's own shadow falls on the road below the camera, out of the picture, so that once it flies
/// the player never saw it. A twin of it, out of sight up the sun's ray from a spot on the road ahead and to
/// the right of the helicopter, casts its shadow there instead, in the picture's lower half: it slides and
/// tilts across the road as the player steers, its rotor turning. It flies only while the helicopter does.
class ShadowTwin final : public Component {
 public:
  ShadowTwin(Node& body, Node& twin, const HelicopterTakeOff& takeOff, const HelicopterGameManager& level)
      : body_(body), twin_(twin), takeOff_(takeOff), level_(level) {}

  /// Where its shadow falls, from the helicopter's place on its route before it slides.
  static inline const Vec3 kSpot{-4.5f, -kFlying.y, 30};

 private:
  void OnLateUpdate() override {
    const bool flying = takeOff_->IsFlying() && level_->IsThatState(HelicopterState::None);
    twin_->SetActive(flying);
    // The helicopter's own shadow falls behind the camera then, out of the picture, and the shadow map
    // need not draw it.
    if (flying != ownShadowLeftOut_) {
      for (MeshRenderer* part : body_->FindAll<MeshRenderer>()) part->castsShadow = !flying;
      ownShadowLeftOut_ = flying;
    }
    if (!flying) return;
    const Vec3 spot = GetNode().ToWorld(kSpot + kRight * body_->LocalPosition().x);
    const Vec3 toSun = Normalized(LightingOf(GetNode().GetScene()).toSun);
    twin_->SetPosition(spot + toSun * kUpTheRay).SetRotation(body_->Rotation());
  }

  /// Out of the picture, and within the reach of the shadow map's casters.
  static constexpr float kUpTheRay = 36;
  Handle<Node> body_, twin_;
  bool ownShadowLeftOut_ = false;
  Handle<const HelicopterTakeOff> takeOff_;
  Handle<const HelicopterGameManager> level_;
};

}  // namespace kestrow::HelicopterLevel
