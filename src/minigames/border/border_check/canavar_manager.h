#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/spline/spline_path.h"
#include "engine/tween/tween.h"
#include "minigames/border/border_check/border_stage.h"

namespace kestrow::BorderCheck {

class CanavarTool;

/// A close-up whose cover is cut off with the angle grinder: the player holds a finger down and the grinder
/// runs along the cut; at its end the cover comes away and the goods may be taken.
class CanavarManager final : public BorderStage {
 public:
  /// What the scene gives once it has built the cover on the day's car; every handle is the scene's.
  struct Settings {
    BorderStageSettings stage;           ///< What every kind of close-up shares.
    Handle<Node> kapak;                  ///< The cover.
    Vec3 kapakPos;                       ///< Where it sits, in its parent.
    Handle<Node> tutorial;               ///< The hint to hold the finger down.
    Handle<SplinePath> cuttingPath;      ///< The grinder's way round the cover.
    Vec3 kapakPosToGo{0, 0, 0.7f};       ///< Where it goes as it comes off, in its parent.
    float pathDistanceEndPoint = 2.85f;  ///< How far along the way, in world units, the cover comes free.
  };
  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;
  const BorderStageSettings& StageSettings() const override { return settings.stage; }

  void CloseKisimim() override { HideToplamKisimlar(); }
  Node* Tutorial() const override { return settings.tutorial.Get(); }

 private:
  void Begin(const CheckTool& tool) override;
  void Arrived() override;

  Handle<CanavarTool> _canavarTool;
};

/// The angle grinder, on the opening tool's object: it spins, sparks and shakes the camera while held.
class CanavarTool final : public Component {
 public:
  /// What the scene gives once it has built the grinder; the handles are the scene's.
  struct Settings {
    Handle<Node> kanirtmaCubugu;                ///< The grinder's model.
    Handle<Node> cam;                           ///< The level camera's node, which it shakes.
    Handle<Animator> canavarSpinAnimator;       ///< Spins the disc.
    std::vector<Handle<Node>> canavarSpinObjs;  ///< The disc and its sparks.
    Handle<MalManager> malManager;              ///< Takes the cover off and starts the collection.
  };
  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void Init(SplinePath& path, Node& cover, float endDistance, Vec3 coverTarget, BorderStage& stage,
            BorderCheckController& controller);

  float DistanceTravelled() const { return distanceTravelled; }
  bool IsDown() const { return _isDown; }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void StartSpinning();
  void StopSpinning();
  void CoverOff();

  Handle<SplinePath> _path;
  Handle<Node> _kapak;
  Vec3 _kapakPosToGo{0, 0, 0.7f};
  float _pathDistanceEndPoint = 2.85f;
  Handle<BorderCheckController> _checkController;
  Handle<BorderStage> _borderStage;
  float distanceTravelled = 0;
  bool _isDown = false;
  bool _firstTouch = true;
  Tween _camTitresimTween;
  bool _isActive = false;
};

}  // namespace kestrow::BorderCheck
