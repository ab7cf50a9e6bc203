/*
 * Builds the state machines that animate the rescue's figures: one for the first-person arms,
 * whose clips are keyed here by hand, and two that fetch their clips by state name through a
 * callback. Each function returns a finished graph and keeps nothing itself. The graphs are then
 * driven by parameters and triggers looked up by name, so a string changed here must change
 * wherever it is set.
 */
#include "minigames/action/rescue/staging/rescue_graphs.h"

namespace kestrow::Rescue {

// Each clip keys one node, Hold, whose rest is the aim, so a clip that ends on empty values leaves
// the gun on target. Pass a fireSeconds above 0.04, since the kick's middle key is fixed at that
// time and the keys must run in order.
AnimationGraph ArmGraph(float fireSeconds, float reloadSeconds) {
  const auto hold = [](std::vector<Keyframe<Vec3>> turn, std::vector<Keyframe<Vec3>> move) {
    return std::vector<Track>{Track::Turn("Hold", std::move(turn)), Track::Move("Hold", std::move(move))};
  };
  const float r = reloadSeconds;
  const Clip equip{.length = 0.25f,
                   .tracks = hold({{0, {40, 0, 0}}, {0.25f, {}, Ease::OutCubic}},
                                  {{0, {0, -0.25f, 0}}, {0.25f, {}, Ease::OutCubic}})};
  // The first and last keys are equal, so the sway loops without a jump.
  const Clip idle{
      .length = 2,
      .loop = true,
      .tracks = hold({{0, {}}, {1, {0.6f, 0.4f, 0}}, {2, {}}}, {{0, {}}, {1, {0, -0.004f, 0}}, {2, {}}})};
  // The kick peaks at 0.04 s whatever the length, and the rest is recovery: 0.18 s of the default
  // 0.22. The Fire event comes at 0.198 s, just before the end of the clip opens the way out.
  const Clip fire{.length = fireSeconds,
                  .tracks = hold({{0, {}}, {0.04f, {-7, 0, 0}, Ease::OutQuad}, {fireSeconds, {}}},
                                 {{0, {}}, {0.04f, {0, 0.01f, -0.04f}, Ease::OutQuad}, {fireSeconds, {}}}),
                  .events = {{fireSeconds * 0.9f, "Fire"}}};
  // The gun drops and tips inwards, the magazine is swapped, and it comes back up to the aim.
  const Vec3 tipped{35, -20, -30}, low{-0.05f, -0.12f, -0.05f};
  // Times are fractions of r, so the motion keeps its shape at other lengths. With r = 1 the gun
  // is down by 0.25 s, dips 0.03 further at 0.45, starts up at 0.7 and raises Reload at 0.98.
  const Clip reload{
      .length = r,
      .tracks =
          hold({{0, {}}, {r * 0.25f, tipped, Ease::OutCubic}, {r * 0.7f, tipped}, {r, {}, Ease::InOutCubic}},
               {{0, {}},
                {r * 0.25f, low, Ease::OutCubic},
                {r * 0.45f, low - Vec3(0, 0.03f, 0)},
                {r * 0.7f, low},
                {r, {}, Ease::InOutCubic}}),
      .events = {{r * 0.98f, "Reload"}}};
  // Low in the view and nearly level, since a shot may come from cover: the first after an equip does.
  const Vec3 ducked{6, 0, 0}, down{0, -0.12f, -0.04f};
  const Clip cover{
      .length = 2, .loop = true, .tracks = hold({{0, ducked}, {2, ducked}}, {{0, down}, {2, down}})};
  // On the move between points the gun is carried low and bobs with the steps.
  const Vec3 carried{22, -8, 0}, lowered{0, -0.1f, -0.03f};
  // One tilt but two bobs to a loop, so each step takes 0.3 s.
  const Clip running{.length = 0.6f,
                     .loop = true,
                     .tracks = hold({{0, carried}, {0.3f, carried + Vec3(3, 0, 0)}, {0.6f, carried}},
                                    {{0, lowered},
                                     {0.15f, lowered + Vec3(0, 0.012f, 0)},
                                     {0.3f, lowered},
                                     {0.45f, lowered + Vec3(0, 0.012f, 0)},
                                     {0.6f, lowered}})};
  const Clip unequip{.length = 0.3f,
                     .tracks = hold({{0, {}}, {0.3f, {50, 0, 0}}}, {{0, {}}, {0.3f, {0, -0.3f, 0}}})};
  // Ways without a from start in any state, so a shot or a reload can interrupt. A way with no
  // condition is taken as its clip ends; if Cover is true when a shot ends, the way to Cover is
  // listed ahead of that one. A run that ends in cover passes through Idle. No way leads to
  // UnEquip, so it has to be played by name.
  return AnimationGraph({{.name = "Equip", .clip = equip},
                         {.name = "Idle", .clip = idle},
                         {.name = "Fire", .clip = fire},
                         {.name = "Reload", .clip = reload, .speedParameter = "reloadSpeed"},
                         {.name = "Cover", .clip = cover},
                         {.name = "UnEquip", .clip = unequip},
                         {.name = "Running", .clip = running}},
                        {{.to = "Reload", .when = {When::Trigger("Reload")}, .fade = 0.05f},
                         {.to = "Fire", .when = {When::Trigger("Fire")}, .fade = 0.02f},
                         {.from = "Equip", .to = "Idle"},
                         {.from = "Fire", .to = "Cover", .when = {When::True("Cover")}, .exitTime = 1},
                         {.from = "Fire", .to = "Idle"},
                         {.from = "Reload", .to = "Cover", .when = {When::True("Cover")}, .exitTime = 1},
                         {.from = "Reload", .to = "Idle"},
                         {.from = "Idle", .to = "Running", .when = {When::True("Running")}, .fade = 0.2f},
                         {.from = "Cover", .to = "Running", .when = {When::True("Running")}, .fade = 0.2f},
                         {.from = "Running", .to = "Idle", .when = {When::False("Running")}, .fade = 0.2f},
                         {.from = "Idle", .to = "Cover", .when = {When::True("Cover")}},
                         {.from = "Cover", .to = "Idle", .when = {When::False("Cover")}}});
}

AnimationGraph BotGraph(const std::function<SharedClip(std::string_view state)>& clipOf) {
  std::vector<AnimationState> states;
  // The gunmen's clipOf looks names up with at(), so a state added here needs an entry in that map
  // too, or building the graph throws.
  for (const char* state :
       {"Idle", "Walk", "Run", "Crouch", "Aim", "Shoot", "Reload", "Hit0", "Hit1", "Hit2"}) {
    states.push_back({.name = state, .clip = clipOf(state)});
  }
  // A hit needs its trigger and a matching ID together; an ID outside 0 to 2 opens none of these
  // three ways.
  std::vector<AnimationTransition> ways = {
      {.to = "Hit0", .when = {When::Trigger("Hit"), When::Equal("HitAnimationID", 0)}, .fade = 0.05f},
      {.to = "Hit1", .when = {When::Trigger("Hit"), When::Equal("HitAnimationID", 1)}, .fade = 0.05f},
      {.to = "Hit2", .when = {When::Trigger("Hit"), When::Equal("HitAnimationID", 2)}, .fade = 0.05f},
      {.to = "Reload", .when = {When::Trigger("Reload")}},
      {.to = "Shoot", .when = {When::Trigger("Shooting")}, .fade = 0.05f},
      {.to = "Crouch", .when = {When::True("Crouch")}},
      {.to = "Run", .when = {When::True("isRunning")}},
      {.to = "Walk", .when = {When::True("isWalking")}},
  };
  // Idle and Aim are left out because they have their own pair of ways after the loop.
  for (const char* from : {"Shoot", "Reload", "Hit0", "Hit1", "Hit2", "Crouch", "Run", "Walk"}) {
    ways.push_back({.from = from,
                    .to = "Crouch",
                    .when = {When::True("Crouch")},
                    .exitTime = std::string_view(from).starts_with("Hit") || std::string_view(from) == "Shoot"
                                    ? std::optional<float>(1)
                                    : std::nullopt});
    // With Aim and Crouch both set this way stays shut, so cover wins over aiming.
    ways.push_back({.from = from, .to = "Aim", .when = {When::True("Aim"), When::False("Crouch")}});
    // All three must be false: a bot that stops running with Aim still set does not take this way.
    ways.push_back({.from = from,
                    .to = "Idle",
                    .when = {When::False("Aim"), When::False("isRunning"), When::False("isWalking")}});
  }
  ways.push_back({.from = "Aim", .to = "Idle", .when = {When::False("Aim")}});
  ways.push_back({.from = "Idle", .to = "Aim", .when = {When::True("Aim")}});
  return AnimationGraph(std::move(states), std::move(ways));
}

// Walk has no way in or out, so it must be started, and left, by playing a state by name.
AnimationGraph OfficerGraph(const std::function<SharedClip(std::string_view state)>& clipOf) {
  return AnimationGraph({{.name = "Idle", .clip = clipOf("Idle")},
                         {.name = "Turn", .clip = clipOf("Turn")},
                         {.name = "Walk", .clip = clipOf("Walk")}},
                        {{.from = "Turn", .to = "Idle"}});
}

}  // namespace kestrow::Rescue
