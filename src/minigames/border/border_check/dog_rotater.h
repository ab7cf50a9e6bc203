#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "engine/render/camera.h"
#include "engine/spline/spline_path.h"
#include "engine/ui/rect_transform.h"
#include "minigames/border/border_check/border_types.h"

namespace kestrow::BorderCheck {

class BorderCarManager;
class BorderCheckController;
class BorderUI;

/// What the scene gives the search walk, once, as it has built the walker, the officer, the dog and the HUD.
/// Every handle is the scene's and outlives the walk; distances are in world units, poses local.
struct DogRotaterSettings {
  // The rest of the level, which the walk tells of its end.
  Handle<BorderCheckController> checkController;
  Handle<BorderCarManager> carManager;
  Handle<BorderUI> borderUI;  ///< Its swipe hint goes at the walk's end.
  /// Round the car, and the smaller way inside it that carries the camera's look target; both loop.
  Handle<SplinePath> walkPath, innerPath;
  Handle<Node> camTra;  ///< The level camera's node, which follows the walk.
  Handle<Camera> cam;   ///< The same camera, which puts the dog's mark on the screen.
  Handle<Node> cube;    ///< What the camera looks at.
  float r2 = 6;         ///< How far behind the walker the camera stays, as a factor of 1 / 3 of the gap.

  // The chosen officer and dog.
  Handle<Animator> policeAnimator;  ///< "is_walking".
  Handle<Animator> dogAnimator;     ///< "is_moving", "to_right", "to_left" and "is_barking".
  Handle<Node> dog;                 ///< Shown for the dog's search only.
  Handle<Node> dogUnlemPoint;       ///< Where the exclamation mark hangs over the dog.
  Handle<Node> dogRopePoint;        ///< The collar, where the leash is clipped.
  Handle<Node> ropeEndPoint;        ///< The leash's end, which the walk clips to the collar.
  Handle<Node> ropeum;              ///< The leash, shown with the dog.
  // What the officer holds, and how: the mirror or the leash in one hand, the flashlight or the wand in the
  // other, and the head that looks at either.
  Handle<Node> elAynasi, elFeneri, elRadari;  ///< The mirror, the flashlight and the wand.
  Handle<AimConstraint> kafaRig;              ///< Its two sources: the tool in one hand, or in the other.
  Handle<TwoBoneIk> elAynasiRig, fenerRig;    ///< The arms that hold the mirror and the flashlight.
  /// Whether the poses below are forced on the chosen officer's tools.
  bool forceRigPosses = false;
  /// The mirror's local pose, walking right (1) or left (2), for a man or a woman.
  ToolPose direction1, direction2, direction1Woman, direction2Woman;
  /// The flashlight's arm: the local poses of its target and its hint, by the way the walk goes.
  ToolPose fenerTargetLeft, fenerHintLeft, fenerTargetRight, fenerHintRight;
  /// The officer's place on the walker, alone and leading the dog beside him.
  Vec3 _policeSinglePosition{0, 0, 0};
  Vec3 _policeCouplePosition{0.24f, 0, -1.11f};

  Handle<Node> glowOrb;         ///< The glow at the day's hiding place, shown as the walk nears it.
  Handle<RectTransform> unlem;  ///< On the screen's canvas, whose middle is the screen's.
};

/// The search walk round the car at the barrier: while the player holds a finger down, the officer (with the
/// chosen tool, or leading the dog) walks round the car, and the camera follows. A tool that can find the
/// day's hiding place finds it where the records say, and the close-up starts; any other walk ends after a
/// fixed way with nothing found. Its node is the walker, which carries the officer and the dog.
class DogRotater final : public Component {
 public:
  /// Before the walker is first shown or hidden.
  void Configure(DogRotaterSettings given) { settings = std::move(given); }
  DogRotaterSettings settings;

  /// A walk with this tool; the tool's button has shown this object.
  void Init(SearchTool tool);

  float DistanceTravelled() const { return distanceTravelled; }
  /// The walk goes round one way only, to the right; the left is kept for the animator's bool.
  bool IsWalking() const { return _walkingRight; }
  bool IsBarking() const { return _isBark; }
  SearchTool Tool() const { return _searchTool; }

 private:
  void OnEnable() override { _firstTouch = true; }
  void OnDisable() override;
  void OnUpdate() override;

  int SelectedChar() const;
  void PlaceOnPaths();
  Vec3 CameraSpot() const;
  void OnPathChanged();
  /// Whether the walk has come to its end, found or not.
  bool FindTest();
  void Found();
  void LookPastTheWalker(Vec3 orb);
  void WalkRight();
  void Idle();
  void Bark();
  void SetAynaPos(bool walkingRight);
  void SetFenerPos(bool walkingRight);
  void SetRigWeights();

  float distanceTravelled = -5.578104f;
  bool _isDown = false, _firstTouch = true;
  bool _walkingLeft = false, _walkingRight = false, _isIdle = false, _isBark = false, _isPoliceWalk = false;
  float ekRotateY = 180;
  bool _inMechanicReady = true;
  bool _isDogShow = true;
  bool _pathChanged = false;
  SearchTool _searchTool = SearchTool::SearchMirror;
  ListenerId pathListener_{};
};

}  // namespace kestrow::BorderCheck
