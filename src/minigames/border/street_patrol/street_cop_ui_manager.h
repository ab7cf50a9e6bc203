#pragma once

#include <map>
#include <vector>

#include "core/util/sound/which_sound.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "minigames/border/street_patrol/chase/swiper_dir.h"
#include "minigames/common/level_item.h"

namespace kestrow {
class Graphic;
class Label;
}  // namespace kestrow

namespace kestrow::CopPatrol {

class IDCartController;
class NpcDialogController;
class StreetCop_GameManager;

/// The share of the rewards that these decisions earn. A suspect who was walked past counts as a wrong one.
float ScoreOf(const std::vector<bool>& rightDecisions);

/// The patrol's screen, and the record of its decisions.
class StreetCop_UIManager final : public Component, public ILevelItem {
 public:
  Handle<StreetCop_GameManager> game;
  Handle<NpcDialogController> dialogController;
  Handle<IDCartController> idCartController;

  Handle<Node> holderHitMarker;  ///< Holds the marker, and the bar that replaces it over a suspect.
  Handle<Node> hitmarker;
  Handle<Node> hitFillBar;
  Handle<Graphic> hitFillBarImage;
  Handle<Node> holderContraband;
  Handle<Graphic> contrabandFillBarImage;
  std::vector<Handle<Label>> contrabandNameTexts;
  float fillbarFillSpeed = 1;  ///< Bar lengths a second, for both bars.

  Handle<Node> selectionsHolder;
  Handle<Node> contrabandSelections;
  Handle<Node> holderVideoUI;
  Handle<Node> handTutorialOBJ;
  Handle<Node> underCoverButtonObject;
  bool isUnderCoverTutorial = false;
  Handle<Node> dragTutorialHolder;
  std::map<SwiperDir, Handle<Node>> dragDirArrows;

  /// With the decision's slot, and whether it was right.
  Event<int, bool> decided;

  void OnLevelInit() override;
  void OnLevelReset() override;

  // ---- Finding. The two Up functions fill by one step, and say whether the bar is full.
  void SetHitRadar(bool shown);
  void OpenHitFillBar();
  bool UpFillBarAmount();
  void ShowContrabandBar(const std::string& itemName);
  void HideContrabandBar();
  bool UpContrabandFillBar();

  // ---- Panels
  /// Each opening starts a new decision slot.
  void SetSelections(bool isActive);
  void SetSearchContrabandSelections();
  /// `action` runs once the video has been watched.
  void SetVipUI(Action action);
  void SetRemainingVipTalk();
  /// Takes away all that a check has put on the screen.
  void CloseCheck();
  void SetDragDirTutorial(bool shown, SwiperDir dir = SwiperDir::left);

  void Button_OnOpenTalk();
  void Button_OnArrestPressed();
  void Button_OnPressedWatchVideo();
  void Button_OnPressedNOVideo();
  void Button_OnUndercover();

  // ---- The record
  void OnLetGO();
  /// The slot of the decision in hand; -1 before the first.
  int ConversCount() const { return conversCount_; }
  float GetSuccessAmount() const;

 private:
  void OnUpdate() override;

  bool Fill(Graphic& bar, float& amount) const;
  void OpenTalk();
  void OnVideoWatched();
  void RecordDecision(bool right, WhichSound soundWhenWrong);

  int conversCount_ = -1;
  std::vector<bool> conversData_;
  float hitFillbarFilledAmount_ = 0;
  float contrabandBarFilledAmount_ = 0;
  Action openVideoPanelAction_;
};

}  // namespace kestrow::CopPatrol
