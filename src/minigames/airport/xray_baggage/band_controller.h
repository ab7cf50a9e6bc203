#pragma once

#include "engine/base/event.h"
#include "engine/ui/rect_transform.h"
#include "minigames/airport/xray_baggage/take_downs.h"
#include "minigames/airport/xray_baggage/xray_pools.h"

namespace kestrow::XrayBaggage {

class XrayBaggageLevelManager;
class XrayUIManager;

/// Three places along something's way through the scanner.
template <class Spot>
struct Passage {
  Spot entry, scanner, exit;
};

/// What the scene gives the belt. The scene builds and owns everything named here. The belt moves the
/// passenger, the bag, the picture and the scan bar, turns the camera, and shows and places the officer
/// through the take-downs. Times are in seconds, all above 0; places are in the world, or in the HUD's units
/// for those on the screen.
struct BandSettings {
  float moveXrayDuration = 1.2f;  ///< The bag's ride into the scanner, and the camera's turn to it.
  float exitXrayDuration = 0.6f;  ///< Out of the scanner, and the camera's turns after the decision.
  float charMoveDuration = 1.7f;  ///< The passenger's walk from the queue to the belt.
  /// Each of the passenger's turns. The walk off after a let-go takes half `charMoveDuration`.
  float charRotateDuration = 0.15f;

  Handle<XrayBaggageLevelManager> levelManager;  ///< Which step it is, and whose.
  Handle<XrayBaggageCharacterManager> charManager;
  Handle<XrayBaggageManager> baggageManager;
  Handle<XrayManager> xrayManager;  ///< The X-ray pictures.
  Handle<XrayUIManager> uiManager;

  Handle<Animator> policeAnim;                  ///< Its node is hidden except after a decision.
  Handle<ArrestAnimationController> takeDowns;  ///< With `policeAnim` as the partner.
  Handle<Animator> alert;                       ///< The good/bad light: "Default", "Good", "Bad".
  Handle<RectTransform> scanUI;                 ///< The scan bar, whose parent is one unit high.
  Handle<Node> cam;                             ///< What the camera turns on.

  Passage<Vec3> camTargetRots;  ///< Euler angles in the world: the overview, the scanner, the way out.
  Passage<Vec3> bandPosses;     ///< The bag's: the belt's start, inside the scanner, the belt's end.
  Passage<Vec2> xrayPosses;     ///< Anchored positions of the picture.
  Vec3 charLineEnd;             ///< Where the passenger waits at the belt.
  Vec3 charLineExit;            ///< Where a passenger who is let go walks to.
};

/// The belt ("band"). Plays one passenger's step: the scan, and after the decision the way out or the arrest.
/// The scene gives it its settings once, after the parts that they name.
class BandController final : public Component, public IResetable {
 public:
  void Configure(BandSettings given) { settings = std::move(given); }
  BandSettings settings;

  Event<> scanStarted;
  Event<> scanFinished;
  Event<> decided;
  Event<> walkingOff;

  void Reseting() override;
  /// Takes the passenger, bag and picture of the level manager's step.
  void SetCurrents();
  void GoToXray();
  /// `isGood` lets the passenger go.
  void FinishStep(bool isGood);
  void ButtonPressed() { settings.alert->CrossFade("Default", 0.1f); }

  BaggageCharacterController& CurrentCharacter() const { return *currentCharacter_; }

 private:
  void CharacterGoToEnd();
  void RunBagThroughScanner();
  void ShowVerdict();
  Routine StartEndAnimations(bool isGood);
  Routine LetGo();
  Routine Arrest(TakeDownMove move);

  Handle<BaggageCharacterController> currentCharacter_;
  Handle<Node> currentBaggage_;
  Handle<RectTransform> currentXray_;
};

}  // namespace kestrow::XrayBaggage
