#include "art/vehicles/vehicle.h"

#include "art/vehicles/beacons.h"
#include "engine/frame/time.h"
#include "engine/render/view.h"

namespace kestrow {
namespace {

constexpr float kWheelbase = 2.2f;
constexpr float kFullLock = 32;
constexpr float kSteeringSpeed = 160;
/// Further than this in one frame, it was put there and did not drive.
constexpr float kLongestStep = 2.5f;
/// Spokes that turn further than this in a frame seem to stand still or to run backwards.
constexpr float kLongestRoll = 0.2f;

constexpr float kTiltPerPush = 0.3f, kMostTilt = 3;
constexpr float kStiffness = 110, kDamping = 9;
constexpr float kJoltSpeed = 80;

/// Shows the rough model while the vehicle is small on screen, and the distant one, where it has one, while
/// it is smaller still.
class VehicleRenderer final : public MeshRenderer {
 public:
  explicit VehicleRenderer(const Blueprint& blueprint)
      : MeshRenderer(blueprint.mesh), blueprint_(blueprint) {}

  void AddTo(WorldList& list, const View& view) override {
    const float viewHeight =
        2 * view.halfSize.y * (view.orthographic ? 1 : view.DepthOf(GetNode().Position()));
    const float size = std::abs(GetNode().Scale().y);
    if (blueprint_.distantMesh && viewHeight > kDistantViewHeight * size)
      mesh = blueprint_.distantMesh;
    else
      mesh = viewHeight > kFarViewHeight * size ? blueprint_.farMesh : blueprint_.mesh;
    MeshRenderer::AddTo(list, view);
  }

 private:
  /// In units, from the bottom of the picture to its top. A car is then a seventh of a phone screen wide.
  static constexpr float kFarViewHeight = 25;
  /// 45 m away through a chase's lens of 45 degrees, where the street's far copies begin too: a car is
  /// then a tenth of a phone screen wide and fog has begun to fade it.
  static constexpr float kDistantViewHeight = 37.3f;

  const Blueprint& blueprint_;
};

}  // namespace

void Vehicle::OnAttach() {
  MeshRenderer& renderer = GetNode().Add<VehicleRenderer>(blueprint_);
  renderer.Slot(vehicle_slot::kLamps).shading = Shading::Unlit;
  renderer.Slot(vehicle_slot::kGlass).color = kWhite.WithAlpha(0.25f);
  body_ = GetNode().AddChild("Body");
  window_ = body_->AddChild("DriverWindow");
  body_->AddChild("DriverSeat", blueprint_.driverSeat);
  for (const Blueprint::Wheel& wheel : blueprint_.wheels)
    wheels_.emplace_back(GetNode().AddChild("Wheel", {.position = wheel.center}));
  renderer.bones = {body_, window_};
  renderer.bones.insert(renderer.bones.end(), wheels_.begin(), wheels_.end());
  if (blueprint_.beacon) AddBeacons(*body_, renderer, *blueprint_.beacon);
}

const Pose& Vehicle::Spot(std::string_view name) const {
  const auto spot = blueprint_.spots.find(name);
  if (spot == blueprint_.spots.end()) throw std::out_of_range("the vehicle has no such spot");
  return spot->second;
}

void Vehicle::SetWindowOpen(float share) {
  window_->SetLocalPosition(blueprint_.windowTravel * Clamp01(share));
}

void Vehicle::SetFlashing(bool flashing) {
  if (Beacons* beacons = Body().Get<Beacons>()) beacons->SetEnabled(flashing);
}

void Vehicle::Jolt(Vec3 push) {
  tiltSpeed_ += Vec2(Dot(push, GetNode().Forward()), -Dot(push, GetNode().Right())) * kJoltSpeed;
}

void Vehicle::OnLateUpdate() {
  const float seconds = Time::Delta(), size = std::abs(GetNode().Scale().z);
  if (seconds <= 0 || size < 1e-3f) return;
  Place now{GetNode().Position(), GetNode().Forward(), 0};
  if (!last_ || Distance(now.position, last_->position) > kLongestStep * size) last_ = now;
  const float driven = Dot(now.position - last_->position, now.forward) / size;
  const float turned = -Dot(last_->forward, GetNode().Right());
  now.speed = driven / seconds;
  TurnWheels(driven + cruise * seconds, std::abs(driven) > 1e-4f ? turned / driven : 0);
  RockBody(Vec2(last_->speed - now.speed, now.speed * turned) / seconds);
  last_ = now;
}

void Vehicle::TurnWheels(float rolled, float bend) {
  const float wanted = steer.value_or(std::atan(kWheelbase * bend) * kRadToDeg);
  steering_ = MoveTowards(steering_, Clamp(wanted, -kFullLock, kFullLock), kSteeringSpeed * Time::Delta());
  rolled_ += Clamp(rolled, -kLongestRoll, kLongestRoll);
  for (size_t i = 0; i < wheels_.size(); ++i) {
    const Blueprint::Wheel& wheel = blueprint_.wheels[i];
    const auto spin = static_cast<float>(std::fmod(rolled_ / wheel.radius * kRadToDeg, 360));
    wheels_[i]->SetLocalEuler({spin, wheel.steers ? steering_ : 0, 0});
  }
}

void Vehicle::RockBody(Vec2 push) {
  // A longer step would make the spring explode.
  const float seconds = std::min(Time::Delta(), 0.05f);
  const Vec2 rest = glm::clamp(push * kTiltPerPush, -kMostTilt, kMostTilt);
  tiltSpeed_ += ((rest - tilt_) * kStiffness - tiltSpeed_ * kDamping) * seconds;
  tilt_ += tiltSpeed_ * seconds;
  body_->SetLocalEuler({tilt_.x, 0, tilt_.y});
}

}  // namespace kestrow
