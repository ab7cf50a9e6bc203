#pragma once

#include "engine/physics/listeners.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/airport/seat_jam/char_reactions.h"
#include "minigames/airport/seat_jam/jam_pool.h"
#include "minigames/common/grid/vorn_pathfinding.h"

namespace kestrow::AirportJam {

class AirportJamSubLevel;
class AirportJamTutorialSelector;
class SelectiveManager;

/// What the pool's template gives a passenger, once, as it makes him: all below his node, which it owns.
struct CharMovementsSettings {
  Handle<Node> model;             ///< Turned about its own vertical.
  Handle<MeshRenderer> renderer;  ///< The ticket's, whose material says how they stand.
  Material selected, unselected, correct;
  Handle<Label> textMesh;  ///< The seat on the ticket, which the mission writes at each spawn.
  Handle<CharReactions> reactions;
};

/// A passenger: takes the tap that selects them, walks from cell to cell, and judges where they stand.
class CharMovements final : public Pool::AirportJamIPoolObjects, public MouseListener {
 public:
  static constexpr float speed = 10;  ///< World units a second.

  void Configure(CharMovementsSettings given) { settings = std::move(given); }
  CharMovementsSettings settings;

  Event<> arrived;  ///< A walk has ended, and has been judged.
  Event<> refused;  ///< There was no way to the cell that was tapped.

  void OnObjectSpawn(Node& pooledParent) override;
  /// At each spawn, by the mission that plays them: the seat on their ticket.
  void Book(AirportJamSubLevel& mission, GridCell seat);
  /// Their mission's tutorial, which gates them until it is complete.
  void GateBy(Handle<AirportJamTutorialSelector> tutorial) { tutorialSelector_ = std::move(tutorial); }
  /// Settles on its cell a moment later, and from then on answers the pointer.
  void Init();
  void Select();
  void SetTargetPosition(Vec3 worldPosition);
  /// Judges them where they are now, and shows it.
  void ResetColor();

  /// As last judged: one who walks away from their seat keeps it until they stop.
  bool IsCorrect() const { return isCorrect_; }
  bool IsMoving() const { return !pathVectorList_.empty(); }
  bool IsInitted() const { return isInitted_; }
  /// The seat on their ticket.
  GridCell target() const { return target_; }
  bool IsSelected() const;
  Vec3 GetPosition() const { return GetNode().Position(); }
  /// Only while their mission is being played.
  GridCell GetXYPosition() const { return Paths()->GetGrid().GetXY(GetPosition()); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnMouseDown() override;
  void OnMouseOver() override;
  void OnMouseExit() override;

  void Settle();
  void StartTutorialMove(std::vector<Vec3> path);
  void StartMove(std::vector<Vec3> path);
  void SetOff(std::vector<Vec3> path);
  void StepTowards(Vec3 waypoint);
  void StopMoving();
  void MoveConfirm(const CharMovements& mover);
  void SetWalkable(Vec3 worldPosition, bool isWalkable) const;
  bool IsGated() const;
  Vorn_Pathfinding* Paths() const;
  SelectiveManager& Selection() const;

  Handle<AirportJamSubLevel> subLevelManager_;
  GridCell target_;
  Handle<AirportJamTutorialSelector> tutorialSelector_;
  std::vector<Vec3> pathVectorList_;  ///< Empty unless they are walking.
  size_t currentPathIndex_ = 0;
  float footSteps_ = 0;  ///< Seconds since the last one.
  bool isCorrect_ = false;
  bool isInitted_ = false;
};

}  // namespace kestrow::AirportJam
