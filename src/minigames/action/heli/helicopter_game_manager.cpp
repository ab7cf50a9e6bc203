/*
 * Runs the chase from reset to panel and decides how it ends. ResetAll puts the level and its
 * IResetable parts back at the start. GameFinished and GameFailed both go through TakeResult, so
 * one result counts per run. A loss blows up the roadblock at once; a win sets the state in which
 * each physics step calls SlowMotion, which glides the camera and fires the rocket, and
 * RocketArrived restores normal time. ShowPanel runs alongside either ending and finally puts the
 * state back to None.
 */
#include "minigames/action/heli/helicopter_game_manager.h"

#include "core/localization/localizator.h"
#include "core/util/scene/activation.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "minigames/action/heli/heli_flight.h"
#include "minigames/common/chosen.h"

namespace kestrow::HelicopterLevel {
namespace {

/// The drag's hint is the helicopter's own: the lane changes of the road chases' text 9 are no helicopter's.
constexpr int kTextDragHint = 28002, kTextSuspect = 5;
constexpr float kHintSecondsAfterTouch = 3;
constexpr float kSlowestAfter =
    0.6f;  ///< Of the slow motion's timer, where the time scale has fallen to 0.4.
// On the same timer, so the rocket leaves while time is still slowing, at a scale of about 0.6.
constexpr float kRocketAfter = 0.4f;
constexpr float kCameraGlide = 1;
constexpr float kBlastRadius = 3;
// The same place as BuildHelicopter gives CamFollow, so a reset rig matches a newly built one.
const Vec3 kCamFollowHome{0, 1.8f, 3.55f};

}  // namespace

void HelicopterGameManager::OnStart() { ResetAll(); }

void HelicopterGameManager::ResetAll() {
  if (!std::exchange(isInited_, true)) {
    chase_.RecordStep();
    // Searched for once, so a part added after the first reset is not reset with the rest.
    resetables_ = GetNode().FindAll<IResetable>(Among::All);
  }
  tutorialCorStarted_ = false;
  Reseting();
  for (IResetable* part : resetables_) {
    if (part != this) part->Reseting();
  }
  chase_.Enter();
}

void HelicopterGameManager::Reseting() {
  const HelicopterSettings& s = settings;
  s.tutorial->SetActive(false);
  state_ = HelicopterState::None;
  slowMoTimer_ = 0;
  chase_.NormalTime();
  chase_.Restart();
  isGonnaLose_ = isTweenStarted_ = isTweenStarted2_ = false;
  s.catchCarRb->useGravity = false;
  s.catchCarRb->SetFrozen(true);
  s.explosionParticle->SetActive(false);
  s.rocket->SetActive(false);
  for (const Handle<Node>& cone : s.catcherCone) cone->SetActive(false);
  s.fillBar->SetActive(false);
  SenkHelper::OpenOne(s.copCars, ChosenPoliceCar(static_cast<int>(s.copCars.size())));
  // BuildPolice puts a model in the chosen place alone, so the others may have no child to wake.
  for (const Handle<Node>& car : s.copCars) {
    if (car->ChildCount() > 0) car->Child(0).SetActive(true);
  }
  for (const Handle<RigidBody>& body : s.bodies) body->SetFrozen(true);
  // A close during the win can find the rig still under rocketTarget and moved by the glide, so
  // parent and position are both set again.
  s.camFollow->SetParent(*s.helicopterParent, Keep::LocalPose);
  s.camFollow->SetLocalPosition(kCamFollowHome);
  s.tutorialText->SetText(Localizator::Localize(kTextDragHint, ""));
  s.suspect->SetText(Localizator::Localize(kTextSuspect, ""));
}

void HelicopterGameManager::OnLevelInit() {
  ResetAll();
  chase_.Enter();
  level_.Begin();
}

void HelicopterGameManager::OnLevelClose() {
  ResetAll();
  settings.heliAnim->KillRotateTween();
  SoundManager::Stop(WhichSound::Helicopter);  // It loops for the whole process, as the siren does.
  chase_.Close();
}

void HelicopterGameManager::OnPhysicsStep() {
  // WentDown is tested first so that the flag is spent on a real touch and not on the first step.
  if (Pointer::WentDown() && !std::exchange(tutorialCorStarted_, true)) {
    After(kHintSecondsAfterTouch, [this] { settings.tutorial->SetActive(false); });
  }
  if (state_ == HelicopterState::Win) SlowMotion();
}

bool HelicopterGameManager::TakeResult(bool won) {
  if (state_ != HelicopterState::None || !chase_.Decide(won)) return false;
  // Over a thrown car or the panel, the drag hint of a player who never touched again tells them nothing.
  settings.tutorial->SetActive(false);
  return true;
}

void HelicopterGameManager::GameFinished() {
  // isGonnaLose_ is tested before TakeResult: a refused win must not use up the one result, or the
  // loss that follows would be turned away.
  if (isGonnaLose_ || !TakeResult(true)) return;
  SoundManager::Stop(WhichSound::MP);
  LevelSkeleton::Radio(RadioFeedback::Positive);
  state_ = HelicopterState::Win;
  for (const Handle<Node>& cone : settings.catcherCone) cone->SetActive(false);
  settings.fillBar->SetActive(false);
  StartRoutine(ShowPanel(true));
}

void HelicopterGameManager::GameFailed() {
  if (!TakeResult(false)) return;
  SoundManager::Stop(WhichSound::MP);
  LevelSkeleton::Radio(RadioFeedback::Negative);
  state_ = HelicopterState::Fail;
  for (const Handle<RigidBody>& body : settings.bodies) body->SetFrozen(false);
  for (const Handle<Node>& cone : settings.catcherCone) cone->SetActive(false);
  settings.fillBar->SetActive(false);
  SoundManager::Play(WhichSound::Explosion);
  settings.explosion->SetActive(true);
  for (ParticleEffect* effect : settings.explosion->FindAll<ParticleEmitter>()) effect->Play();
  StartRoutine(ShowPanel(false));
}

/// Slower with each step, down to four tenths, with the physics step shrinking alike; the rocket's arrival
/// puts both back.
void HelicopterGameManager::SlowMotion() {
  if (slowMoTimer_ < kSlowestAfter) {
    // Taken before the timer moves on: 0 gives full speed, 0.25 gives 0.75, and the last value
    // stays just above 0.4.
    const float scale = 1 - slowMoTimer_;
    slowMoTimer_ += Time::PhysicsStep();
    chase_.SlowTo(scale);
    if (!std::exchange(isTweenStarted2_, true)) {
      Node& camera = *settings.camFollow;
      camera.SetParent(*settings.rocketTarget);
      tween::Move(camera, settings.camFollowTarget->Position(), kCameraGlide).SetEase(Ease::InCubic);
    }
  }
  if (slowMoTimer_ >= kRocketAfter && !std::exchange(isTweenStarted_, true)) FireRocket();
}

void HelicopterGameManager::FireRocket() {
  for (const Handle<Node>& cone : settings.catcherCone) cone->SetActive(false);
  SoundManager::Play(WhichSound::Rocket);
  Node& rocket = *settings.rocket;
  rocket.SetActive(true);
  rocket.SetParent(*settings.rocketTarget);
  // The flight has to outlast the 0.2 left on the slow-motion timer; if it ended sooner, the next
  // physics step would slow time again after RocketArrived.
  tween::Move(rocket, settings.target->Position(), settings.duration).OnComplete([this] { RocketArrived(); });
}

void HelicopterGameManager::RocketArrived() {
  SoundManager::Play(WhichSound::Explosion);
  RigidBody& car = *settings.catchCarRb;
  car.useGravity = true;
  // Let go before the impulse, which would not move a frozen body. The blast's centre is one unit
  // behind the car, within the radius of 3, so it throws the car forward.
  car.SetFrozen(false);
  // As a blow: a force for one step would not stir a car of this mass.
  car.AddExplosionImpulse(settings.expForce, car.GetNode().Position() - kForward, kBlastRadius);
  settings.explosionParticle->SetActive(true);
  settings.rocket->SetParent(*settings.rocketHelicopter);
  settings.rocket->SetActive(false);
  chase_.NormalTime();
}

Routine HelicopterGameManager::ShowPanel(bool isWin) {
  co_await chase_.ShowPanel(isWin);
  settings.camFollow->SetParent(*settings.helicopterParent);
  // This also ends the calls to SlowMotion after a win.
  state_ = HelicopterState::None;
}

}  // namespace kestrow::HelicopterLevel
