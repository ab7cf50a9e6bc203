#pragma once

#include "core/util/scene/resetable.h"
#include "minigames/common/take_downs.h"

namespace kestrow::Passport {

class PassportLevelManager;
class PassportManager;
class PassportUIManager;

/// The buttons' targets and the take-downs. An arrest brings an officer in with a flying knee or a flying
/// kick, by the saved counter's parity, and the next passenger comes once the officer has gone.
class PassportGameManager final : public Component, public IResetable {
 public:
  Handle<PassportLevelManager> levelManager;
  Handle<PassportUIManager> uiManager;
  Handle<PassportManager> passport;
  Handle<ArrestAnimationController> takeDowns;

  void Arrest();
  void Release();
  void OnSuspiciousButtonPressed();
  void HideDrawTutorial();
  /// The take-down that the counter stands at, on the passenger at the desk.
  void PlayTakeDown();

  void Reseting() override {}

 private:
  void OnStart() override;
};

}  // namespace kestrow::Passport
