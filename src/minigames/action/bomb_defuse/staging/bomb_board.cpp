#include "minigames/action/bomb_defuse/staging/bomb_board.h"

#include <fmt/core.h>

#include "art/model/model_cache.h"
#include "art/model/palette.h"
#include "art/ui/kit.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/tube_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "minigames/action/bomb_defuse/board_geometry.h"
#include "minigames/action/bomb_defuse/rope_movement_controller.h"
#include "minigames/action/bomb_defuse/staging/bomb_props.h"

namespace kestrow::BombDefuseLevel {
namespace {

constexpr int kMostRopes = 5;
constexpr int kMostEndSlots = 6;
/// The cover's hinge runs along its left edge, so that it opens aside, clear of the wearer's face above the
/// board, and comes to rest tipped a little towards the camera, beyond the edge of the close-up.
constexpr float kHingeX = -3.2f;
constexpr float kOpenDegrees = 165;
constexpr int kTextCode = 21003;
/// A label of so many canvas units to a board unit is as sharp as the screen.
constexpr float kCanvasUnits = 100;

/// The cover rests shut, and turns open on its hinge with a little bounce.
AnimationGraph CoverGraph() {
  const Clip shut{.tracks = {Track::Turn("Hinge", {{0, {}}})}};
  const Clip open{.tracks = {Track::Turn("Hinge", {{0, {}},
                                                   {0.45f, {0, 0, kOpenDegrees + 10}, Ease::OutQuad},
                                                   {0.7f, {0, 0, kOpenDegrees}, Ease::InOutSine}})}};
  return AnimationGraph({{.name = "CoverDefault", .clip = shut}, {.name = "Rotate", .clip = open}});
}

BoxCollider& AddBox(Node& node, Vec3 size, std::string tag, int layer, Vec3 center = {}) {
  node.tag = std::move(tag);
  node.layer = layer;
  BoxCollider& box = node.Add<BoxCollider>(size);
  box.center = center;
  return box;
}

void BuildStartRow(Node& lid, RopeLevelEditor::Settings& editor) {
  Node& row = lid.AddChild("TopRow", {.position = {0, 0, kStartZ}});
  editor.topArrange = row.Add<ObjectLayoutManager>();
  for (int i = 0; i < kMostEndSlots; ++i) {
    Node& slot = row.AddChild(fmt::format("TopSlot{}", i));
    AddModel(slot, "BombPost", Post);
    slot.Add<SlotData>().slotID = i;
    slot.AddChild("Hook", {.position = {0, kFaceY + kHookY + kRopeRadius, kHookZ}});
    editor.topSlots.emplace_back(slot);
    editor.startSlots.emplace_back(slot.Require<SlotData>());
  }
}

// Its entry lies under a seated plug, so that a lifted plug's ray down finds the plug first, yet reaches
// round it to take a tap.
void BuildEndRow(Node& lid, RopeLevelEditor::Settings& editor) {
  Node& row = lid.AddChild("EndRow", {.position = {0, 0, kPlugZ}});
  editor.botArrange = row.Add<ObjectLayoutManager>();
  for (int i = 0; i < kMostEndSlots; ++i) {
    Node& slot = row.AddChild(fmt::format("EndSlot{}", i));
    AddModel(slot, "BombSocket", Socket);
    AddBox(slot.AddChild("PlugEnter"), {0.86f, 0.08f, 1.0f}, "PlugEnter", kBoardLayer,
           {0, kFaceY + 0.04f, 0});
    editor.endSlots.emplace_back(slot);
  }
}

void BuildPlugs(Node& lid, RopeLevelEditor::Settings& editor) {
  for (int i = 0; i < kMostRopes; ++i) {
    Node& plug = lid.AddChild(fmt::format("Plug{}", i), {.position = {0, kPlugSeatedY, kPlugZ}});
    AddBox(plug, {0.46f, 0.42f, 0.7f}, "Plug", kBoardLayer);
    AddModel(plug, "BombPlug", PlugBody);
    AddModel(plug, "BombPlugSleeve", PlugSleeve).name = "Sleeve";
    editor.plugs.emplace_back(plug.Add<RopeMovementController>());
    editor.plugEnds.emplace_back(plug.AddChild("Tip", {.position = {0, kPlugTipY, kPlugTipZ}}));
  }
}

void BuildRopes(Node& lid, RopeLevelEditor::Settings& editor) {
  for (int i = 0; i < kMostRopes; ++i) {
    Node& node = lid.AddChild(fmt::format("Rope{}", i));
    node.layer = kRopeLayer;
    auto& rope = node.Add<Rope>();
    rope.linkCount = kLinkCount;
    rope.radius = kRopeRadius * kBoardScale;
    rope.slack = 1.04f;
    rope.stiffness = 0.3f;
    rope.elastic = true;
    rope.restsOn = MaskOf(kRestLayer);
    // The board stands nearly upright on the chest: its ropes are pressed to its face rather than hung down
    // it.
    rope.gravity = {0, -9.81f, 0};
    rope.gravityIsLocal = true;
    auto& tube = node.Add<TubeRenderer>();
    tube.radius = rope.radius;
    tube.end = editor.plugEnds[i];
    editor.ropes.emplace_back(rope);
  }
}

void BuildLid(Node& board, RopeLevelEditor::Settings& editor) {
  Node& hinge = board.AddChild("Hinge", {.position = {kHingeX, kFaceY, 0}});
  Node& lid = hinge.AddChild("Lid", {.position = {-kHingeX, -kFaceY, 0}});
  AddModel(lid, "BombPlate", Plate);
  // The cover stops a tap on the keys until it has turned; the face holds the ropes up once they are placed.
  AddBox(lid.AddChild("Cover"), {6.4f, 0.3f, 5.2f}, "Cover", kBoardLayer, {0, kFaceY - 0.15f, 0});
  Node& face = lid.AddChild("Face");
  AddBox(face, {6.4f, 0.4f, 5.2f}, "Board", kRestLayer, {0, kFaceY - 0.2f, 0});
  face.SetActive(false);
  editor.colliders.emplace_back(face);
  BuildStartRow(lid, editor);
  BuildEndRow(lid, editor);
  BuildPlugs(lid, editor);
  BuildRopes(lid, editor);
}

Label& AddCanvasText(Node& parent, std::string name, Vec3 at, Vec2 size, const kit::Text& text,
                     const TextStyle& style) {
  Node& canvas = AddWorldCanvas(parent, name + "Canvas", size * kCanvasUnits,
                                {.position = at, .euler = {90, 0, 0}, .scale = Vec3(1 / kCanvasUnits)});
  return kit::AddText(canvas, std::move(name), Stretched(), text, style);
}

void BuildKeys(Node& base) {
  // 1 2 3 / 4 5 6 / 7 8 9 / delete 0 enter.
  Node& keys = base.AddChild("Keys", {.position = {-0.9f, kFaceY - 0.28f, -0.55f}});
  constexpr std::array<int, 12> kIds{1, 2, 3, 4, 5, 6, 7, 8, 9, BombButton::kDelete, 0, BombButton::kEnter};
  for (int i = 0; i < 12; ++i) {
    const int id = kIds[i];
    const Vec3 at{(static_cast<float>(i % 3) - 1) * 0.85f, 0, (1.5f - static_cast<float>(i / 3)) * 0.8f};
    Node& key = keys.AddChild(fmt::format("Key{}", i), {.position = at, .scale = Vec3(100)});
    const Color face = id == BombButton::kDelete  ? palette::kRed
                       : id == BombButton::kEnter ? palette::kGreen
                                                  : palette::kPaper;
    AddModel(key,
             id >= 0                     ? "BombKey"
             : id == BombButton::kDelete ? "BombKeyDelete"
                                         : "BombKeyEnter",
             [face](Model& m) { Key(m, face); });
    AddBox(key, {0.0066f, 0.003f, 0.0066f}, "Button", kBoardLayer);
    key.Add<BombButton>().id = id;
    // The delete key takes back the last digit, as a back arrow says: "C" read as clearing the whole code.
    const std::string legend = id >= 0 ? std::to_string(id) : id == BombButton::kDelete ? "←" : "OK";
    Node& canvas = AddWorldCanvas(
        key, "Legend", {60, 60}, {.position = {0, 0.00195f, 0}, .euler = {90, 0, 0}, .scale = Vec3(0.0001f)});
    kit::AddText(canvas, "Legend", Stretched(), legend, kit::Plain(id == BombButton::kEnter ? 34 : 44));
  }
}

void BuildKeypad(Node& board, KeypadSettings& keypad) {
  Node& base = board.AddChild("Keypad");
  AddModel(base, "BombKeypad", KeypadBase);
  BuildKeys(base);
  Node& display = base.AddChild("Display", {.position = {-0.9f, kFaceY - 0.26f, 1.55f}});
  // Lit green behind the code once the bomb is defused, to be seen across the hall.
  AddModel(display, "BombSafeLight", [](Model& m) {
    m.Box({2.6f, 0.008f, 0.9f}, palette::kGreen).At(0, -0.008f, 0).Round(0.004f);
  }).SetActive(false);
  keypad.bgText = AddCanvasText(display, "Back", {}, {2.4f, 0.8f}, "", kit::Outlined(60, Rgb(0x2b5a3c)));
  keypad.frontText = AddCanvasText(display, "Entry", {}, {2.4f, 0.8f}, "****", kit::Outlined(62));
  const Clip shake{
      .tracks = {Track::Move(
          "EntryCanvas",
          {{0, {}}, {0.06f, {0.12f, 0, 0}}, {0.12f, {-0.12f, 0, 0}}, {0.18f, {0.08f, 0, 0}}, {0.26f, {}}})}};
  keypad.frontAnimator = display.Add<Animator>(
      AnimationGraph({{.name = "Still", .clip = Clip{}}, {.name = "Shake", .clip = shake}},
                     {{.from = "Shake", .to = "Still"}}));

  Node& tag = base.AddChild("Tag", {.position = {1.75f, kFaceY - 0.3f, 0.3f}, .euler = {0, -8, 0}});
  AddModel(tag, "BombTag", Tag);
  AddCanvasText(tag, "Heading", {0, 0.03f, 0.3f}, {1.5f, 0.36f}, kTextCode, kit::Plain(32));
  keypad.passwordText = AddCanvasText(tag, "Code", {0, 0.03f, -0.1f}, {1.5f, 0.55f}, "", kit::Plain(46));
  keypad.keyLayers = MaskOf(kBoardLayer);
}

}  // namespace

void BuildBoard(Node& board, RopeLevelEditor::Settings& editor, KeypadSettings& keypad) {
  board.Add<Animator>(CoverGraph()).SetDefaultState("CoverDefault");
  BuildKeypad(board, keypad);
  BuildLid(board, editor);
}

}  // namespace kestrow::BombDefuseLevel
