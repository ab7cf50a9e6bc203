/*
 * Turns the scooter's plain movement into leaning, rolling and sniffing. Each update measures how
 * far the controller's node has moved since the last one and poses the chassis and wheels from
 * that; while a search is on, the distance to the suspect picks what the dog does. The
 * controller's signals end the ride: being caught sets off the recoil, and questioning stops the
 * barking.
 */
#include "minigames/airport/sniffer_dog/staging/scooter_acting.h"

#include "art/effects/effects.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/sniffer_dog/detection_dog_controller.h"

namespace kestrow::SnifferDog {
namespace {

constexpr float kLeanPerSpeed = 1.6f;
constexpr float kSniffEvery = 2.6f;
/// A catch is made nose to nose, so the scooter backs off where it can.
constexpr float kRecoil = 0.8f;

// The share of a remaining gap to close in this frame, so that easing takes equally long at any
// frame rate. With 0.12 seconds and a frame of 1/60, it is about 0.13.
float ShareOfLag(float seconds) { return 1 - std::exp(-Time::Delta() / seconds); }

}  // namespace

void ScooterActing::OnStart() {
  // Without this the first update would measure a leap from the default position.
  lastPosition_ = controller->settings.segvay->Position();
  controller->caught.Add(*this, &ScooterActing::Brake);
  controller->questioned.Add(*this, [this] { dog->SetBarking(false); });
  dog->GetAnimator().On("Bark", [] { SoundManager::PlayRandomSeries(WhichSound::DogBarking, 0.9f); });
}

void ScooterActing::OnUpdate() {
  Ride();
  if (controller->IsSearching()) Sniff();
}

void ScooterActing::Ride() {
  const Node& scooter = *controller->settings.segvay;
  const float travelled = Distance(std::exchange(lastPosition_, scooter.Position()), scooter.Position());
  speed_ = Lerp(speed_, travelled / Time::UnscaledDelta(), ShareOfLag(0.12f));
  // The gap between the node's heading and the chassis's lagging one also banks the scooter: 20
  // degrees give a roll of -4, and from 35 on it stays at 7.
  const float swerve = DeltaAngle(yaw_, scooter.Euler().y);
  yaw_ += swerve * ShareOfLag(0.07f);
  chassis->SetEuler({speed_ * kLeanPerSpeed, yaw_, Clamp(-swerve * 0.2f, -7, 7)});

  // Rolling without slipping: 0.27 travelled on a wheel of that radius is one radian, or about 57
  // degrees.
  wheelAngle_ = Repeat(wheelAngle_ + travelled / wheelRadius * kRadToDeg, 360);
  for (const Handle<Node>& wheel : wheels) wheel->SetLocalEuler({wheelAngle_, 0, 0});
}

// The sensor falls silent over the last stretch, so there the dog takes over.
void ScooterActing::Sniff() {
  const float distance = controller->GuiltyDistance();
  const bool onTheScent = distance < controller->settings.middleDistance;
  const bool certain = distance < controller->settings.nearDistance;
  dog->SetSniffing(!onTheScent);
  dog->SetBarking(certain);
  if (!onTheScent) SoundManager::PlaySeries(WhichSound::DogSniffing, kSniffEvery);
  if (onTheScent && !scent->IsPlaying()) scent->Play();

  Node& node = dog->GetNode();
  const Vec3 way =
      onTheScent ? controller->settings.Guilty->Position() - node.Position() : chassis->Forward();
  // The direction is flattened and brought into the chassis's frame, since only the dog's local
  // yaw is set. Off the scent this comes to zero, straight ahead.
  const Quat facing = Inverse(chassis->Rotation()) * LookRotation(way * Vec3(1, 0, 1));
  node.SetLocalEuler({0, LerpAngle(node.LocalEuler().y, ToEuler(facing).y, ShareOfLag(0.15f)), 0});
}

void ScooterActing::Brake() {
  PlayEffect(GetNode(), Effect::Dust, chassis->Position());
  const Vec3 here = chassis->Position();
  const Vec3 back = Normalized(here - controller->settings.Guilty->Position()) * kRecoil;
  // Where the walkable area stops the full recoil short by 0.2 or more, the scooter backs off by
  // only 0.2. The tween moves the chassis and not the scooter's node, so the wheels do not roll
  // with it.
  const float room =
      Distance(controller->settings.walkable.Move(here, back), here + back) < 0.2f ? kRecoil : 0.2f;
  tween::MoveLocal(*chassis, Axis::Z, -room, 0.6f).SetEase(Ease::OutBack);
  tween::RotateLocal(dog->GetNode(), {0, -15, 0}, 0.3f);
}

}  // namespace kestrow::SnifferDog
