#pragma once

#include "engine/animation/animator.h"
#include "engine/render/blend_shape.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline_path.h"
#include "minigames/border/border_check/border_stage.h"

namespace kestrow::BorderCheck {

/// The seat's close-up: the player drags the blade down the seam, then pulls the cut open with both hands,
/// and the goods inside it may be taken.
class KoltukKesme final : public BorderStage {
 public:
  /// What the scene gives once it has built the seat on the day's car; every handle is the scene's.
  struct Settings {
    BorderStageSettings stage;  ///< What every kind of close-up shares.
    /// The cut's hint, its hand, and the hint to pull the cut open.
    Handle<Node> tutorial, tutorialHand, acmaTutorial;
    Handle<SplinePath> seam;  ///< What the blade follows, from the top of the seat down.
    /// The seat's cushion; its first target is the cut, from a slit at 2 to wide open at 100.
    Handle<BlendShape> koltukMesh;
    Handle<Animator> koltukMeshAnimator;  ///< Beckons with the hands while the cut waits to be pulled open.
    Handle<MeshRenderer> koltukAstar;     ///< The lining inside the cut, which fades as it opens.
    /// The two hands that pull the cut open, and the node that holds them; their x is the hands' way out.
    Handle<Node> el3DParent, sagEl, solEl;
    float swipeWidth = 500;  ///< Screen units of drag down for half a unit of seam.
  };

  KoltukKesme() : BorderStage({.goodsShown = true, .toolAtStart = false}) {}
  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;
  const BorderStageSettings& StageSettings() const override { return settings.stage; }
  void CloseKisimim() override;

  float DistanceTravelled() const { return distanceTravelled; }
  bool IsMechanicReadyForInput() const { return _inMechanicReady; }

 private:
  void Begin(const CheckTool& tool) override;
  void Arrived() override;
  void OnUpdate() override;
  void Cut();
  void Open();
  void SetLiningAlpha(float alpha);

  bool _isDown = false;
  bool _inMechanicReady = false;
  float distanceTravelled = 0;
  Vec2 startMousePos;
  float _distanceTravelledStart = 0;
  bool _solElMi = false;
  float _solElStartX = 0, _sagElStartX = 0;
};

}  // namespace kestrow::BorderCheck
