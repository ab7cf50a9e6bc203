#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "minigames/common/in_level_ad.h"

namespace kestrow::PullOver {

class PullOverCarController;
class PullOverManager;

/// The HUD's parts that the buttons' controller shows and hides.
struct PullOverScreen {
  Handle<Node> tutorialHand;          ///< The radar's first hint, which the first touch of a car takes away.
  Handle<Node> ticketButton;          ///< Only for a driver who may be fined, and only once.
  Handle<Node> windowHint;            ///< Names the ticket with the other choices: shown with it.
  Handle<Node> spikeVideoIcon;        ///< On the spike button, when today's free spike is spent.
  Handle<Animator> cutSceneAnimator;  ///< "CutScene", a wipe across the screen.
  Handle<Label> foundItemText;
  Handle<Node> foundItemTransform;
  Handle<Group> grayMat;               ///< Over the Pull Over buttons: grey until a speed is read.
  Handle<Animator> pullOverButtons;    ///< Pull Over and the spike.
  Handle<Animator> pulledOverButtons;  ///< Ticket, breath test, search, let go.
  Handle<Animator> dizzyMeterButtons;  ///< Arrest or let go, after the breath test.
  Handle<Animator> searchButtons;      ///< Arrest or let go, after the search.
  Handle<Node> driverEscapeUI;
};

/// What the scene gives the buttons' controller, once, after the level's root and its road exist.
struct PullOverUISettings {
  Handle<PullOverManager> pullOverManager;              ///< Hears the buttons' decisions.
  Handle<PullOverCarController> pullOverCarController;  ///< Stands still while a spike's ad plays.
  PullOverScreen screen;                                ///< The buttons and panels, which it shows and hides.
};

/// The pull-over's buttons: Pull Over and the spike on the road; at the window the ticket, the breath test,
/// the search and letting go; after a test or a search, arrest or let go. Each panel pops in with "Activate"
/// and goes with "DeActivate", which ends hidden. Every verdict button closes its panel as it is pressed.
class PullOverUIController final : public Component {
 public:
  void Configure(PullOverUISettings given) { settings = std::move(given); }
  PullOverUISettings settings;

  // ---- Buttons
  void OnPullOver();
  void OnSpikeButtonPressed();
  void OnFineTicket();
  void OnAlcoholMeter();
  void OnWeedSearch();
  void OnLetgo_PhraseOne();
  void OnLetgo_DizzyMeter();
  void OnLetgo_BodySearch();
  void OnArrestDriver();
  void PlayButtonSoundVibration();
  void CloseTutorialHand() { Activate_StageOneButtons(); }

  // ---- Panels
  void Activate_StageOneButtons();
  void DeActivate_StageOneButtons();
  void Activate_StageTwoButtons(bool isTicketable);
  void DeActivate_StageTwoButtons();
  void CloseSearchButtons();
  void CloseDizzyMeterButtons();
  void OpenSearchButtons();
  void OpenDizzyMeterButtons();
  void OpenDriverEscapeUI();
  void CloseDriveEscapeUI();
  void PlayCutScene();
  void SetPullButtonsGrayscale(bool inColour);
  void ItemFoundText(const std::string& foundItemName, bool isDangerous);
  /// A stop begins: every panel put away, the hint shown, the interstitial's count back at 0.
  void Restart();

  int inLevelAdCounter() const { return adGate_.Count(); }

 private:
  void OnStart() override;
  void Show(Animator& panel);
  static void SetAnswering(Animator& panel, bool answers);
  void Hide(Animator& panel);
  /// Pull Over goes through when a car is selected whose speed has been read.
  void PullOverIfPullable();
  void ConsumeSpike();

  InLevelAdGate adGate_;
};

}  // namespace kestrow::PullOver
