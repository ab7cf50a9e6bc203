#pragma once

#include "art/ui/progress.h"
#include "minigames/airport/breath_test/air_port_character.h"
#include "minigames/common/in_level_ad.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow::BreathTest {

class AirPortManager;

/// What the HUD gives the screen, once, as it builds it. The HUD builds and owns every node named here.
struct AirPortUISettings {
  /// One tick for each decision, in the kit's four tones for right, wrong, current and to come; a tick takes
  /// 0.4 s to change from one to another.
  Handle<kit::StepMarkers> tickUI;
  Handle<Node> buttons;                     ///< The decision panel, hidden.
  std::vector<Handle<Node>> decideButtons;  ///< "ArrestButton" and "LetGoButton", within it.
  Handle<Node> tutorial;                    ///< Built small: it grows to 1.75 as it is shown.
  Handle<AirPortManager> airPortManager;    ///< The root, which judges each decision.
  TallyView tally;                          ///< The root's.
};

/// The decision buttons, the row of three result ticks, the tap-to-start hint and the in-level ad before the
/// second decision. It hands each decision to the root, which judges it; its counts of right and wrong
/// decisions are the root's tally.
class AirPortUIManager final : public Component {
 public:
  void Configure(AirPortUISettings given) { settings = std::move(given); }
  AirPortUISettings settings;

  void Reset();
  void OpenTutorial();
  void CloseTutorial();
  void OpenTopUI();
  void SetCurrentTopUI();
  void ChangeTopUI(bool isCorrect);

  void OpenButtons(AirPortCharacter& passenger);
  void OpenButtonEnables();
  void CloseButtonEnables();

  void OnArrestButtonClick();
  void OnLetGoButtonClick();
  void OnArrestPressed();
  void OnLetGOPressed();
  void PlayButtonSoundVibration();

  int succcessRate() const { return settings.tally.Right(); }
  int failRate() const { return settings.tally.Wrong(); }
  int inLevelAdCounter() const { return adGate_.Count(); }
  /// A decision may be taken.
  bool ButtonsShown() const { return settings.buttons->IsActive(); }

 private:
  InLevelAdGate adGate_;
  Handle<AirPortCharacter> currentPassenger_;
};

}  // namespace kestrow::BreathTest
