/*
 * Builds a record's board over many frames and keeps the slot state that decides whether a plug
 * may move. ShowRopeLevel sets that state and starts the routine, which poses the links with the
 * ropes' simulation off and then lets them go. In play a plug asks RefusesMove as it is sent and
 * TakeMove as it arrives; both read the move through MoveOf, but only TakeMove records it in
 * plugBoard_.
 */
#include "minigames/action/bomb_defuse/rope_level_editor.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/tube_renderer.h"
#include "minigames/action/bomb_defuse/board_geometry.h"
#include "minigames/action/bomb_defuse/rope_collision.h"
#include "minigames/action/bomb_defuse/rope_movement_controller.h"

namespace kestrow::BombDefuseLevel {
namespace {

void ShowFirst(const std::vector<Handle<Node>>& nodes, int count) {
  for (int i = 0; i < std::ssize(nodes); ++i) nodes[i]->SetActive(i < count);
}

void Apply(Node& node, const ETransform& pose) {
  node.SetLocalPosition(pose.pos).SetLocalEuler(pose.rot).SetLocalScale(pose.sca);
}

}  // namespace

// Counts the shown children, then places that many from the front, so the shown ones must come
// first among the children. Only x changes. With four shown and a spacing of 1, totalWidth_ is 3.
void ObjectLayoutManager::ArrangeObjects() {
  std::vector<Node*> shown;
  for (Node* child : GetNode().Children()) {
    if (child->IsActive()) shown.push_back(child);
  }
  const int count = static_cast<int>(shown.size());
  totalWidth_ = spacing * static_cast<float>(count - 1);
  startX_ = RowX(count, 0, spacing);
  // The first `count` children by index, shown or not, as the row has always been laid out.
  for (int i = 0; i < count && i < GetNode().ChildCount(); ++i) {
    Node& child = GetNode().Child(i);
    Vec3 at = child.LocalPosition();
    at.x = RowX(count, i, spacing);
    child.SetLocalPosition(at);
  }
}

void RopeLevelEditor::ShowRopeLevel(const RopeData& data) {
  plugBoard_ = PlugBoard::Of(data);
  endSlotCount_ = data.endSlotCount;
  StartRoutine(ShowRopeLevelCor(data));
}

// Compares slots, not positions: two x values nearest to the same slot are no move. The rope's
// number is the plug's place in settings.plugs, so that list must keep the order of the ropes.
std::optional<RopeLevelEditor::Move> RopeLevelEditor::MoveOf(const RopeMovementController& plug, float fromX,
                                                             float toX) const {
  const auto rope = std::ranges::find(settings.plugs, &plug,
                                      [](const Handle<RopeMovementController>& each) { return each.Get(); });
  const int from = SlotNearest(endSlotCount_, fromX), to = SlotNearest(endSlotCount_, toX);
  if (rope == settings.plugs.end() || from == to) return {};
  return Move{.rope = static_cast<int>(rope - settings.plugs.begin()), .to = to};
}

bool RopeLevelEditor::TakeMove(RopeMovementController& plug, float fromX, float toX) {
  const std::optional<Move> move = MoveOf(plug, fromX, toX);
  // A plug sent back to its own slot ends here; answering false would make Slide send it back
  // again without end.
  if (!move) return true;
  const std::optional<PlugBoard> next = Moved(plugBoard_, move->rope, move->to);
  if (!next) {
    moveRefused.Fire(plug);
    return false;
  }
  plugBoard_ = *next;
  return true;
}

// Only asks: the board stays as it is until TakeMove. DropDown turns a refused plug round to its
// old x, where MoveOf finds no move, so the arrival does not fire moveRefused again.
bool RopeLevelEditor::RefusesMove(RopeMovementController& plug, float fromX, float toX) {
  const std::optional<Move> move = MoveOf(plug, fromX, toX);
  // A taken socket sends the plug back on arrival, as the board's plugs always did.
  if (!move || std::ranges::count(plugBoard_.slots, move->to) > 0) return false;
  if (Moved(plugBoard_, move->rope, move->to)) return false;
  moveRefused.Fire(plug);
  return true;
}

// Takes the record by value, since the routine outlives the call that started it and reads the
// data after each wait.
Routine RopeLevelEditor::ShowRopeLevelCor(RopeData data) {
  building_ = true;
  for (const auto* group : {&settings.endSlots, &settings.topSlots}) ShowFirst(*group, 0);
  for (const Handle<Rope>& rope : settings.ropes) rope->GetNode().SetActive(false);
  for (const Handle<RopeMovementController>& plug : settings.plugs) plug->GetNode().SetActive(false);
  ShowFirst(settings.topSlots, data.startSlotCount);
  ShowFirst(settings.endSlots, data.endSlotCount);
  // The rows count active children, so the slots must be shown before this.
  settings.botArrange->ArrangeObjects();
  settings.topArrange->ArrangeObjects();

  for (int i = 0; i < data.ropeCount; ++i) {
    co_await NextFrame();
    MakeRope(data, i);
  }
  Paint(data);
  co_await NextFrame();
  for (const Handle<Node>& each : settings.colliders) each->SetActive(true);

  // Each rope's turn runs to the longest pose list: three ropes and a longest list of 10 take 3 x
  // 9 = 27 frames. Index 0 is left out because the first link goes to the start hook, not to a
  // recorded pose.
  std::size_t most = 0;
  for (const SingleRopeData& rope : data.datas) most = std::max(most, rope.linkPosses.size());
  for (int i = 0; i < data.ropeCount; ++i) {
    Rope& rope = *settings.ropes[i];
    Node* start = rope.start.Get();
    if (start && rope.LinkCount() > 0) rope.Link(0).SetPosition(start->Position());
    for (std::size_t j = 1; j < most; ++j) {
      co_await NextFrame();
      PoseLinks(data, static_cast<int>(j));
    }
  }
  LetGo(data);
  building_ = false;
}

// Each link is "Untagged", and counts its touches with the links of other ropes.
void RopeLevelEditor::MakeRope(const RopeData& data, int i) {
  Rope& rope = *settings.ropes[i];
  rope.Regenerate();
  if (Node* slot = StartSlotOf(data.datas[i].startSlotID)) rope.start = *slot->FindNamed("Hook");
  rope.end = settings.plugEnds[i];
  settings.plugs[i]->GetNode().SetActive(true);
  rope.GetNode().SetActive(true);
  Apply(settings.plugs[i]->GetNode(), data.datas[i].plugEndTransform);
  rope.Regenerate();
  if (settings.colCalc) settings.colCalc->Reseting();
  // Keeps physics from moving the links while PoseLinks places them over the coming frames; LetGo
  // turns it on again.
  rope.SetSimulated(false);
  for (int link = 0; link < rope.LinkCount(); ++link) {
    Node& node = rope.Link(link);
    node.tag = "Untagged";
    if (!node.Get<RopeCollisionCheck>()) node.Add<RopeCollisionCheck>().calculator = settings.colCalc;
  }
}

// The record's startColor is the index into ropeColors, and one past the list throws. On the plug,
// only meshes on nodes named "Sleeve" take the colour.
void RopeLevelEditor::Paint(const RopeData& data) {
  for (int k = 0; k < data.ropeCount; ++k) {
    const Color color = settings.ropeColors.at(static_cast<int>(data.datas[k].startColor));
    if (auto* tube = settings.ropes[k]->GetNode().Get<TubeRenderer>()) tube->color = color;
    for (MeshRenderer* body : settings.plugs[k]->GetNode().FindAll<MeshRenderer>()) {
      if (body->GetNode().name == "Sleeve") body->color = color;
    }
  }
}

// Every rope's poses again at each index, as the records have always been applied: the last pass leaves them.
void RopeLevelEditor::PoseLinks(const RopeData& data, int index) {
  for (int k = 0; k < data.ropeCount; ++k) {
    const std::vector<ETransform>& poses = data.datas[k].linkPosses;
    if (index < std::ssize(poses) && index < settings.ropes[k]->LinkCount())
      Apply(settings.ropes[k]->Link(index), poses[index]);
  }
}

void RopeLevelEditor::LetGo(const RopeData& data) {
  for (int k = 0; k < data.ropeCount; ++k) {
    settings.ropes[k]->SetSimulated(true);
    // Gives Rise the x to climb at; without it a lifted plug would head for whatever x was left
    // there.
    settings.plugs[k]->SetTargetUpPosition(data.datas[k].plugEndTransform.pos.x);
  }
}

void RopeLevelEditor::CloseRopes() {
  for (const auto* group : {&settings.topSlots, &settings.endSlots}) ShowFirst(*group, 0);
  for (const Handle<RopeMovementController>& plug : settings.plugs) plug->GetNode().SetActive(false);
  for (const Handle<Rope>& rope : settings.ropes) rope->GetNode().SetActive(false);
}

// Null if no slot has the ID, and MakeRope then leaves the rope's start as it was. If two slots
// share an ID, the last one wins.
Node* RopeLevelEditor::StartSlotOf(int slotID) const {
  Node* found = nullptr;
  for (const Handle<SlotData>& slot : settings.startSlots) {
    if (slot->slotID == slotID) found = &slot->GetNode();
  }
  return found;
}

ETransform RopeLevelEditor::ETransformConverter(const Node& node) {
  return {.pos = node.LocalPosition(), .rot = node.LocalEuler(), .sca = node.LocalScale()};
}

}  // namespace kestrow::BombDefuseLevel
