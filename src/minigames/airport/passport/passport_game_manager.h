#pragma once

#include "core/util/scene/resetable.h"
#include "minigames/common/take_downs.h"

namespace kestrow::Passport {

class PassportLevelManager;
class PassportManager;
class PassportUIManager;

/// What the scene gives the buttons' targets, once, when it has made the HUD. The scene builds and owns them.
struct PassportGameSettings {
  Handle<PassportLevelManager> levelManager;
  Handle<PassportUIManager> uiManager;
  Handle<PassportManager> passport;  ///< Whose draw hint a first check shows.
  Handle<ArrestAnimationController> takeDowns;
};

/// The buttons' targets and the take-downs. An arrest brings an officer in with a flying knee or a flying
/// kick, by the saved counter's parity, and the next passenger comes once the officer has gone.
class PassportGameManager final : public Component, public IResetable {
 public:
  void Configure(PassportGameSettings given) { settings = std::move(given); }
  PassportGameSettings settings;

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
