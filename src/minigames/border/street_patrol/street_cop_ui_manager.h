#pragma once

#include <map>

#include "core/util/sound/which_sound.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "minigames/border/street_patrol/chase/swiper_dir.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/common/level_item.h"

namespace kestrow {
class Graphic;
class Label;
}  // namespace kestrow

namespace kestrow::CopPatrol {

class CharController;
class IDCartController;
class NpcDialogController;

/// The patrol's screen: the bars of the finder, and the panels that the rules offer.
class StreetCop_UIManager final : public Component, public ILevelItem, public IPatrolListener {
 public:
  Handle<PatrolRules> rules;
  Handle<CharController> cop;
  Handle<Node> vidIcon;  ///< The badge over a suspect whose check costs a video.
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
  void SetSelections(bool isActive);
  void SetSearchContrabandSelections();
  /// Takes away all that a check has put on the screen.
  void CloseCheck();
  void SetDragDirTutorial(bool shown, SwiperDir dir = SwiperDir::left);

  void Button_OnOpenTalk();
  void Button_OnPressedWatchVideo();
  void Button_OnPressedNOVideo();
  void Button_OnUndercover();

 private:
  void OnUpdate() override;

  void OnFound(NpcControllerBase& npc) override;
  void OnOffered(Offer offer) override;
  void OnLettingGo() override;
  void OnArresting() override;

  bool Fill(Graphic& bar, float& amount) const;
  void SetVipUI();
  void SetRemainingVipTalk();
  void OpenTalk();
  void OnVideoWatched();

  float hitFillbarFilledAmount_ = 0;
  float contrabandBarFilledAmount_ = 0;
};

}  // namespace kestrow::CopPatrol
