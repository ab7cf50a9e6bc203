/*
 * Puts together the animation graphs of the officer, the suspects and the crew from one shared
 * clip book, and the partner's stances for the take-downs. Officer and suspects both get the
 * chase's states from WithDodges, and With then adds blends and the states of a second layer.
 * States and triggers are plain strings, so a name changed here must be changed wherever it is set
 * or played.
 */
#include "minigames/border/street_patrol/staging/patrol_graphs.h"

#include "art/clips/clip_book.h"
#include "art/people/skeleton.h"
#include "minigames/border/street_patrol/staging/measures.h"
#include "minigames/common/take_down_stage.h"

namespace kestrow::CopPatrol {
namespace {

const ClipBook& Book() { return Clips("street_patrol"); }

// Each pair is a value of the parameter and the clip that plays fully at it; between two values
// the neighbours mix.
AnimationState Blend(std::string name, std::string parameter,
                     const std::vector<std::pair<float, const char*>>& clips) {
  AnimationState state{.name = std::move(name), .blend = {.parameter = std::move(parameter)}};
  for (const auto& [value, clip] : clips) state.blend.points.push_back({value, Book().Get(clip)});
  return state;
}

std::vector<StateClip> WithDodges(std::vector<StateClip> states) {
  states.insert(states.end(), {{"Fast Run", "Sprint"},
                               {"Jogging Stumble", "Stumble"},
                               {.name = "Up", .clip = "Hurdle", .trigger = "Up"},
                               {.name = "Left", .clip = "DodgeLeft", .trigger = "Left"},
                               {.name = "Right", .clip = "DodgeRight", .trigger = "Right"}});
  return states;
}

/// Over the sprint, a runner keeps looking back.
AnimationState Glancing() {
  // The head turns back within 0.2 s, stays there for 0.7 s and returns. It then looks ahead for
  // 1.1 s, counted across the loop's seam. Only the head has a track, so the legs keep to the
  // sprint beneath.
  const Vec3 ahead(-20, 0, 0), back(-5, 105, 0);
  const Clip glance{.length = 2.2f,
                    .loop = true,
                    .tracks = {Track::Turn(BoneName(Bone::Head),
                                           {{0.2f, ahead}, {0.4f, back}, {1.1f, back}, {1.3f, ahead}})}};
  return {.name = "Run", .clip = glance, .layer = 1};
}

}  // namespace

AnimationGraph OfficerGraph() {
  // Both transitions wait for the same trigger. Pounce also asks for Catches and is listed first,
  // as Tackle's condition holds for a catch too.
  const When jumps = When::Trigger("Catched");
  return Book()
      .Graph(WithDodges({{"Idle", "ProudIdle"}}),
             {{.to = "Pounce", .when = {jumps, When::True("Catches")}}, {.to = "Tackle", .when = {jumps}}})
      .With({Blend("Walk", "Multiplayer_Walk", {{0, "Idle"}, {0.325f, "Amble"}, {0.65f, "Walk"}}),
             Blend("Fast Run", "Multiplayer_Walk", {{0, "FightIdle"}, {1, "Sprint"}})});
}

AnimationGraph SuspectGraph(const std::string& idleClip) {
  std::vector<StateClip> states =
      WithDodges({{"Idle", idleClip},
                  {.name = "Found", .clip = "Startle", .trigger = "ToTalk"},
                  {.name = "Searched", .clip = "Frisked", .trigger = "ToSearch"},
                  {"HandCuffPose", "ShowCuffs"},
                  {"T-Pose@FallToCart", "FallToCart"},
                  {"scare", "RaiseHands"},
                  {.name = "Caught", .clip = "FallForward", .trigger = "Catched"}});
  // Each move's state bears the move's own name but plays the clip with Victim added to it, the
  // suspect's half of the take-down.
  for (const TakeDownMove move : take_down_rotations::kStreetPatrol.moves) {
    const std::string clip(StateOf(move));
    states.push_back({clip, clip + "Victim"});
  }
  std::vector<AnimationTransition> toTalk;
  // Someone who is found goes on to NervousIdle, which for a few is their own Idle.
  for (const char* from : {"Found", "NervousIdle", "Idle"})
    toTalk.push_back({.from = from, .to = "Talk", .when = {When::True("Face_Talk")}, .fade = 0.2f});
  return Book()
      .Graph(states, toTalk)
      .With({Blend("Fast Run", "RunSpeed", {{0, "Twist"}, {1, "Sprint"}}),
             {.name = "Still", .layer = 1},
             Glancing()});
}

AnimationGraph CrewGraph() { return Book().Graph(); }

std::map<TakeDownMove, TakeDownStance> TakeDownStances() {
  std::map<TakeDownMove, TakeDownStance> stances;
  for (const TakeDownMove move : take_down_rotations::kStreetPatrol.moves) {
    // Scaled like the figures, or the partner would stand too close to a suspect of the town's
    // size.
    stances[move] = BesideSuspect(Book(), move, kTownScale);
    stances[move].blowsAt = BlowsOf(Book(), move, "Hit");
  }
  return stances;
}

}  // namespace kestrow::CopPatrol
