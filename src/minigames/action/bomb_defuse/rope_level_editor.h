#pragma once

#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/math/color.h"
#include "engine/physics/rope.h"
#include "minigames/action/bomb_defuse/plug_board.h"
#include "minigames/action/bomb_defuse/rope_records.h"

namespace kestrow {
class MeshRenderer;
class TubeRenderer;
}  // namespace kestrow

namespace kestrow::BombDefuseLevel {

class RopeCollisionCalculator;
class RopeMovementController;

/// On each start slot.
class SlotData final : public Component {
 public:
  int slotID = 0;
};

/// A row of children laid out along local x from its middle, counting only those that are shown.
class ObjectLayoutManager final : public Component {
 public:
  float spacing = 1;

  void ArrangeObjects();
  /// The last layout's: the first child's x, and from the first to the last.
  float startX() const { return startX_; }
  float totalWidth() const { return totalWidth_; }

 private:
  float startX_ = 0;
  float totalWidth_ = 0;
};

/// Turns a record into a board: shows the slots that it uses, then makes, places and colours its ropes one a
/// frame, poses their links one index a frame, and lets them go.
class RopeLevelEditor final : public Component {
 public:
  /// What the scene gives the editor once it has built the board, which it owns, all of it hidden until a
  /// record shows it; none of it changes as the level runs. Required but for `colCalc`.
  struct Settings {
    /// The board's ropes, plugs and the points where each plug's rope leaves it, by rope: as many of each as
    /// the largest record has ropes.
    std::vector<Handle<Rope>> ropes;
    std::vector<Handle<RopeMovementController>> plugs;
    std::vector<Handle<Node>> plugEnds;
    /// The start row's slots, as the rope records name them by `slotID`, and as nodes; the end row's sockets.
    /// As many of each as the largest record uses, in their rows' order.
    std::vector<Handle<SlotData>> startSlots;
    std::vector<Handle<Node>> topSlots, endSlots;
    std::vector<Handle<Node>> colliders;                 ///< What the ropes lie on, shown as they are made.
    std::vector<Color> ropeColors;                       ///< By `RopeColor`.
    Handle<ObjectLayoutManager> topArrange, botArrange;  ///< The two rows, laid out as a record shows them.
    /// Counts the links' touches; left out, they are counted by no one.
    Handle<RopeCollisionCalculator> colCalc;
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  /// Starts the build; its first step runs at once.
  void ShowRopeLevel(const RopeData& data);
  /// Which rope lies over which as the plugs stand now.
  const PlugBoard& Plugs() const { return plugBoard_; }
  int EndSlotCount() const { return endSlotCount_; }
  /// Takes the move of `plug` from the slot at `fromX` to the one at `toX` (in the board's space), or
  /// refuses it, as the board's rule says: a rope may not pass under another's plug.
  bool TakeMove(RopeMovementController& plug, float fromX, float toX);
  /// Whether the board's rule refuses the plug's move to a free socket, which is then said: asked as the
  /// plug is sent, so that it is never carried across to be sent back.
  bool RefusesMove(RopeMovementController& plug, float fromX, float toX);
  Event<RopeMovementController&> moveRefused;
  void CloseRopes();
  bool IsBuilding() const { return building_; }
  /// For authoring records: a node's local pose, its angles in [0, 360).
  static ETransform ETransformConverter(const Node& node);

 private:
  /// A plug's move as the board sees it: its rope, and the slot that it goes to.
  struct Move {
    int rope = 0, to = 0;
  };
  /// None for a plug that is not the board's, or a move that stays in its slot.
  std::optional<Move> MoveOf(const RopeMovementController& plug, float fromX, float toX) const;
  Routine ShowRopeLevelCor(RopeData data);
  void MakeRope(const RopeData& data, int i);
  void Paint(const RopeData& data);
  void PoseLinks(const RopeData& data, int index);
  void LetGo(const RopeData& data);
  Node* StartSlotOf(int slotID) const;

  bool building_ = false;
  PlugBoard plugBoard_;
  int endSlotCount_ = 0;
};

}  // namespace kestrow::BombDefuseLevel
