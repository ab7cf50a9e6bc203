#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "minigames/border/pull_over/pull_over_car.h"
#include "minigames/border/pull_over/pull_over_table.h"
#include "minigames/common/level/level_skeleton.h"
#include "minigames/common/position_rotation_holder.h"
#include "shell/flow/level.h"

namespace kestrow {
class PullOverSlipController;
namespace HandSearch {
class HandDragSearch;
}
}  // namespace kestrow

namespace kestrow::PullOver {

class AirPlaneFlight;
class PullOverCarController;
class PullOverDialogController;
class PullOverDizzyMeter;
class PullOverRayController;
class PullOverSpikeController;
class PullOverUIController;

/// What the officer has begun at the window.
enum class CurrentProcedure { None, DizzyMeter, HandSearching };

/// What the scene gives the pull-over's root: every part of the road, the window and the search that it
/// drives. The scene builds and owns all of it; poses are local to their parents, and the road's ground lies
/// near y -1.5.
struct PullOverSettings {
  Handle<PullOverSpikeController> spikeController;  ///< The strip across the road.
  std::array<Handle<Node>, 2> handcuffs;            ///< Left and right.
  Handle<Node> handcuffParent;  ///< Where the cuffs go back to, hidden, as each stop starts.
  /// The roadside view, the window, the search, and one more that only the zoom looks at.
  std::vector<Handle<Camera>> cams;
  Handle<Node> stageCam;                                ///< The roadside camera's own node.
  std::array<PositionRotationHolder, 3> camTransforms;  ///< The rests of cams 0 to 2.
  Handle<Node> policeCar;                               ///< The one that pulls in behind a stopped car.
  std::vector<Handle<Node>> policeCars;                 ///< One for each car the player may drive.
  PositionRotationHolder policeCarTransform;          ///< The police car's rest: world position, local turn.
  Handle<HandSearch::HandDragSearch> dragSearch;      ///< The driver's search.
  Handle<RoleDistributor> roleController;             ///< Draws who drives each car.
  Handle<PullOverDialogController> dialogController;  ///< The driver's and the officer's lines.
  Handle<PullOverCarController> carController;        ///< The road's cars.
  Handle<PullOverUIController> UIController;          ///< The buttons.
  Handle<PullOverRayController> rayController;        ///< The radar on the road.
  Handle<PullOverDizzyMeter> dizzyMeterController;    ///< The breath test.
  Handle<AirPlaneFlight> PlaneFlight;                 ///< The planes overhead.
  Handle<PullOverSlipController> _slipController;     ///< The ticket printer.
  /// Seconds: [0] the driver's line after the window opens, [1] unused, [2] + [3] the line to the decisions.
  std::array<float, 4> talkingBubbleDelayTimings{1.2f, 2, 1.2f, 0.8f};
};

/// The traffic pull-over's root. Cars drive past a parked police car; the radar reads their speeds, and the
/// player stops one, by Pull Over or with the spike strip, and decides at the window: a ticket, a breath test
/// or a search, then let go or arrest. A right verdict on the first stop brings a second in the same place,
/// whose right verdict wins with its points (up to 1.5); any wrong one loses at once, and a runner who is
/// arrested flees into the chase offer.
///
/// One verdict counts in a stop: its button closes its panel, and any later one is refused. The HUD's buttons
/// call it, so the scene makes it first and gives it its settings once, after the parts that they name:
///
///     level.Configure({.spikeController = spikes, .cams = cams, ..., .UIController = hud.ui});
class PullOverManager final : public Component, public ILevel {
 public:
  void Configure(PullOverSettings given) { settings = std::move(given); }
  PullOverSettings settings;

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;
  void OnLevelContinue() {}
  Camera* GetLevelCamera() const { return settings.cams.empty() ? nullptr : settings.cams[0].Get(); }

  CurrentProcedure GetCurrentProcedure() const { return currentProcedure; }
  PullOverCar* GetCurrentDriver() const { return selectedDriver_.Get(); }
  void SetDriver(PullOverCar* car) { selectedDriver_ = car ? Handle(*car) : Handle<PullOverCar>(); }
  /// The car stopped in this stop, if any.
  PullOverCar* stageTwoDriver() const { return stageTwoDriver_.Get(); }
  /// The stop's points so far, passed as the share of the pay: up to 1.5.
  float playerCurrentPoint() const { return playerCurrentPoint_; }
  /// Stops won in this level: 0 or 1.
  int playedCount() const { return playedCount_; }
  void CloseTutorialHand();

  // ---- Stopping a car
  void OnPullOverButtonPressed();
  void SpikeButtonPressed();

  // ---- At the window
  void FineTicket();
  void SlipToDriver();
  void CloseFineTicker();
  void AlcoholMeter();
  void WeedSearch();
  void LetGo_PhraseOne();
  void LetGo_DizzyMeter();
  void LetGo_BodySearch();
  void ArrestDangerousItemHolder();
  void ArrestDriverAlcohol();

  void OnForceRestart();

  /// The stop's driver, once a car has been stopped.
  PullOverCharacter* StoppedCharacter() const;
  /// A verdict has been given in this stop.
  bool HasJudged() const { return judged_; }
  bool IsStopping() const { return stopping_; }
  const LevelSkeleton& Level() const { return level_; }

  /// As the driver's line pops up at the window, and as each verdict is carried out (with whether it was
  /// right, or nothing for a runner's escape).
  Event<PullOverCharacter&> spoke;
  Event<PullOverCharacter&, bool> judgedRightly;
  Event<PullOverCharacter&> fled;
  /// As a stopped car is sent on its way, with how long it waits before it drives off.
  Event<PullOverCar&, float> leaving;
  /// As the gloves appear for a search by hand.
  Event<> searchBegun;

 private:
  void BeginStop(bool isFirst);
  void PullOverAnimation();
  void SpikeHit();
  void SpeedingCheck(PullOverCar& car);
  void StartSecondStage();
  void Leave(float delay);
  void StartAlcoholProcess();
  void MoveDizzyMeter();
  void AnalyserColorChange();
  void HandSearch();
  void OnItemFound();
  void CamFowAnimation(float delay);
  void Escape(bool afterSearch);
  void ConnectionToChaseLevel();
  void SetArrestScene();
  void SuccessLevel();
  void FailLevel(FailNewsTitle title, float delay);
  /// Takes this stop's one verdict; false once it has been taken.
  bool TakeVerdict();
  bool AtTheWindow() const;
  void PutDriverBackInCar();
  PullOverCar& Stopped() const { return *stageTwoDriver_; }
  Camera& Cam(int index) const { return *settings.cams.at(index); }
  void ShowCam(int index);

  LevelSkeleton level_{kPullOverTable};
  float playerCurrentPoint_ = 0;
  int playedCount_ = 0;
  Handle<PullOverCar> selectedDriver_;  ///< Under the beam; the radar keeps it.
  Handle<PullOverCar> stageTwoDriver_;
  CurrentProcedure currentProcedure = CurrentProcedure::None;
  Handle<Animator> selectedCarAnimator;  ///< The police car of the officer whom the player has chosen.
  bool judged_ = false;
  bool stopping_ = false;  ///< A car is being stopped, or has been, in this stop.
  bool fined_ = false;
};

}  // namespace kestrow::PullOver
