#include "minigames/common/arrest/arrest_stage.h"

#include "art/effects/effects.h"
#include "art/model/model_cache.h"
#include "art/props/police_tools.h"
#include "art/ui/attention.h"
#include "art/ui/kit.h"
#include "engine/ui/group.h"
#include "engine/ui/shape.h"
#include "minigames/common/arrest/fight_tally.h"
#include "minigames/common/arrest/spray_can.h"

namespace kestrow {
namespace {

constexpr int kTextBatonHint = 20400;
constexpr int kTextSprayHint = 20401;
constexpr int kTextTaserHint = 20402;

constexpr Color kBlood = Rgb(0xf0483e);
/// The hints sit above the suspect's knees, where the tools' buttons were.
constexpr Vec2 kHintAt{0, 520};
constexpr float kBatonLength = 0.75f;
/// The baton's swing, about its grip: raised, drawn back and brought down on the suspect.
constexpr float kRaised = -55, kDrawnBack = -75, kStruck = 28;
constexpr float kStrikeAt = 0.3f, kSwingSeconds = 0.46f;

AnimationGraph BatonGraph() {
  const auto turn = [](float x) { return Vec3(x, 0, 0); };
  const Clip hit{.loop = true,
                 .tracks = {Track::Turn("Swing", {{0, turn(kRaised)},
                                                  {kStrikeAt - 0.12f, turn(kDrawnBack), Ease::OutQuad},
                                                  {kStrikeAt, turn(kStruck), Ease::InQuad},
                                                  {kSwingSeconds, turn(kRaised), Ease::InOutSine}})},
                 .events = {{kStrikeAt, "OnHitPoint"}}};
  const Clip idle{.loop = true,
                  .tracks = {Track::Turn("Swing", {{0, turn(kRaised + 10)},
                                                   {0.8f, turn(kRaised - 4), Ease::InOutSine},
                                                   {1.6f, turn(kRaised + 10), Ease::InOutSine}})}};
  return AnimationGraph({{.name = "idle", .clip = idle}, {.name = "hit", .clip = hit}});
}

/// A hint, and a glove that shows the gesture; hidden until the tool's fight starts.
Node& AddTutorial(Node& hud, std::string name, int text, kit::HandMove move, Vec2 reach) {
  Node& tutorial = AddRect(hud, std::move(name), Stretched());
  kit::AddHint(tutorial, "Hint", text, anchor::kBottom, kHintAt);
  kit::AddHand(tutorial, {.at = {0, -80}}, move, reach);
  return tutorial.SetActive(false);
}

/// A red rim that flashes over the screen and hides itself at the clip's end.
Node& AddHitFlash(Node& hud) {
  Node& flash = AddRect(hud, "HitRedPanel", Stretched());
  auto& group = flash.Add<Group>();
  AddShape(flash, "Rim", Stretched(-40),
           {.fill = kBlood.WithAlpha(0.18f),
            .outline = 130,
            .outlineColor = kBlood.WithAlpha(0.75f),
            .blur = 150});
  const Clip blink{
      .tracks = {Track::Value("alpha", {{0, 0}, {0.05f, 1, Ease::OutQuad}, {0.45f, 0, Ease::InQuad}})},
      .events = {{0.45f, "HideIt"}}};
  auto& animator = flash.Add<Animator>(blink);
  animator.Bind("alpha", group, &Group::alpha);
  animator.On("HideIt", [node = Handle(flash)] {
    if (node) node->SetActive(false);
  });
  return flash.SetActive(false);
}

ResisterHitManager& AddResister(Node& parent, const ArrestToolsSetup& setup) {
  auto& resister = parent.AddChild("ResisterHitManager").Add<ResisterHitManager>();
  resister.Configure({.hitRedPanel = AddHitFlash(*setup.hud), .host = setup.host});
  resister.GetNode().SetActive(false);
  return resister;
}

ArrestToolParts PartsOf(const ArrestToolsSetup& setup, ResisterHitManager& resister, Node& tutorial) {
  return {.camTra = setup.shaken, .tutorial = tutorial, .hitManager = resister, .host = setup.host};
}

/// A tool's node, where the setup says in the world, whatever pose its parent has.
Node& AddToolAt(Node& parent, std::string name, const Pose& world) {
  Node& node = parent.AddChild(std::move(name));
  node.SetPosition(world.position);
  node.SetRotation(FromEuler(world.euler));
  return node;
}

BatonManager& AddBaton(Node& parent, const ArrestToolsSetup& setup, ResisterHitManager& resister) {
  // The node that the finger drags is where the blows land; the grip, about which the baton swings, is
  // nearer the camera.
  Node& node = AddToolAt(parent, "Baton", setup.toolsAt);
  // It comes in from the right, so that its length shows.
  const Vec3 toGrip = Vec3(0.45f, -0.15f, -0.75f) * kBatonLength;
  Node& swing = node.AddChild("Swing", {toGrip, {0, -30, 0}});
  AddModel(swing, "tools/baton/held",
           [](Model& m) { m.Group().Scale(kBatonLength / 0.6f).Add(tools::Baton); });
  auto& baton = parent.AddChild("BatonManager").Add<BatonManager>();
  ArrestToolParts parts =
      PartsOf(setup, resister,
              AddTutorial(*setup.hud, "BatonTutorial", kTextBatonHint, kit::HandMove::Scrub, {160, 0}));
  auto& swinging = node.Add<Animator>(BatonGraph());
  swinging.On("OnHitPoint", baton, &BatonManager::OnHit);
  std::vector<Handle<ParticleEmitter>> stars;
  for (int i = 0; i < 3; ++i) stars.emplace_back(AddEffect(parent, Effect::HitStars, {.scale = Vec3(0.3f)}));
  baton.Configure({.batonAnimator = swinging,
                   .hitEffects = std::move(stars),
                   .hitCoordinate = setup.hitCoordinate,
                   .box = setup.batonBox,
                   .begsWhenSubdued = setup.begsAfterBaton},
                  std::move(parts));
  node.SetActive(false);
  return baton;
}

PepperGasManager& AddPepperGas(Node& parent, const ArrestToolsSetup& setup, ResisterHitManager& resister) {
  Node& can = AddToolAt(parent, "PepperSpray", setup.sprayAt.value_or(setup.toolsAt));
  auto& pepper = parent.AddChild("PepperGasManager").Add<PepperGasManager>();
  ArrestToolParts parts = PartsOf(
      setup, resister, AddTutorial(*setup.hud, "SprayTutorial", kTextSprayHint, kit::HandMove::Hold, {}));
  pepper.Configure({.sprayTra = can,
                    .sprayEffect = AddSprayCan(can, pepper).mist,
                    .hitCoordinate = setup.hitCoordinate,
                    .box = setup.sprayBox,
                    .hitAim = setup.sprayAim},
                   std::move(parts));
  can.SetActive(false);
  return pepper;
}

/// A gold ring round the reticle, over a faint track, that fills clockwise from twelve o'clock as the
/// finger's input comes back; the tool shows and hides the two together.
Graphic& AddReadinessRing(Node& reticle) {
  const auto ring = [](Color color) {
    return BoxStyle{.fill = kClear, .radius = kFullyRound, .outline = 16, .outlineColor = color};
  };
  Node& refill = AddRect(reticle, "Refill", Stretched(-34));
  AddShape(refill, "Track", Stretched(), ring(palette::kInk.WithAlpha(0.35f)));
  Shape& fill = AddShape(refill, "Fill", Stretched(), ring(palette::kGold));
  fill.fillMethod = FillMethod::Clockwise;
  refill.SetActive(false);
  return fill;
}

TazerManager& AddTazer(Node& parent, const ArrestToolsSetup& setup, ResisterHitManager& resister) {
  auto& tazer = parent.AddChild("TazerManager").Add<TazerManager>();
  ArrestToolParts parts =
      PartsOf(setup, resister,
              AddTutorial(*setup.hud, "TaserTutorial", kTextTaserHint, kit::HandMove::Swipe, {0, 260}));
  Node& aim = kit::AddSight(*setup.hud, "TaserAim", {0, 150});
  std::vector<Handle<Graphic>> face;
  for (int i = 0; i < aim.ChildCount(); ++i)
    if (Graphic* part = aim.Child(i).Get<Graphic>()) face.emplace_back(*part);
  Graphic& refill = AddReadinessRing(aim);
  aim.SetActive(false);
  ParticleEmitter& crackle = AddEffect(parent, Effect::Electric);
  crackle.GetNode().SetActive(false);
  tazer.Configure({.hitEffect = crackle,
                   .aimObj = aim,
                   .aimFace = std::move(face),
                   .aimRefill = refill,
                   .box = setup.reticleBox,
                   .facesAheadWhenSubdued = setup.facesAheadAfterTaser},
                  std::move(parts));
  return tazer;
}

/// A tool's round button, with the video sign at its corner when it costs an ad.
Node& AddToolButton(Node& row, std::string name, float x, Sprite picture, Action click,
                    Handle<Node>* videoMark) {
  const kit::ButtonParts button =
      kit::AddIconButton(row, std::move(name), {.at = {x, 0}, .size = {230, 230}},
                         {.tone = kit::kGold, .icon = std::move(picture), .round = true});
  button.button->clicked.Add(std::move(click));
  if (videoMark)
    *videoMark =
        kit::AddIcon(*button.face, "Video", {anchor::kTopRight, {-20, -20}, {86, 86}}, kit::Icon::Video)
            .GetNode();
  return *button.node;
}

}  // namespace

ArrestTools AddArrestTools(Node& parent, const ArrestToolsSetup& setup) {
  // At the world's origin, whatever the parent's pose: the tools' boxes are in the world, and their drags
  // move the tools' local positions.
  Node& tools = parent.AddChild("ArrestTools");
  tools.SetPosition({}).SetRotation(FromEuler({}));
  ResisterHitManager& resister = AddResister(tools, setup);
  const ArrestTools added{AddBaton(tools, setup, resister), AddPepperGas(tools, setup, resister),
                          AddTazer(tools, setup, resister), resister};
  AddFightTally(*setup.hud, added);
  return added;
}

Node& AddArrestToolButtons(Node& hud, float bottom, const ArrestToolButtons& buttons) {
  Node& row = AddRect(hud, "SuspectButtons", {anchor::kBottom, {0, bottom}, {1000, 240}});
  // Each grows about its own middle, so that a finger that is on one as it shows presses it: grown with the
  // row, about the row's middle, the outer two slid out from under such a finger.
  for (Node* button :
       {&AddToolButton(row, "BatonButton", -300, tools::BatonPicture(), buttons.baton, nullptr),
        &AddToolButton(row, "TaserButton", 0, tools::TaserPicture(), buttons.taser, buttons.taserVideo),
        &AddToolButton(row, "PepperButton", 300, tools::PepperSprayPicture(), buttons.pepper,
                       buttons.pepperVideo)})
    kit::PopWhenShown(*button, 0);
  return row.SetActive(false);
}

}  // namespace kestrow
