/*
 * Moves the chase's cars and decides how it ends. Cars advance along a spline or straight ahead,
 * while trigger and particle callbacks keep two separate tallies, physics steps in the catch cone
 * and gun damage, and either one wins through the manager's `GameFinished`. A finish trigger
 * reports the loss instead. Driving and cone counting go on only in the manager's `None` state,
 * and `Reseting` prepares the parts that hold state for another run.
 */
#include "minigames/action/heli/heli_chase_parts.h"

#include <fmt/core.h>

#include "core/util/math/remap.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/physics/collider.h"

namespace kestrow::HelicopterLevel {
namespace {

constexpr float kHeadStart = 10;
constexpr int kRadioEvery = 200;  ///< Steps in the cone; a radio line in the first few of each such run.
constexpr float kBlackMistAt = 70, kEngineFireAt = 30;  ///< Health, whatever the most.

}  // namespace

// The poses go back before the car is placed, so that its own position comes from the route last.
// The fleeing car may drive at once, while a police car stays locked until `OnUpdate` frees it.
void CarPathFollower::Reseting() {
  distanceTravelled_ = 0;
  canMove_ = false;
  settings.poses.Restore();
  canMove_ = !settings.isCop;
  distanceTravelled_ = settings.startDist;
  settings.path->Place(GetNode(), distanceTravelled_);
}

void CarPathFollower::OnUpdate() {
  // Testing `canMove_` lets this pass once a run, so the siren is started once. With a `startDist`
  // of 20, the police car leaves when the fleeing car's distance exceeds 30.
  if (settings.isCop && !canMove_ && settings.enemyCar->GetDistance() > settings.startDist + kHeadStart) {
    SoundManager::Play(WhichSound::Siren);
    canMove_ = true;
  }
  if (!canMove_ || !settings.manager->IsThatState(HelicopterState::None)) return;
  distanceTravelled_ += settings.speed * Time::Delta();
  settings.path->Place(GetNode(), distanceTravelled_);
}

void HelicopterCatcher::Reseting() {
  counter_ = fillValue_ = 0;
  settings.chaseUI->SetActive(true);
  settings.catchUI->SetActive(false);
  SetColor(settings.deactive);
  SetCubesColor(0);
  settings.value->SetText("0/100");
  settings.fillbar->SetValue(0);
}

void HelicopterCatcher::SetColor(const Material& material) const {
  settings.rend->materials.at(0) = material;
}

void HelicopterCatcher::SetCubesColor(int index) const {
  for (const Handle<MeshRenderer>& cube : settings.cubes) cube->materials.at(0) = settings.cubesMat.at(index);
}

void HelicopterCatcher::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tags::kEnemyCar) || !settings.manager->IsThatState(HelicopterState::None)) return;
  SetColor(settings.active);
  SetCubesColor(1);
  settings.chaseUI->SetActive(false);
  settings.catchUI->SetActive(true);
}

void HelicopterCatcher::OnTriggerStay(Collider& other) {
  if (!other.HasTag(tags::kEnemyCar) || !settings.manager->IsThatState(HelicopterState::None)) return;
  counter_ += 1;
  // The count is already raised here, so steps 1 to 4 and 201 to 204 call the radio, while step
  // 200 gives 0 and is left out.
  const int run = static_cast<int>(counter_) % kRadioEvery;
  if (run > 0 && run < 5) LevelSkeleton::Radio(RadioFeedback::Positive);
  const auto most = static_cast<float>(settings.maxCounter);
  counter_ = std::clamp(counter_, 0.0f, most);
  // With a `maxCounter` of 300, step 150 remaps to 50: the label reads "50/100" and the bar stands
  // at 0.5.
  fillValue_ = Helper::Remap(counter_, 0, most, 0, 100);
  settings.value->SetText(fmt::format("{:.0f}/100", fillValue_));
  settings.fillbar->SetValue(fillValue_ / 100);
  if (counter_ >= most) settings.manager->GameFinished();
}

void HelicopterCatcher::OnTriggerExit(Collider& other) {
  // Outside the `None` state the cone keeps its last look, since neither entering nor leaving
  // changes it.
  if (!other.HasTag(tags::kEnemyCar) || !settings.manager->IsThatState(HelicopterState::None)) return;
  SetColor(settings.deactive);
  SetCubesColor(0);
  settings.catchUI->SetActive(false);
}

// `OnCreate` runs this too, so the settings must be in place by then.
void HelicopterCarDamage::Reseting() {
  currentHealth_ = settings.maxHealth;
  settings.fillbar->SetValue(1);
  settings.blackMist->SetActive(false);
  settings.engineFire->SetActive(false);
  for (const Handle<Node>& ui : settings.uis) ui->SetActive(true);
}

// From a health of 100, hits of 2.5 bring the smoke on the 12th, the fire on the 28th and the win
// on the 40th. The effect nodes' active flags remember what has been announced, so each gives one
// radio line until a reset hides it.
void HelicopterCarDamage::TakeDamage(float val) {
  currentHealth_ -= val;
  settings.fillbar->SetValue(currentHealth_ / settings.maxHealth);
  if (currentHealth_ <= kBlackMistAt && !settings.blackMist->IsActiveSelf()) {
    settings.blackMist->SetActive(true);
    LevelSkeleton::Radio(RadioFeedback::Positive);
  }
  if (currentHealth_ <= kEngineFireAt && !settings.engineFire->IsActiveSelf()) {
    settings.engineFire->SetActive(true);
    LevelSkeleton::Radio(RadioFeedback::Positive);
  }
  if (currentHealth_ <= 0) {
    settings.gameManager->GameFinished();
    for (const Handle<Node>& ui : settings.uis) ui->SetActive(false);
  }
}

void HelicopterDamageSender::OnCreate() {
  GetNode().Require<ParticleEmitter>().hit.Add(*this, [](const ParticleHit& hit) {
    // The search climbs from the collider that was hit, so the hull may sit on a child of the node
    // that holds the health.
    if (auto* damage = hit.collider.GetNode().FindUpwards<HelicopterCarDamage>()) damage->TakeDamage(kDamage);
  });
}

void HelicopterFinish::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tags::kEnemyCar)) return;
  isPointOfNoReturn ? manager->SetGonnaLose() : manager->GameFailed();
}

void ConstantMove::Reseting() {
  // Recorded on the first reset only, so that later ones bring the car back to where it first
  // stood and not to where it had driven.
  if (!startPos_) startPos_ = GetNode().Position();
  if (!settings.isStart) canMove_ = false;
  GetNode().SetPosition(*startPos_);
}

void ConstantMove::OnUpdate() {
  if (!canMove_ || !startPos_ || !settings.manager->IsThatState(HelicopterState::None)) return;
  Node& car = GetNode();
  car.SetPosition(car.Position() + car.Forward() * settings.speed * Time::Delta());
}

void MovementTrigger::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tags::kEnemyCar)) return;
  // Setting a car going twice changes nothing, as this only raises a flag that
  // `ConstantMove::OnUpdate` reads.
  for (const Handle<ConstantMove>& car : group) car->StartMovement();
}

void AutoCloser::OnContactEnter(const Contact& contact) {
  // Solid contacts arrive here and overlaps in `OnTriggerEnter`. Only the collider's own node is
  // switched off, not its parents.
  if (contact.other.HasTag(tags::kCar)) contact.other.GetNode().SetActive(false);
}

void AutoCloser::OnTriggerEnter(Collider& other) {
  if (other.HasTag(tags::kCar)) other.GetNode().SetActive(false);
}

}  // namespace kestrow::HelicopterLevel
