/*
 * Sets the stage for take-downs: the controller, the officers who carry them out and the passenger
 * who suffers them. Officers and passenger take their graphs from the same clip book, and events
 * in the clips set off the effects and sounds. `AddTakeDowns` doesn't touch the passenger, who
 * needs `PrepareForTakeDowns` as well.
 */
#include "minigames/common/take_down_stage.h"

#include <algorithm>

#include "art/effects/effects.h"
#include "art/people/cast.h"
#include "core/util/sound/sound_manager.h"
#include "minigames/common/level_stage.h"

namespace kestrow {
namespace {

// The officers' clips are measured from the passenger's feet, so a start pose only says which way one flies:
// the kick from the passenger's one side and the knee from the other.
constexpr float kKickFrom = -75, kKneeFrom = 68;
// For the triple jump: two officers turned 80 degrees to opposite sides, and a third who starts 4
// up and 3 aside.
const PositionRotationHolder kRightJumpStart{.rotation = {0, -80, 0}};
const PositionRotationHolder kLeftJumpStart{.rotation = {0, 80, 0}};
const PositionRotationHolder kDropStart{.position = {3, 4, 0}};

const ClipBook& Book() { return Clips("take_downs"); }

// Takes x and z from the hips, as a clip can carry the body away from its node, but measures the
// height from the node, so a body in the air doesn't lift the effect. The figure must have a
// parent.
void PlayAtHips(Figure& figure, Effect effect, float height) {
  const Vec3 hips = figure.BoneNode(Bone::Hips).Position();
  Node& stage = *figure.GetNode().Parent();
  PlayEffect(stage, effect, {hips.x, figure.GetNode().Position().y + height, hips.z});
}

AnimationPuppetData Puppet(Figure& officer, const PositionRotationHolder& start) {
  return {officer.BodyAnimator(), officer.GetNode(), start};
}

// Gives the officer a waiting state and a roll, ties the clips' events to effects, and leaves the
// node inactive. The handlers hold the figure by reference.
Figure& Enlist(Figure& officer, const std::string& waitingClip) {
  Animator& clips = officer.BodyAnimator();
  clips.SetGraph(Book().Graph({{"Waiting", waitingClip}, {"Stand To Roll", "RollAway"}}));
  clips.On("Poof", officer, [&officer] { PlayAtHips(officer, Effect::Poof, 0.7f); });
  clips.On("Dust", officer, [&officer] { PlayAtHips(officer, Effect::Dust, 0); });
  officer.GetNode().SetActive(false);
  return officer;
}

// One player officer serves in all three moves, while the other two appear in the triple jump
// alone. `fromBehind` turns both flights towards 0: at 20 the kick's -75 becomes -55 and the
// knee's 68 becomes 48.
AirportTakeDownCrew EnlistTheAirportsOfficers(Node& stage, float fromBehind) {
  Figure& player = Enlist(AddPlayerOfficer(stage), "Lurk");
  Figure& second = Enlist(AddOfficer(stage, 0, 1), "Lurk");
  Figure& third = Enlist(AddOfficer(stage, 7, 2), "Cannonball");
  return {
      .tripleJump = {{Puppet(player, kRightJumpStart), Puppet(second, kLeftJumpStart),
                      Puppet(third, kDropStart)}},
      .kick = {{Puppet(player, {.rotation = {0, kKickFrom + fromBehind, 0}})}},
      .knee = {{Puppet(player, {.rotation = {0, kKneeFrom - fromBehind, 0}})}},
      .kickBurst = AddEffect(stage, Effect::HitStars, {.position = {0.25f, 1, 0.2f}}),
      .kneeBurst = AddEffect(stage, Effect::HitStars, {.position = {-0.25f, 1.3f, 0.2f}}),
  };
}

}  // namespace

ArrestAnimationController& AddTakeDowns(Node& parent, const TakeDownStage& stage) {
  Node& node = parent.AddChild("TakeDowns", stage.spot);
  auto& takeDowns = node.Add<ArrestAnimationController>(TakeDownSettings{.options = stage.options,
                                                                         .rotation = stage.rotation,
                                                                         .counter = stage.counter,
                                                                         .levelCamera = stage.camera,
                                                                         .partner = stage.partner,
                                                                         .stances = stage.stances});
  // A level that brings a partner gets none of these three officers.
  if (!stage.partner) takeDowns.Enlist(EnlistTheAirportsOfficers(node, stage.fromBehind));
  return takeDowns;
}

// Turns the partner's place in the book round to the opposite side and scales it: a partner at z
// 0.8 with a scale of 1 gives a stance at z -0.8. The pose's rotation is not carried over.
TakeDownStance BesideSuspect(const ClipBook& book, TakeDownMove move, float scale) {
  return {.pose = {.position = book.PartnerPose(StateOf(move)).position * -scale}, .besideSuspect = true};
}

// Collects the times of an event from the officer's script and from its partner's, so the move
// must have a partner: `value()` throws without one. A blow marked in both scripts is listed
// twice.
std::vector<float> BlowsOf(const ClipBook& book, TakeDownMove move, std::string_view event) {
  const clips::Script& officer = book.ScriptOf(StateOf(move));
  std::vector<float> blows;
  for (const clips::Script* side : {&officer, &book.ScriptOf(officer.partner.value().clip)}) {
    for (const ClipEvent& each : side->events)
      if (each.name == event) blows.push_back(each.time);
  }
  // The two scripts are read one after the other, so their times need merging: 0.4 and 1.2 from
  // the officer with 0.8 from the suspect become 0.4, 0.8, 1.2.
  std::ranges::sort(blows);
  return blows;
}

// Swaps the passenger's graph for one of the book's clips under `ownNames` plus the level's own
// states. Parameters set on the animator earlier are kept. The handlers refer to the passenger,
// who has to outlive them.
void PrepareForTakeDowns(Figure& passenger, const std::vector<StateClip>& ownNames,
                         std::vector<AnimationState> ownStates) {
  Animator& clips = passenger.BodyAnimator();
  clips.SetGraphKeepingParameters(Book().Graph(ownNames).With(std::move(ownStates)));
  clips.On("Squashed", passenger, [&passenger] { PlayAtHips(passenger, Effect::HitStars, 1.2f); });
  // It hides the going of the officer who has landed on the passenger's head.
  clips.On("Poof", passenger, [&passenger] { PlayAtHips(passenger, Effect::Poof, 2); });
  // The outfit is looked at as the event fires, so the voice suits what the passenger wears by
  // then.
  clips.On("Floored", passenger, [&passenger] {
    PlayAtHips(passenger, Effect::Dust, 0);
    SoundManager::Play(passenger.GetOutfit().female ? WhichSound::FemaleHit : WhichSound::MaleHit);
  });
}

}  // namespace kestrow
