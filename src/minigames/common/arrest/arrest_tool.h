#pragma once

#include <string_view>
#include <utility>

#include "core/util/motion/drag_movement.h"
#include "engine/animation/animator.h"
#include "engine/routine/delay.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace kestrow {

class IArrestHost;
class ResisterHitManager;

/// The name of the knife that `AddSuspect` gives a suspect, which he drops as he gives up.
inline constexpr std::string_view kSuspectsKnife = "Knife";

/// Which world axis a sideways drag moves a held tool along; an upward drag always raises it.
enum class HitCoordinate {
  ZY,  ///< Sideways moves it along world z.
  XY,  ///< Along world x.
};

/// The axes that a drag of `HitCoordinate`'s moves, sideways and up.
DragMovement::MovementType AxesOf(HitCoordinate axis);

/// Where a dragged tool may go. The x bounds are on the axis that `HitCoordinate` picks and the y bounds on
/// world y, in world units; the taser's reticle uses screen units of its canvas instead. 200 screen units of
/// finger travel (600 sideways for the reticle) cross the whole box.
struct DragBox {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;

  /// A drag inside the box along `axes`, which `across` screen units of travel, sideways and up, cross from
  /// end to end, and which the tool follows by twice the fixed step of the way each frame.
  DragMovement::Options Across(Vec2 across, DragMovement::MovementType axes) const;
  DragBox Shifted(Vec2 by) const { return {xMin + by.x, yMin + by.y, xMax + by.x, yMax + by.y}; }
};

/// The finger travel that crosses a world tool's box, each way.
inline constexpr Vec2 kAcrossABox{200, 200};

/// What every tool is wired to, given once by the scene with the tool's own settings.
struct ArrestToolParts {
  Handle<Node> camTra;    ///< Shaken by a knife hit and by a blow; a node of its own below the camera's rig.
  Handle<Node> tutorial;  ///< The hint; the first touch hides it.
  Handle<ResisterHitManager> hitManager;  ///< The suspect's side of the fight: his swings and his hits.
  Handle<IArrestHost> host;  ///< Told when the suspect is subdued; none finishes with no one told.
};

/// What the baton, the pepper spray and the taser share: the start of a fight, the knife's hits and the drag.
/// The host shows the tool's node and calls its `Init` with the suspect's animator; another `Init` later in
/// the same level starts another fight from scratch. Each tool takes its parts with its own settings by its
/// `Configure`, once, before its first `Init`.
class ArrestTool : public Component {
 public:
  bool IsInitialized() const { return initialized_; }
  /// Input is read only while this holds: for half a second after a knife hit it does not.
  bool IsHitReady() const { return hitReady_; }
  /// How far the finger's input is back after a knife hit: 0 as it lands, 1 half a second later and while
  /// no hit has kept it away.
  float InputBack() const;
  bool IsDown() const { return isDown_; }
  /// The suspect of this tool's last fight, if it has had one.
  const Animator* FightingSuspect() const { return animator_.Get(); }

 protected:
  /// Every tool's start: the swing timer runs against `suspect`, who stops begging, and the hint shows.
  void StartFight(Animator& suspect);
  bool ReadsInput() const { return initialized_ && hitReady_; }
  Animator& Suspect() const { return *animator_; }
  ResisterHitManager& Resister() const;

  /// A short shake of `camTra`'s position, which a later one replaces.
  void ShakeCamera();
  /// A press that drags `tool`, whose local position `box` bounds, from where it and the finger are now.
  void BeginDrag(Node& tool, const DragBox& box, DragMovement::MovementType axes, Vec2 across = kAcrossABox);
  /// A frame of the drag: the target follows the finger, and the tool eases a step towards it.
  void Drag();
  /// The suspect gives up: faces ahead again, if asked, drops his knife and begs.
  void StandDown(bool faceAhead) const;
  /// Tells the host, if there is one.
  void FinishArrest() const;
  /// Every tool's `Configure`: its own settings whole, into `own`, and the parts that all tools share.
  template <typename ToolSettings>
  void TakeSettings(ToolSettings& own, ToolSettings given, ArrestToolParts shared) {
    own = std::move(given);
    parts = std::move(shared);
  }

  ArrestToolParts parts;
  bool initialized_ = false;
  bool isDown_ = false;
  bool hitReady_ = false;
  Delay hitCor_;  ///< Input's return after a knife hit.
  Tween camTwe_;

 private:
  void OnHitted();
  void OnHitLose();

  Handle<Animator> animator_;
  DragMovement drag_;
  double hitAt_ = 0;  ///< When the last knife hit landed, in scaled seconds.
};

}  // namespace kestrow
