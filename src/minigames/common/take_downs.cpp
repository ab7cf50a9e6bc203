/*
 * Plays the arrest of a suspect in one of two ways: a clip for two brings on the level's own
 * partner, while the airport moves run as coroutines that show, animate and hide the officers in
 * `crew_`. `Play` chooses the way and returns at once; the rest happens on timers. An airport move
 * needs its crew enlisted first, and puts its officers back at their starts, so that it can be
 * played again.
 */
#include "minigames/common/take_downs.h"

#include "art/effects/camera_shake.h"
#include "core/util/sound/sound_manager.h"
#include "engine/tween/tweens.h"

namespace kestrow {
namespace {

/// Time for the passenger to take the news in.
constexpr float kPause = 1;
// The triple jump's third officer sinks by this much from where he starts: from a height of 4 he
// lands at 0.
constexpr float kDropHeight = 4;

void PutAtStart(const AnimationData& scene) {
  for (const AnimationPuppetData& puppet : scene.pupetList) puppet.startTransform.ApplyTo(*puppet.transform);
}

// Shown first, so that the state starts on an active figure.
void Enter(const AnimationPuppetData& puppet, std::string_view state) {
  puppet.transform->SetActive(true);
  puppet.animator->Play(state);
}

/// The suspect may have gone since the move began.
void CrossFade(const Handle<Animator>& passenger, std::string_view state, float seconds,
               const PlayOptions& options = {}) {
  if (passenger) passenger->CrossFade(state, seconds, options);
}

}  // namespace

// One jumper of the triple jump. With a `delay` of 1 and a `shownFor` of 2 his state starts at 1
// s, the blow sounds at 2 s and he is hidden at 3 s.
struct ArrestAnimationController::Jump {
  int officer = 0;
  float delay = 0;
  const char* state = "";
  WhichSound blow{};
  float shownFor = 0;
};

// The counter has moved on before the take-down starts. The move is returned while it still plays,
// so a caller can pass it to `OfficersOf`.
TakeDownMove ArrestAnimationController::PlayNext(const TakeDownTarget& suspect) {
  const TakeDownMove move = Next();
  Play(move, suspect);
  return move;
}

void ArrestAnimationController::Play(TakeDownMove move, const TakeDownTarget& suspect) {
  // An airport move needs a live body, dereferenced below; a clip for two whose target has a
  // `node` does without.
  if (IsForTwo(move)) return PlayForTwo(move, suspect);
  Animator& passenger = *suspect.body;
  switch (move) {
    // The routines take handles, so they can tell after each wait whether the suspect has gone.
    case TakeDownMove::FlyingKick: StartRoutine(FlyingKick(passenger, suspect.rig)); return;
    case TakeDownMove::FlyingKnee: StartRoutine(FlyingKnee(passenger, suspect.rig)); return;
    default: return ArrestAnimation_TripleJump(passenger);
  }
}

void ArrestAnimationController::Stand(TakeDownMove move, const Node& suspect) {
  // Throws std::out_of_range for a move without a stance.
  const TakeDownStance& stance = settings.stances.at(move);
  Node& officer = settings.partner->GetNode();
  if (stance.besideSuspect) {
    // The pose's `euler` is not used here.
    officer.SetPosition(suspect.ToWorld(stance.pose.position)).SetRotation(suspect.Rotation());
  } else {
    officer.SetPosition(stance.pose.position).SetEuler(stance.pose.euler);
  }
  officer.SetActive(true);
}

void ArrestAnimationController::PlayForTwo(TakeDownMove move, const TakeDownTarget& suspect) {
  const std::string_view state = StateOf(move);
  Stand(move, suspect.Suspect());
  settings.partner->CrossFade(state, settings.options.partnerFade, {.from = 0});
  began.Fire();
  CrossFade(suspect.body, state, settings.options.suspectFade);
  for (const float blow : settings.stances.at(move).blowsAt) After(blow, [this] { struck.Fire(); });

  // A timer left from the move before would otherwise hide the partner or fire `finished` in the
  // middle of this one.
  partnerLeaves_.Stop();
  if (!settings.options.partnerStays) {
    partnerLeaves_ = After(settings.stances.at(move).seconds, [this] { finished.Fire(); });
    return;
  }
  // Hidden before `finished` fires, so a listener that starts the next move at once keeps its
  // partner shown.
  partnerLeaves_ = After(*settings.options.partnerStays, [this] {
    settings.partner->GetNode().SetActive(false);
    finished.Fire();
  });
}

std::vector<Handle<Node>> ArrestAnimationController::OfficersOf(TakeDownMove move) const {
  // Without a partner the list still has one entry, an empty handle.
  if (IsForTwo(move)) return {settings.partner ? Handle<Node>(settings.partner->GetNode()) : Handle<Node>()};
  const AnimationData& officers = move == TakeDownMove::FlyingKick   ? crew_.kick
                                  : move == TakeDownMove::FlyingKnee ? crew_.knee
                                                                     : crew_.tripleJump;
  std::vector<Handle<Node>> nodes;
  for (const AnimationPuppetData& puppet : officers.pupetList) nodes.push_back(puppet.transform);
  return nodes;
}

void ArrestAnimationController::ResetFirstAnimationScene() {
  PutAtStart(crew_.tripleJump);
  // All three are in view from the start, waiting out their delays where they stand.
  for (const AnimationPuppetData& puppet : crew_.tripleJump.pupetList) puppet.transform->SetActive(true);
}

void ArrestAnimationController::ShakeCam() { ShakeCamera(*settings.levelCamera, 5, 0.2f); }

Routine ArrestAnimationController::FlyingKick(Handle<Animator> passenger, Handle<Rig> rig) {
  // A copy, so that no reference into the crew is held across the waits.
  const AnimationPuppetData officer = crew_.kick.pupetList.at(0);
  PutAtStart(crew_.kick);
  co_await Seconds(kPause);

  if (rig) rig->weight = 1;
  Enter(officer, "PoliceFlyingKick");
  CrossFade(passenger, "Slipping", settings.options.passengerFade);
  // These timers run beside the routine: counted from the start of the move, the sound falls at
  // 1.45 s, the blow at 1.55 s and the end at 1 + 0.75 + 0.75 = 2.5 s.
  After(0.45f, [] { SoundManager::Play(WhichSound::Arrest2); });
  After(0.55f, [this] { Strike(*crew_.kickBurst); });
  co_await Seconds(0.75f);

  officer.animator->CrossFade("Stand To Roll", 0.25f);
  co_await Seconds(0.75f);
  Finish(*officer.transform, passenger);
}

Routine ArrestAnimationController::FlyingKnee(Handle<Animator> passenger, Handle<Rig> rig) {
  const AnimationPuppetData officer = crew_.knee.pupetList.at(0);
  PutAtStart(crew_.knee);
  co_await Seconds(kPause);

  SoundManager::Play(WhichSound::Arrest1);
  co_await Seconds(0.1f);
  Enter(officer, "FlyingKnee");
  // Moves the blow and the end together: 1.28 here ends the move at 1 + 0.1 + 1.28 + 1.32 = 3.7 s.
  co_await Seconds(settings.options.kneeLandsAfter);

  CrossFade(passenger, "Dying", settings.options.passengerFade, {.from = settings.options.dyingFrom});
  if (rig) rig->weight = 1;
  Strike(*crew_.kneeBurst);
  co_await Seconds(1.32f);
  Finish(*officer.transform, passenger);
}

// The four routines start together and keep their own delays; `finished` hangs on `DropIn` alone.
void ArrestAnimationController::ArrestAnimation_TripleJump(Animator& passenger) {
  ResetFirstAnimationScene();
  StartRoutine(JumpIn({0, settings.options.firstCopDelay, "JumpRight", WhichSound::Attack1, 2}));
  StartRoutine(LookAround(passenger));
  StartRoutine(JumpIn({1, settings.options.secondCopDelay, "JumpLeft", WhichSound::Attack2, 1.5f}));
  StartRoutine(DropIn(passenger));
}

Routine ArrestAnimationController::JumpIn(Jump jump) {
  const AnimationPuppetData officer = crew_.tripleJump.pupetList.at(jump.officer);
  co_await Seconds(jump.delay);
  officer.animator->Play(jump.state);
  After(1, [blow = jump.blow] { SoundManager::Play(blow); });
  co_await Seconds(jump.shownFor);
  officer.transform->SetActive(false);
}

Routine ArrestAnimationController::LookAround(Handle<Animator> passenger) {
  co_await Seconds(settings.options.passengerAnimationDelay);
  CrossFade(passenger, "LookAround", settings.options.passengerFade);
  co_await Seconds(0.3f);
  SoundManager::PlayRandom(WhichSound::MaleNo);
}

Routine ArrestAnimationController::DropIn(Handle<Animator> passenger) {
  const Handle<Node> officer = crew_.tripleJump.pupetList.at(2).transform;
  co_await Seconds(settings.options.thirdCopDelay);
  if (!passenger) co_return;
  // The suspect's place is read after the delay, so the officer slides to where he is by then. The
  // waits match the tweens, and the drop starts only once the slide is over.
  tween::Move(*officer, Axis::X, passenger->GetNode().Position().x, 0.45f).SetEase(Ease::OutBack);
  co_await Seconds(0.45f);
  SoundManager::Play(WhichSound::Attack3);
  co_await Seconds(0.15f);
  tween::Move(*officer, Axis::Y, officer->Position().y - kDropHeight, 0.55f).SetEase(Ease::OutExpo);
  co_await Seconds(0.55f);
  Finish(*officer, passenger);
}

// Only the kick and the knee come through here, so the triple jump neither shakes the camera nor
// fires `struck`.
void ArrestAnimationController::Strike(ParticleEffect& impact) {
  ShakeCam();
  if (settings.options.impactEffects) impact.Play();
  struck.Fire();
}

void ArrestAnimationController::Finish(Node& officer, const Handle<Animator>& passenger) {
  // The figures are hidden first, so listeners to `finished` find the officer gone.
  officer.SetActive(false);
  if (settings.options.hidesPassenger && passenger) passenger->GetNode().SetActive(false);
  finished.Fire();
}

}  // namespace kestrow
