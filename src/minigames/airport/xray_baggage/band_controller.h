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

/// The belt ("band"). Plays one passenger's step: the scan, and after the decision the way out or the arrest.
class BandController final : public Component, public IResetable {
 public:
  // Seconds.
  float moveXrayDuration = 1.2f;
  float exitXrayDuration = 0.6f;
  float charMoveDuration = 1.7f;
  float charRotateDuration = 0.15f;

  Handle<XrayBaggageLevelManager> levelManager;
  Handle<XrayBaggageCharacterManager> charManager;
  Handle<XrayBaggageManager> baggageManager;
  Handle<XrayManager> xrayManager;
  Handle<XrayUIManager> uiManager;

  Handle<Animator> policeAnim;                  ///< Its node is hidden except after a decision.
  Handle<ArrestAnimationController> takeDowns;  ///< With `policeAnim` as the partner.
  Handle<Animator> alert;
  Handle<RectTransform> scanUI;  ///< Its parent is one unit high.
  Handle<Node> cam;

  Passage<Vec3> camTargetRots;  ///< Euler angles in the world.
  Passage<Vec3> bandPosses;
  Passage<Vec2> xrayPosses;
  Vec3 charLineEnd;
  Vec3 charLineExit;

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
  void ButtonPressed() { alert->CrossFade("Default", 0.1f); }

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
