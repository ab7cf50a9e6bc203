#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "engine/base/event.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/border/border_check/border_types.h"
#include "minigames/common/arrest/arrest_host.h"

namespace kestrow {
class BatonManager;
class PepperGasManager;
class TazerManager;
}  // namespace kestrow

namespace kestrow::BorderCheck {

class BorderCarManager;
class BorderCheckController;
class MalManager;

/// What the scene gives the verdict: the analysis card and the verdict's buttons on the HUD, the drivers, the
/// fight's tools and the camera's pose for it, once all are built. Every handle is the scene's.
struct BorderUISettings {
  Handle<Node> cam;            ///< The level camera's node, which it brings to the fight.
  Handle<Node> swipeTutorial;  ///< The walk's hint: hold to walk round the car.
  Handle<Node> analyzePanel;   ///< The card that names the goods found, hidden until then.
  Handle<Label> foundItemText, foundItemAmountText;  ///< On the card: what the goods are, and how many.
  Handle<Image> foundItemImg;                        ///< On the card: their picture.
  Handle<Node> endGamePanel;                         ///< Release and Arrest.
  /// The drivers, by the day: each one's animator, knife and the rig that holds the hands cuffed.
  std::vector<Handle<Animator>> mans;
  std::vector<Handle<Node>> knifes;  ///< Entry for entry with `mans`.
  std::vector<Handle<Rig>> rigs;     ///< Entry for entry with `mans`.
  Handle<Node> kelepce;              ///< The day's driver's handcuffs.
  Handle<BorderCarManager> carManager;
  Handle<BorderCheckController> checkController;  ///< The root, which judges and ends the level.
  Handle<MalManager> malManager;                  ///< The collector, which counts the goods for the card.
  Handle<Node> suspectObj;                        ///< The notice that the driver resists.
  Handle<Node> suspectBtns;                       ///< The baton, the taser and the pepper spray.
  Handle<Node> surrenderObj;  ///< The word that the driver is subdued, shown for a second.
  /// The tools of the fight, each shown and started by its button.
  Handle<BatonManager> batonManager;
  Handle<TazerManager> tazerManager;
  Handle<PepperGasManager> pepperGasManager;
  std::vector<Handle<Node>> AllArrestStuffs;  ///< The tools' nodes, all hidden as the level starts.
  /// The watch-an-ad marks of the paid tools, the fight's and the search's.
  Handle<Node> tazerVidObj, pepperVidObj, dogVidObj, detectorVidObj;
  Vec3 resistCamPos, resistCamRot;  ///< The camera's pose for the fight, its rotation in degrees.
};

/// The end of a search that found the goods: the analysis names them and their amount, then the player
/// releases or arrests the driver, who may pull a knife and have to be subdued with the arrest tools.
class BorderUI final : public Component, public IArrestHost {
 public:
  /// Once the drivers and the fight's tools are built; until then the verdict hides nothing as it shows.
  void Configure(BorderUISettings given) { settings = std::move(given); }
  BorderUISettings settings;

  /// For the staging: the driver is released (false) or taken away in cuffs (true).
  Event<bool> verdictGiven;

  /// The texts of the analysis, by the goods and the number of pieces found; money and water come in amounts
  /// of their own.
  static std::string ItemName(FoundItemType type);
  static std::string AmountText(FoundItemType type, int pieces);

  void ShowAnalyzePanel();
  void ShowEndPanel() { settings.endGamePanel->SetActive(true); }
  void RefreshInfoAmounts() {}

  void OnReleaseButtonClick();
  void OnArrestButtonClick();
  void OnBatonClick();
  void OnTazerGunClick();
  void OnPepperGasClick();

  void OnArrestFinish() override;
  void OnFightLost() override;

  Animator* SelectedMan() const { return _selectedMan.Get(); }

 private:
  void OnEnable() override;
  void Resist();
  void LeadAway();
  void StartTool(Node& tool);

  RoutineHandle _endPanelCor;
  Handle<Animator> _selectedMan;
  Handle<Node> _selectedKnife;
  Handle<Rig> _selectedRig;
};

}  // namespace kestrow::BorderCheck
