/*
 * Adds one officer to the line-up, with the body, walk, reactions, glow and collider that the
 * selection needs. The work is split between two nodes: the outer one is moved by
 * CharacterSelection and carries the collider and the glow, while the figure inside it is animated
 * and turned. Faces and applause answer the selection's events, and the new recruit is appended to
 * its list of characters.
 */
#include "shell/creation/recruit.h"

#include "art/clips/acting.h"
#include "art/effects/effects.h"
#include "art/model/model_cache.h"
#include "art/people/cast.h"
#include "art/ui/motion.h"
#include "engine/frame/time.h"
#include "engine/physics/collider.h"

namespace kestrow {
namespace {

constexpr float kLineSpacing = 1.02f;
/// Narrower than the line, but leaving the one in the middle free to be tapped.
constexpr float kFrontSpacing = 0.66f;
constexpr float kWalkLength = 2.1f;
constexpr float kFacingCamera = 180;
// Half a turn takes 180 / 800 = 0.225 s.
constexpr float kTurnDegreesASecond = 800;

/// A walk lasts as long as the move that goes with it.
AnimationGraph RecruitGraph() {
  const float speed = kWalkLength / kRecruitWalkSeconds;
  // How many times the clip would play at its natural stride to cover the distance. If one pass
  // covered 1.4, this would be 1.5, and the walk would begin to fade at 1.38 passes, shortly
  // before the move ends.
  const float passes = kWalkLength / (Clips().GroundSpeed("Walk") * Clips().Get("Walk")->length);
  return Clips().Graph({{"Idle", "Idle"},
                        {.name = "WalkIn", .clip = "Walk", .groundSpeed = speed, .trigger = "WalkIn"},
                        {.name = "WalkOut", .clip = "Walk", .groundSpeed = speed, .trigger = "WalkOut"}},
                       {{.from = "WalkIn", .to = "ProudIdle", .exitTime = passes * 0.92f, .fade = 0.2f},
                        {.from = "WalkOut", .to = "Idle", .exitTime = passes * 0.92f, .fade = 0.2f}});
}

/// Turns a recruit's back on the camera while they walk back into the line.
class FaceTheWay final : public Component {
  // Only "WalkOut" asks for yaw 0, so the recruit turns back to the camera as soon as that state
  // is left. Both targets lie between 0 and 180, so the yaw never has to wrap.
  void OnUpdate() override {
    const bool leaving = GetNode().Require<Animator>().CurrentState() == "WalkOut";
    const float yaw = GetNode().LocalEuler().y;
    GetNode().SetLocalEuler(
        {0, MoveTowards(yaw, leaving ? 0 : kFacingCamera, kTurnDegreesASecond * Time::Delta()), 0});
  }
};

/// The chosen one beams, and in the end the others applaud.
void React(Figure& figure, CharacterSelection& selection, int index) {
  // With -1, as after a change of gender, no index matches and every face goes back to natural.
  selection.changed.Add(figure, [&figure, index](int, int chosen) {
    figure.GetFace().Show(chosen == index ? Expression::Smile : Expression::Natural);
  });
  selection.confirmed.Add(figure, [&figure, index](int chosen) {
    if (chosen == index) {
      figure.GetFace().Show(Expression::Laugh);
    } else {
      Perform(figure, "Clap");
    }
  });
}

// A child of the outer node, so it travels with the recruit but doesn't spin when the figure
// turns. The twinkle starts afresh each time the glow is switched on.
Node& AddSelectionGlow(Node& recruit) {
  Node& glow = AddModel(recruit, "SelectionGlow", [](Model& m) {
    m.Detail(2).Cylinder(0.46f, 0.01f, palette::kYellow).At(0, 0.004f, 0);
    m.Torus(0.48f, 0.03f, palette::kSnow).At(0, 0.02f, 0);
  });
  glow.Require<MeshRenderer>().castsShadow = false;
  AddEffect(glow, Effect::Twinkle, {.position = {0, 0.9f, 0}}, EffectStart::OnEnable);
  glow.Add<kit::PlayWhenShown>(kit::PopIn);
  return glow;
}

}  // namespace

void AddRecruit(Node& stage, CharacterSelection& selection, int gender, int skin) {
  // The index is the size of the list before this recruit joins it, so it has to agree with gender
  // * 3 + skin.
  const int index = static_cast<int>(selection.characters.size());
  const float side = static_cast<float>(skin - 1);
  Node& node = stage.AddChild("Recruit" + std::to_string(index), {.position = {side * kLineSpacing, 0, 0}});
  Figure& figure = AddOfficer(node, kOfficerByGender[gender], skin, {.euler = {0, kFacingCamera, 0}});
  // Made on the first call and used for every recruit after that.
  static const AnimationGraph kGraph = RecruitGraph();
  figure.BodyAnimator().SetGraph(kGraph);
  figure.GetNode().Add<FaceTheWay>();
  React(figure, selection, index);

  // The centre is at half the height, so the box stands on the floor. At 0.8 wide it leaves a gap
  // of 0.22 between neighbours in line.
  node.Add<BoxCollider>(Vec3(0.8f, 1.8f, 0.4f)).center = {0, 0.9f, 0};
  auto& selectable = node.Add<CharacterSelectable>();
  selectable.characterSelection = selection;
  selectable.gender = gender;
  selectable.skinColor = skin;
  // Skin 0 goes from x = -1.02 to -0.66 as it steps forward, and skin 1 walks straight ahead.
  // Negative z is towards the camera.
  selection.characters.push_back({.node = node,
                                  .animator = figure.BodyAnimator(),
                                  .selectionGlow = AddSelectionGlow(node),
                                  .moveBackward = node.LocalPosition(),
                                  .moveForward = {side * kFrontSpacing, 0, -kWalkLength}});
}

}  // namespace kestrow
