#pragma once

#include <string>
#include <vector>

#include "art/ui/progress.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "minigames/border/border_check/border_check_controller.h"
#include "minigames/common/in_level_ad.h"

namespace kestrow::BorderCheck {

class BorderUI;
class DogRotater;

/// A tool's button: drawn bright while the tool is there for this car, dim once used.
struct ToolButtonView {
  Handle<Graphic> back, icon;
  Handle<Label> label;
};

/// What the scene gives the queue: its panels and buttons on the HUD, the camera and the barrier, and the
/// day's texts, once all are built. Every handle is the scene's; positions are world units along the lane.
struct BorderCarManagerSettings {
  // The panels, each hidden until its moment.
  Handle<Node> infoObj;                                   ///< The car's clues.
  Handle<Node> bottomBtns;                                ///< Search and Let Go, under the clues.
  Handle<Node> searchToolsPanel;                          ///< The four search tools, after Search.
  Handle<Node> dailyQuotaObj;                             ///< Shown as the day's last car has passed.
  Handle<Node> nothingFoundObj;                           ///< A search in vain; it holds the next two.
  Handle<Node> nothingFoundObjTry, nothingFoundObjClean;  ///< "Try another tool", or the car is clean.
  Handle<Node> suspectCarObj;                             ///< The mark of the day's suspect car.
  Handle<Node> handTutorial1;                             ///< At Search.
  Handle<Node> handTutorial2;                             ///< At a tool.

  Handle<Node> cam;                  ///< The level camera's node, which it sets at the barrier.
  Handle<DogRotater> dogRotater;     ///< The search walk round the car, which a tool starts.
  Vec3 camCheckPos, camCheckRot;     ///< The camera's pose at the barrier, in its parent's space; degrees.
  Handle<Animator> bariyerAnimator;  ///< "Open" and "Close".
  Handle<BorderUI> borderUI;         ///< Whose hints and video signs it shows.

  // The clues: the slots, and the pools of texts that fill them.
  std::vector<Handle<Label>> infoTxts;    ///< A clue each; each pool below holds at least as many texts.
  std::vector<Handle<Graphic>> infoImgs;  ///< Behind each clue, entry for entry, tinted by the clue.
  Color positiveColor, negativeColor;     ///< The tints of a good clue and a bad one.
  std::vector<int> positiveLocalID, negativeLocalID;  ///< Text ids.

  // The cars' way along the lane.
  float carStartPosZ = -30;                 ///< Where each car comes from, in its parent's space.
  float carGoPosZ = 40;                     ///< Where a car let go drives off to, in its parent's space.
  int carQuota = 3;                         ///< Cars a day, 1 or more: a marker for each.
  Handle<kit::StepMarkers> roadmapManager;  ///< The markers, the passing car's lit.

  ToolButtonView mirrorButton, flashButton, detectorButton, dogButton;  ///< On the search tools' panel.
  Color activeButtonColor, passiveButtonColor;  ///< A tool's button while it is there for the car, and used.
};

/// The day's queue: it sends the cars to the barrier one by one, shows each car's clues, offers Search or Let
/// Go and then the four search tools, sends a car on after a search in vain, and ends the day once the quota
/// of cars has passed.
class BorderCarManager final : public Component {
 public:
  /// Before the level starts; the walk and the queue name each other, so the scene gives it last.
  void Configure(BorderCarManagerSettings given) { settings = std::move(given); }
  BorderCarManagerSettings settings;

  /// A clue as the panel shows it.
  struct CarInfo {
    std::string message;
    bool isPositive = false;
  };

  void Init(const CheckStage& selected, const std::vector<CheckStage>& all,
            BorderCheckController& controller);

  void OnPoliceButtonClick();
  void OnLetGoClick();
  void OnSearchMirrorButtonClick();
  void OnFlashlightButtonClick();
  void OnDetectorButtonClick();
  void OnDogButtonClick();
  void OnSearchLetGoClick();

  /// A walk has ended without a find; `stillHas` when the car hides goods that the tool could not reach.
  void SetNothingFound(bool stillHas);
  void RefreshInfoAmounts() {}

  bool IsThisCarSelected() const { return _isThisCarSelected; }
  bool IsThisToolCanFind() const { return _isThisToolCanFind; }
  bool IsReady() const { return _isReady; }
  void SetReady(bool ready) { _isReady = ready; }
  int PassingCarCount() const { return _passingCarCount; }
  /// The clues of the car at the barrier, in the order of the slots.
  const std::vector<CarInfo>& Clues() const { return clues_; }
  /// The stage of each car that comes, in order.
  const std::vector<CheckStage>& Stages() const { return _stages; }
  /// Let-go clicks counted towards the in-level ad.
  int InLevelAdCounter() const { return adGate_.Count(); }

 private:
  void OnEnable() override { _isReady = true; }
  void OnDisable() override { _isReady = true; }
  void OnUpdate() override;

  const CheckStage& CurrentStage() const { return _stages.at(_passingCarCount); }
  void LetCarCome(float delay);
  void CarArrives();
  void ShowClues();
  std::vector<CarInfo> DrawClues() const;
  /// Mirror and flashlight, and the paid tools once paid for: a walk round the car with `tool`.
  void UseTool(SearchTool tool, bool& available, ToolButtonView& button);
  void DetectorAction();
  void DogAction();
  void OnLetGoCar();
  void OnSearchLetGo();
  void CarLeaves();
  void CheckNextCar();
  void HideHands();
  void SetButtonStateView(ToolButtonView& button, bool active) const;
  bool IsDayZero() const { return _checkController->BorderCheckNumber() == 0; }

  int _passingCarCount = 0;
  bool _isThisCarSelected = false;
  bool _isThisToolCanFind = false;
  bool _mirrorButtonActive = true, _flashlightButtonActive = true, _detectorButtonActive = true,
       _dogButtonActive = true;
  Handle<Node> _carTra;
  Handle<BorderCheckController> _checkController;
  std::vector<CheckStage> _stages;
  CheckStage _selectedStage;
  bool _isReady = false;
  InLevelAdGate adGate_;
  std::vector<CarInfo> clues_;
};

}  // namespace kestrow::BorderCheck
