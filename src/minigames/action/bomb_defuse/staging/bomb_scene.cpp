#include "minigames/action/bomb_defuse/staging/bomb_scene.h"

#include "art/clips/clip_book.h"
#include "art/effects/effects.h"
#include "art/people/cast.h"
#include "art/people/rigging.h"
#include "art/props/bomb_vest.h"
#include "art/sets/sets.h"
#include "core/persistence/side_models.h"
#include "core/util/motion/ragdoll_controller.h"
#include "core/util/scene/resetable.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "minigames/action/bomb_defuse/rope_collision.h"
#include "minigames/action/bomb_defuse/rope_game_manager.h"
#include "minigames/action/bomb_defuse/rope_input_handler.h"
#include "minigames/action/bomb_defuse/rope_level_manager.h"
#include "minigames/action/bomb_defuse/rope_movement_controller.h"
#include "minigames/action/bomb_defuse/staging/bomb_board.h"
#include "minigames/action/bomb_defuse/staging/bomb_hud.h"
#include "minigames/common/level_stage.h"

namespace kestrow::BombDefuseLevel {
namespace {

/// The board, face to the camera and leaning back, as it hangs on the chest and as it is played.
const Vec3 kBoardEuler{-70, 0, 0};
const Vec3 kCameraEuler{20, 0, 0};
constexpr float kFieldOfView = 40;
constexpr float kFarDistance = 4.4f;
/// The close-up stands back and a little above the board's middle, so that the wearer's face shows whole
/// between the clock and the board: nearer, the clock sat across the eyes.
constexpr float kNearDistance = 2.2f;
constexpr float kNearLift = 0.2f;
/// From the chest's front to the board's face, and from the face to the board's origin, which lies over it.
constexpr float kFaceOut = 0.16f;
constexpr float kOriginOverFace = -kFaceY * kBoardScale;
/// Enough to throw the wearer back a step and onto their back, in view. The force acts on each limb, of 0.8
/// to 3, for one physics step: the flow's default of 10000 flings the wearer into the queue's barrier, a
/// small heap under the verdict ribbon.
constexpr float kBlastForce = 300;

Vec3 Out() { return FromEuler(kBoardEuler) * kUp; }
Vec3 CameraForward() { return FromEuler(kCameraEuler) * kForward; }

/// Shows its node again as each board is laid out.
class ShownAtEachStart final : public Component, public IResetable {
 public:
  void Reseting() override { GetNode().SetActive(true); }
};

/// Hides its node again as each board is laid out.
class HiddenAtEachStart final : public Component, public IResetable {
 public:
  void Reseting() override { GetNode().SetActive(false); }
};

/// Ropes touch only ropes: the board and everything else are on layers that they do not meet.
void KeepRopesToThemselves() {
  for (int layer = 0; layer < 32; ++layer) {
    if (layer != kRopeLayer) Physics::SetLayersCollide(kRopeLayer, layer, false);
  }
}

void BuildHall(Node& root) {
  Node& hall = root.AddChild("Hall");
  sets::AddAirportHall(hall, {}, {.ahead = 7, .behind = 8, .halfWidth = 7});
  sets::AddQueueBarrier(hall, {{-2.6f, 0, 1.4f}, {-1.4f, 0, 2.2f}, {1.4f, 0, 2.2f}, {2.6f, 0, 1.4f}});
  sets::AddTrolley(hall, {.position = {2.3f, 0, 0.9f}, .euler = {0, -35, 0}});
  MergeStatic(hall);
  // The floor that the wearer falls on when the bomb goes off.
  root.AddChild("Floor", {.position = {0, -0.5f, 0}}).Add<BoxCollider>(Vec3{14, 1, 14});
}

/// Each wearer with a chest to hang the bomb on, a ragdoll for the blast, and states by the flow's names.
void BuildWearers(Node& root, RopeGameSettings& game) {
  Node& people = root.AddChild("People");
  for (const std::string_view id : kBombWearers) {
    Figure& figure = AddPerson(people, id, {.euler = {0, 180, 0}});
    // The board lies on the chest, so nothing worn there may poke through it.
    if (figure.GetOutfit().Wears("camera")) figure.Wear(figure.GetOutfit().Without("camera"));
    // Hands thrown up and kept up, clear of the board on the chest: cowering, they stood in front of it as
    // the camera closed in.
    figure.BodyAnimator().SetGraph(
        Clips().Graph({{"Scare", "RaiseHands"}, {"Idle", "HandsUp"}, {"Win", "Win"}}));
    figure.FaceAnimator().SetGraph(
        FaceGraph({{"Scream", Expression::Shock}, {"Fail", Expression::Hurt}, {"Win", Expression::Laugh}}));
    AddRagdoll(figure);
    figure.GetNode().Add<RagdollController>();
    Node& chest = figure.BoneNode(Bone::Spine2).AddChild("ChestBomb");
    chest.SetPosition(figure.BoneNode(Bone::Spine2).Position() + kForward * -0.17f);
    chest.SetRotation(FromEuler(kBoardEuler));
    game.chars.emplace_back(figure.GetNode());
    game.isMaleOrdered.push_back(!figure.GetOutfit().female);
    game.chestBombTarget.emplace_back(chest);
    game.heads.emplace_back(figure.FaceAnimator());
  }
}

/// The bomb's home while it is played is where it hangs on the chest at rest, so taking it there shows no
/// jump.
void PlaceHome(Node& root, RopeGameSettings& game) {
  const Node& chest = *game.chestBombTarget.front();
  const Quat onChest = chest.Rotation() * FromEuler({-3.32f, 180, 0});
  Node& home = root.AddChild("BombHome", {.position = chest.Position()});
  home.SetRotation(onChest);
  game.bombOrjParent = home;
  game.gameAreaFollowValue = Out() * (kFaceOut + kOriginOverFace);
  const Vec3 origin = chest.Position() + game.gameAreaFollowValue;
  const Quat local = Inverse(onChest) * FromEuler(kBoardEuler);
  game.gameAreaPlayPose = {Inverse(onChest) * (origin - home.Position()), ToEuler(local), Vec3(kBoardScale)};
  // Defused, it hangs on the chest a little smaller, in front of the dynamite, where it lay behind it.
  constexpr float kWinScale = kBoardScale * 0.75f;
  game.gameAreaWinPose = {{0, -kFaceY * kWinScale + 0.09f, -0.05f}, {-15, 0, 0}, Vec3(kWinScale)};
  game.explosionForce = kBlastForce;
}

Camera& BuildCamera(Node& root, RopeGameSettings& game) {
  const Node& chest = *game.chestBombTarget.front();
  const Vec3 face = chest.Position() + Out() * kFaceOut;
  game.camStartPos = chest.Position() - CameraForward() * kFarDistance;
  game.camEndPos = face - CameraForward() * kNearDistance + kUp * kNearLift;
  Camera& camera = AddLevelCamera(
      root, {.pose = {game.camStartPos, kCameraEuler}, .fieldOfView = kFieldOfView, .shadowReach = 8});
  game.cam = camera.GetNode();
  return camera;
}

void BuildEffects(Node& root, RopeGameSettings& game) {
  const Vec3 chest = game.chestBombTarget.front()->Position();
  // Beside the wearer and a step behind, leaning outwards, so that the paper rains round the cheering face,
  // not over it.
  for (const float side : {-1.0f, 1.0f}) {
    const Pose pose{.position = {side * 0.9f, 0.3f, 0.8f}, .euler = {0, 0, -side * 12}};
    Node& burst = AddEffect(root, Effect::Confetti, pose, EffectStart::OnEnable).GetNode();
    burst.SetActive(false);
    game.confetti.emplace_back(burst);
  }
  Node& blast = AddEffect(root, Effect::Explosion, {.position = chest}, EffectStart::OnEnable).GetNode();
  blast.SetActive(false);
  game.bomEffect = blast;
}

RopeLevelEditor& BuildBomb(Node& root, RopeGameSettings& game, RopeLevelEditor::Settings& parts,
                           KeypadSettings& keypad) {
  Node& bomb = AddModel(root, "BombVest", BombVest);
  bomb.name = "Bomb";
  game.bomb = bomb;
  Node& board = root.AddChild("Board", {.scale = Vec3(kBoardScale)});
  game.gameArea = board;
  auto& editor = root.Add<RopeLevelEditor>();
  BuildBoard(board, parts, keypad);
  return editor;
}

}  // namespace

void BuildBombDefuseScene(Scene& scene) {
  const BombDefuseRecords records = LoadBombDefuseRecords();
  KeepRopesToThemselves();
  Node& root = scene.AddRoot("BombDefuse");
  BuildHall(root);
  auto& level = root.Add<RopeLevelManager>();
  auto& game = root.Add<RopeGameManager>();
  auto& keypad = root.Add<BombDefuseManager>();
  auto& input = root.Add<RopeInputHandler>();
  auto& calculator = root.Add<RopeCollisionCalculator>();
  RopeGameSettings flow;
  RopeLevelEditor::Settings parts;
  KeypadSettings keys;
  BuildWearers(root, flow);
  PlaceHome(root, flow);
  Camera& camera = BuildCamera(root, flow);
  BuildEffects(root, flow);
  RopeLevelEditor& editor = BuildBomb(root, flow, parts, keys);
  // Lost, the cover shuts again over the keypad before the camera backs out, so that no open slab hangs
  // beside the wearer. Defused, the cover comes away with its plugs and wires, which would poke up out of the
  // vest to the chin, and the keypad hangs on the vest with its right code in green: shut, the board looked
  // as armed as before.
  game.stateChanged.Add(*flow.gameArea,
                        [cover = Handle(flow.gameArea->Require<Animator>())](RopeGameState state) {
                          if (state == RopeGameState::Fail && cover) cover->CrossFade("CoverDefault", 0.25f);
                        });
  Node& hinge = flow.gameArea->Named("Hinge");
  hinge.Add<ShownAtEachStart>();
  Node& safe = flow.gameArea->Named("BombSafeLight");
  safe.Add<HiddenAtEachStart>();
  game.defusedBoardHung.Add(hinge, [&hinge, &safe] {
    hinge.SetActive(false);
    safe.SetActive(true);
  });

  level.Configure({.levels = records.levels, .editor = editor, .gameManager = game, .gameCamera = camera});
  parts.ropeColors = records.ropeColors;
  parts.colCalc = calculator;
  calculator.Configure({.gameManager = game});
  input.Configure({.gameCamera = camera, .gameManager = game, .boardLayers = MaskOf(kBoardLayer)});
  keys.ropeGameManager = game;
  keys.gameCamera = camera;
  keys.passwords = records.passwords;
  keypad.Configure(std::move(keys));
  flow.defuseManager = keypad;
  flow.levelManager = level;
  for (std::size_t i = 0; i < parts.plugs.size(); ++i) {
    parts.plugs[i]->Configure({.myRope = parts.ropes[i],
                               .ropeEnd = parts.plugEnds[i],
                               .input = input,
                               .calculator = calculator,
                               .gameManager = game,
                               .editor = editor,
                               .boardLayers = MaskOf(kBoardLayer)});
  }
  flow.arrange = {parts.topArrange, parts.botArrange};
  editor.Configure(std::move(parts));
  flow.uiManager = BuildHud(root, game, flow, calculator, editor, camera);
  game.Configure(std::move(flow));
}

}  // namespace kestrow::BombDefuseLevel
