/*
 * Builds the officer's tools: speed gun, breathalyser, spike strip and handcuffs. Plain functions
 * shape the models, and the Build functions hang them on nodes, add the components that the rules
 * drive and return the parts those rules need. Placement and animation are kept on separate nodes,
 * so that a tool can be moved and shaken at once. Several measures are written both in a model and
 * in the function that builds on it, such as the gun's mouth, the readout's depth and the strip's
 * width, and must be changed in both.
 */
#include "minigames/border/pull_over/staging/pull_over_props.h"

#include "art/effects/effects.h"
#include "art/model/model_cache.h"
#include "art/props/police_tools.h"
#include "art/ui/text.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"

namespace kestrow::PullOver {
namespace {

using namespace palette;

constexpr Color kBeam = Rgb(0xff3b3b);
constexpr float kBeamWidth = 0.03f;
const Vec2 kMeterScreen{0.09f, 0.05f};
// One canvas unit in the world's measure. The readout of 0.09 by 0.05 thus becomes a canvas of 180
// by 100 units, on which a text size of 34 is sensible.
constexpr float kMeterCanvasUnit = 1 / 2000.0f;
constexpr Color kMeterRed = Rgb(0xff2a35), kMeterGreen = Rgb(0x3ee05c);

// The barrel points along +z, the way the radar aims. BuildRadar starts the beam at z = 0.18,
// within the barrel, so a longer or shorter barrel needs that point moved as well.
void SpeedGun(Model& m) {
  Model& body = m.Box({0.13f, 0.12f, 0.22f}, kCharcoal).At(0, 0, 0.02f).Round(0.03f);
  // Slightly larger than the body, 0.135 against 0.13 across, so that the band stands proud
  // instead of sharing a surface with it and flickering.
  body.Box({0.135f, 0.04f, 0.225f}, kYellow).At(0, 0.03f, 0).Round(0.015f);
  body.Cylinder(0.05f, 0.06f, kInk).At(0, 0, 0.14f).Aim(kForward);
  body.Cylinder(0.04f, 0.01f, Rgb(0xff6b6b)).At(0, 0, 0.175f).Aim(kForward);
  m.Box({0.05f, 0.16f, 0.06f}, kCharcoal).At(0, -0.12f, -0.04f).Turn(-15, 0, 0).Round(0.02f);
}

/// Of the mouthpiece over the middle of the breathalyser's body.
constexpr float kMouthpieceAbove = 0.1f;

void Breathalyser(Model& m) {
  Model& body = m.Box({0.1f, 0.2f, 0.045f}, kSnow).Round(0.03f).Brighten(0.2f);
  body.Box({0.105f, 0.05f, 0.05f}, kNavy).At(0, -0.075f, 0).Round(0.02f);
  body.Box({0.11f, 0.012f, 0.05f}, kGold).At(0, -0.045f, 0);
  // The readout faces -z. Its front lies at -0.022 - 0.005 = -0.027, and BuildBreathalyser sets
  // the text canvas at -0.028, just clear of it and at the same height of 0.035. A thicker screen
  // would swallow the words.
  body.Box({0.09f, 0.06f, 0.01f}, kInk).At(0, 0.035f, -0.022f).Round(0.01f);
  // The mouthpiece, out of the face above the readout: held at the mouth, the readout's side is turned to the
  // driver, it reaches his lips and the body hangs below them, clear of his eyes.
  m.Cylinder(0.013f, 0.16f, kPaper).Aim(kForward).At(0, 0.07f, -0.1f);
}

/// Idle, and the verdict keyed as one number, -1 for red to 1 for green, so that the states fade into each
/// other; a shake for red and a hop for green.
AnimationGraph BreathalyserGraph() {
  const Clip idle{.length = 1, .loop = true, .tracks = {Track::Value("verdict", {{0, 0}})}};
  // The colour is full by 0.15 s while the shake runs on to 0.45, and the rest of the clip is
  // still.
  const Clip toRed{
      .length = 0.8f,
      .tracks = {
          Track::Value("verdict", {{0, 0}, {0.15f, -1}}),
          Track::Turn("Shell",
                      {{0, {}}, {0.1f, {0, 0, 12}}, {0.2f, {0, 0, -10}}, {0.3f, {0, 0, 7}}, {0.45f, {}}})}};
  const Clip toGreen{.length = 0.8f,
                     .tracks = {Track::Value("verdict", {{0, 0}, {0.15f, 1}}),
                                Track::Move("Shell", {{0, {}}, {0.18f, {0, 0.03f, 0}}, {0.4f, {}}})}};
  // A gentle swell of 5 per cent that starts and ends at the same size, so the loop has no visible
  // seam.
  const auto held = [](float verdict) {
    return Clip{.length = 1,
                .loop = true,
                .tracks = {Track::Value("verdict", {{0, verdict}}),
                           Track::Scale("Shell", {{0, Vec3(1)}, {0.5f, Vec3(1.05f)}, {1, Vec3(1)}})}};
  };
  // There are no transitions here, so "ToRed" doesn't lead to "Red" by itself: whoever plays the
  // first must also play the second.
  return AnimationGraph({{.name = "Idle", .clip = idle},
                         {.name = "ToRed", .clip = toRed},
                         {.name = "ToGreen", .clip = toGreen},
                         {.name = "Red", .clip = held(-1)},
                         {.name = "Green", .clip = held(1)}});
}

void RubberBit(Model& m) { m.Box({0.16f, 0.05f, 0.1f}, kInk).Round(0.02f); }

/// A tyre bursting on the strip: black bits of rubber thrown out and up from under the car, past its sides,
/// in a puff of grey. It plays where the spike controller puts it.
ParticleEmitter& AddTyreBurst(Node& parent) {
  Node& burst = parent.AddChild("TyreBurst");
  auto& bits = burst.Add<ParticleEmitter>(ParticleOptions{.burst = 22,
                                                          .duration = 0.15f,
                                                          .lifetime = {0.7f, 1.1f},
                                                          .speed = {5, 9},
                                                          .direction = kUp,
                                                          .spread = 70,
                                                          .gravity = 16,
                                                          .size = {0.7f, 1.1f},
                                                          .fade = 0.2f,
                                                          .colors = {kWhite},
                                                          .spin = {-900, 900},
                                                          .mesh = CachedMesh("TyreBit", RubberBit)});
  // A child of the burst, so the puff goes wherever the burst is put, though only the emitter of
  // the rubber bits is returned.
  AddEffect(burst, Effect::Poof, {.position = kUp * 0.5f, .scale = Vec3(1.8f)});
  return bits;
}

}  // namespace

void Cuff(Model& m) {
  m.Torus(0.06f, 0.018f, kSilver).Aim(kForward);
  // The link starts at x = 0.06, on the ring's own centre line, so the two stay joined only while
  // that matches the torus radius.
  m.Capsule({0.06f, 0, 0}, {0.13f, 0, 0}, 0.012f, kSteel);
}

RadarParts BuildRadar(Node& parent, const Pose& pose) {
  Node& radar = parent.AddChild("Radar", pose);
  AddModel(radar, "SpeedGun", SpeedGun);
  std::array<LineRenderer*, 3> lines{};
  std::array<Node*, 3> starts{};
  const Vec3 mouth{0, 0, 0.18f};
  // The corners of a triangle, each about 0.025 from the middle of the mouth and so well inside
  // the barrel's radius of 0.05.
  const Vec3 spread[] = {{0, 0.025f, 0}, {-0.022f, -0.013f, 0}, {0.022f, -0.013f, 0}};
  for (int i = 0; i < 3; ++i) {
    // The starts are children of the radar and turn with it, while the lines hang from `parent`
    // and don't. Start and line with the same index belong together.
    starts[i] = &radar.AddChild("BeamStart" + std::to_string(i), {.position = mouth + spread[i]});
    auto& line = parent.AddChild("Beam" + std::to_string(i)).Add<LineRenderer>();
    line.width = kBeamWidth;
    line.startColor = kBeam;
    line.endColor = kBeam.WithAlpha(0.25f);
    line.endTaper = 2.5f;
    lines[i] = &line;
  }
  return {radar, lines, starts};
}

PullOverDizzyMeter& BuildBreathalyser(Node& parent, const Pose& pose) {
  // Each level of nodes has its own mover: the holder takes the given pose, "Body" is the
  // transform handed to the rules, and "Shell" is what the clips shake, hop and swell. Keying
  // "Body" instead would have the animation and the rules write to the same node.
  Node& holder = parent.AddChild("Breathalyser", pose);
  auto& meter = holder.Add<PullOverDizzyMeter>();
  Node& body = holder.AddChild("Body");
  // The body is held by its mouthpiece, which the rules put at the driver's mouth.
  Node& shell = body.AddChild("Shell", {.position = {0, -kMouthpieceAbove, 0}});
  AddModel(shell, "Breathalyser", Breathalyser);
  // Hung on the shell, so the words shake and hop with the case.
  Node& canvas = AddWorldCanvas(shell, "Readout", kMeterScreen / kMeterCanvasUnit,
                                {.position = {0, 0.035f, -0.028f}, .scale = Vec3(kMeterCanvasUnit)});
  TextStyle style = kit::Outlined(34);
  style.format.shrinkTo = 0.4f;
  Label& verdict = kit::AddText(canvas, "Verdict", Stretched(4), "", style);
  auto& animator = body.Add<Animator>(BreathalyserGraph());
  // Looked up after AddModel, which supplies the mesh. Without one the binding below does nothing.
  auto* screen = shell.Find<MeshRenderer>();
  animator.Bind("verdict", [screen](float v) {
    if (!screen) return;
    // Zero counts as green, but its glow has no strength, so the change of colour at zero doesn't
    // show. A verdict of -1 gives red at 0.45, and 0.5 gives green at 0.225.
    const Color lit = v < 0 ? kMeterRed : kMeterGreen;
    screen->glow = lit.WithAlpha(0.45f * std::abs(v));
  });
  meter.Configure({.dizzyMeter = holder,
                   .dizzyMeterTransform = body,
                   .dizzMeterText = verdict,
                   .dizzyMeterAnimator = animator,
                   .rest = {}});
  return meter;
}

PullOverSpikeController& BuildSpikeStrip(Node& parent, const Pose& pose, float across) {
  Node& holder = parent.AddChild("Spikes", pose);
  Node& strip = holder.AddChild("Strip");
  AddModel(strip, "SpikeStrip", tools::SpikeStrip);
  // The width of 1.1 is the one that spikeOnScale divides by below. For `across` = 6.6 the scale
  // is 6, and the collider, being on the strip, is stretched with it. As a trigger it reports a
  // car without stopping it.
  auto& collider = strip.Add<BoxCollider>(Vec3(1.1f, 0.2f, 0.4f));
  collider.isTrigger = true;
  auto& spike = holder.Add<PullOverSpikeController>(PullOverSpikeController::Settings{
      .spikeTransform = strip,
      .spikeOnScale = across / 1.1f,
      .tireParticle = AddTyreBurst(holder),
      .spikeCollider = collider,
  });
  // Puts the strip in its starting state, which needs the settings just given.
  spike.ResetSpike();
  return spike;
}

std::array<Handle<Node>, 2> BuildCuffs(Node& parent) {
  Node& holder = parent.AddChild("Handcuffs");
  // Two separate copies, both hidden from the start, with nothing to tell left from right.
  return {AddModel(holder, "Cuff", Cuff).SetActive(false), AddModel(holder, "Cuff", Cuff).SetActive(false)};
}

}  // namespace kestrow::PullOver
