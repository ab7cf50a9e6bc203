#pragma once

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "minigames/airport/plane_jam/color_type.h"
#include "minigames/airport/plane_jam/tilemap.h"

namespace kestrow::PlaneJam {

inline constexpr int kStickManLayer = 9;

/// A passenger. The level's controllers move him: from the grid to a slot, to the door, to a chair.
class StickMan final : public Component {
 public:
  static constexpr int kNoSlot = -1;

  Handle<Animator> animator;
  Handle<MeshRenderer> mesh;    ///< Outlined while his way is free.
  Handle<Node> particleSystem;  ///< Shown as he lands in his chair.

  int stickManID = 0;
  ColorType colorType = ColorType::None;
  int waitingPointID = kNoSlot;
  bool isGone = false;   ///< He has left his cell.
  bool inPlane = false;  ///< He is on his way to the door, or further.
  std::vector<GridCell> Path;

  Event<ColorType> dressed;
  Event<> refused;        ///< He was tapped and has nowhere to go.
  Event<> undone;         ///< He is back on his cell.
  Event<Node&> boarding;  ///< He is at the door, and that chair is his.

  void Play(std::string_view state) const { animator->CrossFade(state, 0.1f); }
  /// At rest he looks at the player.
  void FaceFront() const { GetNode().SetEuler({0, 180, 0}); }
};

}  // namespace kestrow::PlaneJam
