#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/common/arrest/arrest_host.h"
#include "minigames/common/in_level_ad.h"

namespace kestrow {
class BatonManager;
class PepperGasManager;
class TazerManager;
struct RewardedTool;
}  // namespace kestrow

namespace kestrow::XrayKabin {

class XrayKabinController;
class XrayKabinMenManager;

/// The screen's own parts, which the HUD builds and owns; every panel is hidden at the start.
struct CabinScreenParts {
  Handle<Node> ilkKararBtns;  ///< The first decision: Search, Release, Arrest.
  Handle<Node> endGamePanel;  ///< What was found, with Release and Arrest.
  Handle<Node> suspectTutorial;
  Handle<Node> suspectBtns;  ///< The baton, the taser and the pepper spray.
  Handle<Node> surrenderObj;
  Handle<Node> tazerVidObj, pepperVidObj;  ///< The watch-an-ad marks on two of the tools' buttons.
  // The found items' slots, as many of each: the picture, its background and the name.
  std::vector<Handle<Image>> foundItemImgs;
  std::vector<Handle<Graphic>> foundItemBackImgs;
  std::vector<Handle<Label>> foundItemTxts;
  Color harmfulBack, harmlessBack;
  // The search button, in `activeColor` while the passenger has something to find, else `passiveColor`.
  Handle<Label> searchTxt;
  Handle<Graphic> searchIconImg;
  Handle<Graphic> searchBackImg;
  Color activeColor, passiveColor;
};

/// What the scene gives the cabin's screen. The scene builds and owns every node and component named here;
/// the screen shows and hides them, and starts the tools of a fight.
struct XrayKabinUISettings {
  Handle<XrayKabinController> kabinController;
  Handle<XrayKabinMenManager> menManager;
  CabinScreenParts screen;
  std::vector<Handle<Node>> kelepces;  ///< By the pool's index: each passenger's handcuffs, hidden.
  Handle<BatonManager> batonManager;
  Handle<TazerManager> tazerManager;
  Handle<PepperGasManager> pepperGasManager;
  std::vector<Handle<Node>> AllArrestStuffs;  ///< The tools' objects, hidden at the start.
};

/// The cabin's screen and its decisions: Search, Release or Arrest for each passenger, the list of what a
/// search found, and the tools of a fight with a passenger who pulls a knife. Its buttons call it, so the
/// scene makes it first and gives it its settings once, after the parts that they name:
///
///     ui.Configure({.kabinController = controller, .menManager = men, .screen = hud.screen, ...});
class XrayKabinUI final : public Component, public IArrestHost {
 public:
  void Configure(XrayKabinUISettings given) { settings = std::move(given); }
  XrayKabinUISettings settings;

  /// As the level starts.
  void Reset();

  void OnSearchButtonClick();
  void OnReleaseButtonClick();
  void OnArrestButtonClick();
  void OnBatonClick();
  void OnTazerGunClick();
  void OnPepperGasClick();

  void ShowFirstKararPanel() { settings.screen.ilkKararBtns->SetActive(true); }
  void SetSearchButtonState(bool state);
  /// Once the hand search has found all.
  void ShowAnalyzePanel(int totalFoundItemCount);

  void OnArrestFinish() override;
  void OnFightLost() override;
  /// The passenger in the cabin is done with; the next comes, or the level ends after `duration`.
  void CheckEnding(float duration);

  /// Clicks counted towards the in-level ad.
  int InLevelAdCounter() const { return adGate_.Count(); }
  bool IsFighting() const { return fighting_; }

 private:
  Routine ShowEndPanel(int total);
  void OnCabinRelease();
  void OnCabinArrest();
  void Resist();
  /// Waits for the ad before the second decision, with the decision panels out of a second tap's way.
  void Decide(void (XrayKabinUI::*decision)());
  void HideDecisions();
  void StartTool(Node& tool);
  template <class Tool>
  void OfferTool(const RewardedTool& offer, Handle<Tool> tool, Node& videoSign);
  void PutAwayKnife(Node& knife);
  /// Of the passenger in the cabin.
  Node& CurrentKnife() const;
  Node& CurrentCuffs() const;

  Handle<Animator> selectedMan_;
  InLevelAdGate adGate_;
  RoutineHandle endPanelCor_;
  bool fighting_ = false;
};

}  // namespace kestrow::XrayKabin
