#pragma once

#include <string_view>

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

/// Where a dragged tool may go. The x bounds are on the axis that `HitCoordinate` picks and the y bounds on
/// world y, in world units; the taser's reticle uses screen units of its canvas instead. 200 screen units of
/// finger travel (600 sideways for the reticle) cross the whole box.
struct DragBox {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;

  /// Where a drag that began at `start` has taken its point after the finger's `travel`: `acrossBox` is the
  /// screen travel, sideways and up, that crosses the whole box, and the point stays inside it.
  Vec2 Dragged(Vec2 start, Vec2 travel, Vec2 acrossBox) const;
};

/// What every tool is wired to, given once by the scene.
struct ArrestToolParts {
  Handle<Node> camTra;    ///< Shaken by a knife hit and by a blow; a node of its own below the camera's rig.
  Handle<Node> tutorial;  ///< The hint; the first touch hides it.
  Handle<ResisterHitManager> hitManager;
  Handle<IArrestHost> host;  ///< Told when the suspect is subdued; none finishes with no one told.
};

/// What the baton, the pepper spray and the taser share: the start of a fight, the knife's hits and the drag.
/// The host shows the tool's node and calls its `Init` with the suspect's animator; another `Init` later in
/// the same level starts another fight from scratch.
class ArrestTool : public Component {
 public:
  ArrestToolParts parts;

  bool IsInitialized() const { return initialized_; }
  /// Input is read only while this holds: for half a second after a knife hit it does not.
  bool IsHitReady() const { return hitReady_; }
  bool IsDown() const { return isDown_; }

 protected:
  /// Every tool's start: the swing timer runs against `suspect`, who stops begging, and the hint shows.
  void StartFight(Animator& suspect);
  bool ReadsInput() const { return initialized_ && hitReady_; }
  Animator& Suspect() const { return *animator_; }
  ResisterHitManager& Resister() const;

  /// A short shake of `camTra`'s position, which a later one replaces.
  void ShakeCamera();
  /// Remembers where the tool and the finger are as the finger goes down.
  void BeginDrag(Vec3 toolPosition);
  /// Eases a tool in the world toward where the finger has dragged it, inside the box.
  void DragInWorld(Node& tool, const DragBox& box, HitCoordinate axis);
  /// The suspect gives up: faces ahead again, if asked, drops his knife and begs.
  void StandDown(bool faceAhead) const;
  /// Tells the host, if there is one.
  void FinishArrest() const;

  bool initialized_ = false;
  bool isDown_ = false;
  bool hitReady_ = false;
  Vec2 mouseStartPos_;
  Vec3 detectorStartPos_;
  Delay hitCor_;  ///< Input's return after a knife hit.
  Tween camTwe_;

 private:
  void OnHitted();
  void OnHitLose();

  Handle<Animator> animator_;
};

/// How far a tool eases toward its target in one frame: twice the fixed step, once a frame.
float DragEase();

}  // namespace kestrow
