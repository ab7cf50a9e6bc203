#pragma once

#include <map>
#include <vector>

#include "core/util/sound/which_sound.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "minigames/border/street_patrol/chase/swiper_dir.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/common/hand_search/held_fill.h"
#include "minigames/common/level_item.h"

namespace kestrow {
class Graphic;
class Label;
}  // namespace kestrow

namespace kestrow::CopPatrol {

class IDCartController;
class NpcDialogController;

/// The patrol's screen: the bars of the finder, and the panels that the rules offer.
class StreetCop_UIManager final : public Component, public ILevelItem, public IPatrolListener {
 public:
  /// All that the scene gives the screen, once, as it makes it; the screen owns none of it, and shows and
  /// hides what it is given. Every handle is required, but for those that only the street's people have:
  /// the dialogue, the ID card, the search, the undercover button and the chase, which a row of cars lacks.
  struct Settings {
    Handle<PatrolRules> rules;  ///< Whose suspect it shows, and which hears of a video watched or declined.
    Handle<Node> vidIcon;       ///< The badge over a suspect whose check costs a video; in the street.
    Handle<NpcDialogController> dialogController;  ///< The suspect's lines and the officer's replies.
    Handle<IDCartController> idCartController;     ///< Shown with the dialogue.

    // ---- The finder's bars
    float fillbarFillSpeed = 1;              ///< Of both bars, in bar lengths a second.
    Handle<Node> holderHitMarker;            ///< The marker, and the bar that replaces it over a suspect.
    Handle<Node> hitmarker;                  ///< Where the finder aims, while it rests on nobody.
    Handle<Node> hitFillBar;                 ///< Over whoever it rests on,
    Handle<Graphic> hitFillBarImage;         ///< filled 0 to 1 as it is held there.
    Handle<Node> holderContraband;           ///< The bar over an item of a search, and its name.
    Handle<Graphic> contrabandFillBarImage;  ///< Filled 0 to 1 as the lens is held on it.
    std::vector<Handle<Label>> contrabandNameTexts;  ///< Red for a guilty suspect's, green for another's.

    // ---- Panels
    Handle<Node> selectionsHolder;      ///< Talk, let go, arrest.
    Handle<Node> contrabandSelections;  ///< Let go or arrest, over what a search found.
    Handle<Node> holderVideoUI;         ///< The offer of a video, before a check that costs one.

    // ---- Hints
    Handle<Node> handTutorialOBJ;         ///< Waits for the press that starts the walk.
    bool isUnderCoverTutorial = false;    ///< The undercover button comes first.
    Handle<Node> underCoverButtonObject;  ///< Shown where `isUnderCoverTutorial`, until pressed.
    Handle<Node> dragTutorialHolder;      ///< The first chase's swipe hints, one for each way but down:
    std::map<SwiperDir, Handle<Node>> dragDirArrows;  ///< Up, left and right, each shown for its dodge.
  };

  explicit StreetCop_UIManager(Settings given) : settings(std::move(given)) {}

  Settings settings;

  Event<> firstPress;  ///< Starts the walk.
  Event<> undercover;  ///< The undercover button.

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
  void SetSearchContrabandSelections();
  void SetDragDirTutorial(bool shown, SwiperDir dir = SwiperDir::left);

  void Button_OnOpenTalk();
  void Button_OnPressedWatchVideo();
  void Button_OnPressedNOVideo();
  void Button_OnUndercover();

 private:
  void OnUpdate() override;

  void OnFound(NpcControllerBase& npc) override;
  void OnOffered(Offer offer) override;
  void OnLettingGo(bool pressed) override;
  void OnArresting() override;

  static bool Fill(Graphic& bar, HandSearch::HeldFill& fill);
  void SetSelections(bool isActive);
  /// Takes away all that a check has put on the screen.
  void CloseCheck();
  void SetVipUI();
  void SetRemainingVipTalk();
  void OpenTalk();
  void OnVideoWatched();

  /// Seen only: the finder is not felt in the hand.
  HandSearch::HeldFill hitFill_{.speed = settings.fillbarFillSpeed};
  HandSearch::HeldFill contrabandFill_{.speed = settings.fillbarFillSpeed};
};

}  // namespace kestrow::CopPatrol
