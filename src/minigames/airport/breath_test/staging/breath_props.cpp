/*
 * Models the breath analyser as a small drone, with its animation and its lit readout, and the
 * booth, sign and floor mark round it. `BuildAnalyser` nests the nodes so that flight, upright
 * hang and bobbing each have a level of their own. The animation graph reaches these nodes by name
 * and drives the colours through the value "verdict", so the names in the tracks, the nodes and
 * the binding must agree.
 */
#include "minigames/airport/breath_test/staging/breath_props.h"

#include "art/sets/sets.h"
#include "art/ui/text.h"
#include "engine/ui/canvas.h"
#include "minigames/airport/breath_test/dizzy_meter_manager.h"

namespace kestrow::BreathTest {
namespace {

using namespace palette;

const Vec2 kScreen{0.27f, 0.19f};
// World units to one canvas unit: the 0.27 by 0.19 screen becomes a canvas of 432 by 304, fine
// enough for text sizes in the usual range.
constexpr float kCanvasUnit = 1 / 1600.0f;
/// Of the body, below and in front of the tube's tip.
const Vec3 kBodyCentre{0, -0.27f, -0.07f};
const Vec3 kRotorAt{0.25f, -0.13f, -0.07f};
constexpr Color kScreenIdle = Rgb(0x2c5db8);
/// Of the models as written: large enough that its verdict reads at a glance.
constexpr float kDroneScale = 1.2f;
constexpr Color kScreenRed = Rgb(0xff2a35);
constexpr Color kScreenGreen = Rgb(0x3ee05c);

// The origin is the tip of the tube, not the middle of the body, so placing the node at a mouth
// puts the mouthpiece there and the body below it. Parts added to `shell` are placed from the
// body's centre.
void DroneBody(Model& m) {
  Model& shell = m.Box({0.34f, 0.3f, 0.15f}, kSnow).At(kBodyCentre).Round(0.07f).Brighten(0.3f);
  shell.Box({0.35f, 0.07f, 0.16f}, kNavy).At(0, -0.12f, 0).Round(0.03f);
  shell.Box({0.31f, 0.23f, 0.02f}, kInk).At(0, 0.02f, -0.075f).Round(0.02f);
  shell.Box({0.36f, 0.025f, 0.165f}, kGold).At(0, -0.07f, 0);
  // The tube rises from the top, bent towards the face, with a white mouthpiece.
  m.Tube({{0, -0.13f, -0.07f}, {0, -0.06f, -0.05f}, {0, -0.015f, -0.01f}}, 0.022f, kCharcoal);
  m.Cylinder(0.028f, 0.05f, kPaper).At(0, -0.005f, 0).Aim({0, 0.4f, 1});
  // Arms out to the rotors, and a beacon on top.
  m.Rod(kBodyCentre + Vec3(0.15f, 0.08f, 0), kRotorAt, 0.018f, kNavy).Mirror();
  // Only the hubs are modelled here; the blades are separate nodes, as they have to turn.
  m.Cylinder(0.03f, 0.05f, kCharcoal).At(kRotorAt).Mirror();
  m.Dome({0.045f, 0.04f, 0.045f}, kRed).At(kBodyCentre + Vec3(0.09f, 0.15f, 0.02f));
  m.Dome({0.045f, 0.04f, 0.045f}, kBlue).At(kBodyCentre + Vec3(-0.09f, 0.15f, 0.02f));
}

void Rotor(Model& m) {
  m.Box({0.22f, 0.012f, 0.04f}, kSilver).Round(0.006f);
  m.Box({0.04f, 0.012f, 0.22f}, kSilver).Round(0.006f);
}

/// A bob, and blades that go round; the verdict is keyed as one number, -1 for red to 1 for green, so that
/// the states fade into each other.
AnimationGraph AnalyserGraph() {
  // 1800 degrees is five whole turns, so the blades end as they began and a looping clip shows no
  // jump. The two rotors turn opposite ways.
  const auto spin = [](float seconds) {
    return std::vector<Track>{
        Track::Turn("RotorL", {{0, {}, Ease::Linear}, {seconds, {0, 1800, 0}, Ease::Linear}}),
        Track::Turn("RotorR", {{0, {}, Ease::Linear}, {seconds, {0, -1800, 0}, Ease::Linear}})};
  };
  // Takes its first list by value and returns it lengthened, so each clip gets its own copy of the
  // spin.
  const auto with = [](std::vector<Track> tracks, std::vector<Track> more) {
    tracks.insert(tracks.end(), more.begin(), more.end());
    return tracks;
  };
  // The bob is back at zero at 1.2 s, just as the spin ends, so both loop together.
  const Clip idle{
      .loop = true,
      .tracks = with(spin(1.2f), {Track::Move("Bob", {{0, {}}, {0.6f, {0, 0.02f, 0}}, {1.2f, {}}}),
                                  Track::Value("verdict", {{0, 0}})})};
  // As long as the second that the meter manager waits between showing a verdict and holding it.
  // The colour is full at 0.15 s; the shake dies down from 14 degrees to level by 0.55 s and the
  // swell is gone by 0.45 s, so the held state takes over from a drone at rest.
  const Clip toRed{
      .length = 1,
      .tracks =
          with(spin(1),
               {Track::Value("verdict", {{0, 0}, {0.15f, -1, Ease::OutQuad}}),
                Track::Turn("Bob", {{0, {}},
                                    {0.1f, {0, 0, 14}},
                                    {0.2f, {0, 0, -12}},
                                    {0.3f, {0, 0, 9}},
                                    {0.4f, {0, 0, -6}},
                                    {0.55f, {}}}),
                Track::Scale("Bob", {{0, Vec3(1)}, {0.12f, Vec3(1.2f), Ease::OutQuad}, {0.45f, Vec3(1)}})})};
  // A hop in place of the shake: up 0.08, down by 0.4 s, a small bounce of 0.02, and still by 0.6
  // s.
  const Clip toGreen{
      .length = 1,
      .tracks =
          with(spin(1),
               {Track::Value("verdict", {{0, 0}, {0.15f, 1, Ease::OutQuad}}),
                Track::Move("Bob", {{0, {}},
                                    {0.18f, {0, 0.08f, 0}, Ease::OutQuad},
                                    {0.4f, {}, Ease::InQuad},
                                    {0.5f, {0, 0.02f, 0}},
                                    {0.6f, {}}}),
                Track::Scale("Bob", {{0, Vec3(1)}, {0.15f, Vec3(1.15f), Ease::OutQuad}, {0.45f, Vec3(1)}})})};
  // A single key keeps the verdict constant for as long as the state lasts. Only the pulse moves:
  // 6 percent for red, a calmer 3 for green.
  const auto held = [&](float verdict, float pulse) {
    return Clip{.loop = true,
                .tracks = with(spin(1.2f),
                               {Track::Value("verdict", {{0, verdict}}),
                                Track::Scale("Bob", {{0, Vec3(1)}, {0.6f, Vec3(pulse)}, {1.2f, Vec3(1)}})})};
  };
  return AnimationGraph({{.name = "Idle", .clip = idle},
                         {.name = "ToRed", .clip = toRed},
                         {.name = "ToGreen", .clip = toGreen},
                         {.name = "Red", .clip = held(-1, 1.06f)},
                         {.name = "Green", .clip = held(1, 1.03f)}});
}

Label& AddVerdict(Node& screen) {
  // Set 0.004 in front of the glass, so that the text is not lost in its surface. The label starts
  // empty and is returned for the meter to fill.
  Node& face = AddWorldCanvas(screen, "Readout", kScreen / kCanvasUnit,
                              {.position = {0, 0, -0.004f}, .scale = Vec3(kCanvasUnit)});
  // One word, as large as the screen allows; the longest languages' take less than half of that.
  TextStyle style = kit::Outlined(130);
  style.format.shrinkTo = 0.35f;
  return kit::AddText(face, "Verdict", {.size = kScreen / kCanvasUnit - Vec2(30, 30)}, "", style);
}

MeshRenderer& AddLitPanel(Node& parent, std::string_view name, Vec2 size, Vec3 at) {
  Node& panel = AddModel(parent, name, [size](Model& m) { sets::Panel(m, size, kSnow); }, {.position = at});
  auto& lit = panel.Require<MeshRenderer>();
  // Unlit, so that the verdict's colour looks the same whatever light falls on the drone.
  lit.Slot(0).shading = Shading::Unlit;
  lit.castsShadow = false;
  return lit;
}

/// The screen and the bezel round it take the verdict's colour, the bezel at full strength.
void Tint(Animator& animator, MeshRenderer& screen, MeshRenderer& bezel) {
  // The sign picks the colour and the size its strength: -0.5 is halfway from idle blue to red,
  // with a glow of 0.175. At 0 the strength is nil, so the choice of green there does not show.
  // The renderers are captured by reference and must live as long as the animator's binding; they
  // sit below the animator's own node.
  const auto show = [&screen, &bezel](float verdict) {
    const Color lit = verdict < 0 ? kScreenRed : kScreenGreen;
    const float strength = std::abs(verdict);
    screen.Slot(0).color = Lerp(kScreenIdle, lit, strength);
    screen.Slot(0).glow = lit.WithAlpha(0.35f * strength);
    bezel.Slot(0).color = Lerp(kInk, Lighter(lit, 0.3f), strength);
  };
  // Gives the panels their idle colours before the animator has played anything.
  show(0);
  animator.Bind("verdict", show);
}

}  // namespace

Analyser BuildAnalyser(Node& parent, const Pose& where, const Pose& rest) {
  Node& node = parent.AddChild("Analyser", where);
  Node& body = node.AddChild("Drone", rest);
  // Turned so that the drone hangs upright below the tip at the mouth; its bob and shakes go on inside.
  Node& frame = body.AddChild("Frame", {.scale = Vec3(kDroneScale)});
  // At the mouth the body has the world rotation `kAnalyserAtTheMouth`; its inverse here cancels
  // that, and the drone hangs level. If that constant changes, this follows. The scale is taken
  // about the tube's tip, so it does not shift the tip from the mouth.
  frame.SetLocalRotation(Inverse(FromEuler(kAnalyserAtTheMouth)));
  Node& bob = frame.AddChild("Bob");
  AddModel(bob, "BreathDrone", DroneBody);
  for (const float side : {-1.0f, 1.0f}) {
    // The blades ride 0.035 above the hub's centre. The hub reaches up 0.025 and the blades are
    // 0.012 thick, which leaves a gap of 0.004.
    AddModel(bob, side < 0 ? "RotorL" : "RotorR", Rotor,
             {.position = {kRotorAt.x * side, kRotorAt.y + 0.035f, kRotorAt.z}});
  }
  // Just clear of the dark plate on the body, whose front is 0.085 before the body's centre; the
  // glass is at 0.087.
  const Vec3 screenAt = kBodyCentre + Vec3(0, 0.02f, -0.087f);
  MeshRenderer& bezel =
      AddLitPanel(bob, "BreathDroneBezel", kScreen + Vec2(0.035f), screenAt + kForward * 0.003f);
  MeshRenderer& glass = AddLitPanel(bob, "BreathDroneScreen", kScreen, screenAt);
  // On the body, while its tracks move only "Bob" and the rotors below, so the animation never
  // fights the tweens that fly the body.
  auto& animator = body.Add<Animator>(AnalyserGraph());
  Tint(animator, glass, bezel);
  return {node, body, animator, AddVerdict(glass.GetNode())};
}

// The desk's centre is at 0.5, half its height, so it stands on the floor. What is added to it is
// placed from that centre: the top at 0.52 is 1.02 above the floor.
void BreathBooth(Model& m) {
  // The desk, with a lip of police gold.
  Model& desk = m.Box({1.5f, 1.0f, 0.7f}, kUniform).At(0, 0.5f, 0).Round(0.1f);
  desk.Box({1.58f, 0.08f, 0.78f}, kPaper).At(0, 0.52f, 0).Round(0.04f);
  desk.Box({1.52f, 0.06f, 0.72f}, kGold).At(0, 0.2f, 0).Round(0.03f);
  desk.Add(sets::Crest).Scale(0.34f).At(0, 0.02f, -0.36f);
  desk.Add(sets::Monitor).Scale(0.8f).At(0.35f, 0.54f, 0.1f).Turn(0, -15, 0);
}

void NoDrinkSign(Model& m) {
  constexpr float kHeight = 2.45f;
  m.Cylinder(0.05f, kHeight, kSteel).At(0, kHeight / 2, 0.06f);
  m.Cylinder(0.22f, 0.05f, kSteel).At(0, 0.025f, 0.06f);
  // The group's origin is the middle of the disc, at the top of the pole. The layers step towards
  // negative z, from the disc at 0 to the red bar at -0.07, so that each lies over the one before.
  Model& sign = m.Group().At(0, kHeight, 0);
  sign.Cylinder(0.42f, 0.05f, kSnow).Aim(kForward).Brighten(0.4f);
  sign.Torus(0.39f, 0.05f, kRed).Turn(90, 0, 0).At(0, 0, -0.03f);
  // The corners go round in order from the bottom left: a bottle 0.17 wide and 0.45 tall, with a
  // neck of 0.06.
  const Outline bottle{{-0.085f, -0.22f}, {0.085f, -0.22f}, {0.085f, 0.04f}, {0.03f, 0.11f},
                       {0.03f, 0.23f},    {-0.03f, 0.23f},  {-0.03f, 0.11f}, {-0.085f, 0.04f}};
  sign.Extrude(RoundCorners(bottle, 0.02f), 0.03f, kForest).At(0, -0.02f, -0.04f);
  sign.Box({0.11f, 0.07f, 0.032f}, kCream).At(0, -0.1f, -0.05f).Round(0.01f);
  // At 0.7 long, the bar stays inside the ring, which is 0.78 across.
  sign.Box({0.7f, 0.07f, 0.03f}, kRed).Turn(0, 0, -45).At(0, 0, -0.07f).Round(0.02f);
}

// The layers lie 0.002 apart in height, since surfaces at the same height would flicker. The upper
// patch is 0.12 smaller both ways, which leaves a yellow border of 0.06 all round.
void BlowSpot(Model& m) {
  sets::Patch(m, {0.92f, 0.74f}, kYellow).At(0, 0.004f, 0);
  sets::Patch(m, {0.8f, 0.62f}, Rgb(0xdfe6f2)).At(0, 0.006f, 0);
  // One footprint is modelled at x = 0.13 and mirrored to make the pair.
  Model& print = m.Group().At(0.13f, 0.008f, 0.02f).Mirror();
  print.Ellipsoid({0.07f, 0.004f, 0.13f}, kYellow).At(0, 0, -0.04f);
  print.Ellipsoid({0.06f, 0.004f, 0.06f}, kYellow).At(0, 0, 0.13f);
}

}  // namespace kestrow::BreathTest
