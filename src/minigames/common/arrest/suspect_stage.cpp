#include "minigames/common/arrest/suspect_stage.h"

#include "art/model/model_cache.h"
#include "art/model/outline.h"
#include "art/people/cast.h"
#include "art/props/police_tools.h"
#include "core/util/sound/sound_manager.h"
#include "minigames/common/arrest/arrest_tool.h"

namespace kestrow {
namespace {

const std::vector<std::string> kFightStates{"bicak", "bicak_swing", "jop0",   "jop1",
                                            "jop2",  "bibergazi",   "sersem", "elektrik"};

}  // namespace

std::vector<StateClip> ResistingStates() {
  return {{"bicak", "KnifeReady"},
          {.name = "bicak_swing", .clip = "KnifeSwing", .trigger = "bicak_salla", .then = "bicak"},
          {.name = "jop0", .clip = "BatonHit0", .then = "bicak"},
          {.name = "jop1", .clip = "BatonHit1", .then = "bicak"},
          {.name = "jop2", .clip = "BatonHit2", .then = "bicak"},
          {"bibergazi", "Sprayed"},
          {"sersem", "Dazed"},
          {"elektrik", "Shocked"},
          {"yalvar", "Pleading"}};
}

std::vector<AnimationTransition> ResistingTransitions() {
  std::vector<AnimationTransition> begging;
  for (const std::string& state : kFightStates)
    begging.push_back({.from = state, .to = "yalvar", .when = {When::True("yalvar")}, .fade = 0.25f});
  return begging;
}

const ClipBook& ResistingClips() { return Clips("arrest"); }

namespace {

/// A knife as it is brandished, chunky enough to read from across a road: a dark grip from the fist at the
/// origin along +y, a steel guard, and a broad pale blade with a white cutting edge, seen flat from +-z.
void BrandishedKnife(Model& m) {
  using namespace palette;
  m.Ball(0.03f, kSteel).At(0, -0.005f, 0);
  m.Box({0.06f, 0.15f, 0.05f}, kCharcoal).Round(0.02f).At(0, 0.075f, 0);
  m.Box({0.13f, 0.025f, 0.06f}, kSteel).Round(0.01f).At(0, 0.16f, 0);
  const Outline blade{{-0.035f, 0.17f}, {0.04f, 0.17f}, {0.045f, 0.34f}, {0.0f, 0.47f}, {-0.035f, 0.43f}};
  m.Extrude(RoundCorners(blade, 0.01f), 0.016f, kSilver).Round(0.004f);
  const Outline edge{{0.03f, 0.175f},  {0.048f, 0.175f},  {0.053f, 0.34f},
                     {0.003f, 0.482f}, {-0.004f, 0.468f}, {0.034f, 0.34f}};
  m.Extrude(edge, 0.02f, kSnow);
}

/// The knife that a host shows as the fight starts, hidden in the right hand. Its swing reaches the resister
/// through the `MenEvent` that `MenAdder` gave the suspect; here it only whooshes.
Node& GiveKnife(Figure& suspect) {
  suspect.BodyAnimator().On("Hit", [] { SoundManager::Play(WhichSound::Woosh); });
  // Up out of the fist, across the mitten's fingers, its flat turned to whoever the suspect faces.
  Node& knife = AddModel(suspect.Point(Attachment::RightHand), "BrandishedKnife", BrandishedKnife,
                         {.euler = {90, 0, 0}, .scale = Vec3(1.2f)});
  knife.name = kSuspectsKnife;
  return knife.SetActive(false);
}

}  // namespace

MenAdder::Template HandcuffsBehindTheBack() {
  return {.name = "Handcuffs", .pose = {.position = {0, 0.7f, -0.25f}}, .build = [](Node& cuffs) {
            cuffs.Add<MeshRenderer>(CachedMesh("Handcuffs", tools::Handcuffs));
          }};
}

Suspect AddSuspect(MenAdder& adder, std::string_view person, const AnimationGraph& graph) {
  Figure& figure = AddPerson(adder.GetNode(), person);
  const Handle<Node> man = figure.GetNode();
  adder.AddMen({&man, 1});
  Node& holder = *figure.GetNode().Parent();
  figure.BodyAnimator().SetGraph(graph);
  Node& knife = GiveKnife(figure);
  return {figure, holder, holder.Named(adder.settings.KelepceRef.name).SetActive(false), knife};
}

}  // namespace kestrow
