#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "minigames/airport/plane_jam/color_type.h"
#include "minigames/airport/plane_jam/tilemap.h"

namespace kestrow::PlaneJam {

inline constexpr int kStickManLayer = 9;

/// A passenger. The level's controllers move him: from the grid to a slot, to the door, to a chair. His run
/// state is his own, moved on by what he offers the grid, the line, the plane and the pool.
class StickMan final : public Component {
 public:
  static constexpr int kNoSlot = -1;

  /// The parts of his body that the rules play with, which staging gives as it builds him; they are his
  /// body's own, and none of them changes as he is pooled and dressed again.
  struct Settings {
    Handle<Animator> animator;    ///< Plays the states of `AnimatorHashes`.
    Handle<MeshRenderer> mesh;    ///< Outlined while his way is free.
    Handle<Node> particleSystem;  ///< Shown as he lands in his chair.
  };
  explicit StickMan(Settings given) : settings(std::move(given)) {}
  Settings settings;

  Event<ColorType> dressed;
  Event<> refused;        ///< He was tapped and has nowhere to go.
  Event<> undone;         ///< He is back on his cell.
  Event<Node&> boarding;  ///< He is at the door, and that chair is his.

  /// His index in the level's men.
  int stickManID() const { return stickManID_; }
  ColorType colorType() const { return colorType_; }
  /// The slot reserved for him, or `kNoSlot`.
  int waitingPointID() const { return waitingPointID_; }
  /// He has left his cell.
  bool isGone() const { return isGone_; }
  /// He is on his way to the door, or further.
  bool inPlane() const { return inPlane_; }
  /// The cells still to walk to his slot.
  const std::vector<GridCell>& Path() const { return path_; }

  /// Taken from the pool in the colour.
  void Dress(ColorType color) {
    colorType_ = color;
    dressed.Fire(color);
  }
  /// Put on the grid as the level's man `id`.
  void Number(int id) { stickManID_ = id; }
  /// The slot is his, and the way to it.
  void Reserve(int slot, std::vector<GridCell> path) {
    waitingPointID_ = slot;
    path_ = std::move(path);
  }
  /// Off his cell, on his way.
  void Leave() { isGone_ = true; }
  /// The next cell of his way, which he walks now.
  GridCell TakeStep() {
    const GridCell next = path_.front();
    path_.erase(path_.begin());
    return next;
  }
  /// On his way to the door.
  void StartBoarding() { inPlane_ = true; }
  /// Undone: back on his cell, with no slot.
  void BackOnCell() {
    isGone_ = false;
    waitingPointID_ = kNoSlot;
  }
  /// Back in the pool: nowhere, with no slot and no way.
  void Recycle() {
    isGone_ = inPlane_ = false;
    waitingPointID_ = kNoSlot;
    path_.clear();
  }

  void Play(std::string_view state) const { settings.animator->CrossFade(state, 0.1f); }
  /// At rest he looks at the player.
  void FaceFront() const { GetNode().SetEuler({0, 180, 0}); }

 private:
  int stickManID_ = 0;
  ColorType colorType_ = ColorType::None;
  int waitingPointID_ = kNoSlot;
  bool isGone_ = false;
  bool inPlane_ = false;
  std::vector<GridCell> path_;
};

}  // namespace kestrow::PlaneJam
