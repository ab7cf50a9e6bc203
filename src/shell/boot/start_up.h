#pragma once

#include "engine/scene/component.h"
#include "services/remote_config/firebase_manager.h"

namespace kestrow {

class InternetChecker;
class RoadmapPresenter;
class SplashScreen;

/// Brings the main scene to life: starts the services and the features, and lets the player in once remote
/// configuration has arrived. The two run side by side, and either may finish first.
class StartUp final : public Component {
 public:
  Handle<SplashScreen> splash;
  Handle<Node> homeLayout;
  Handle<RoadmapPresenter> roadmapPresenter;
  Handle<InternetChecker> internetChecker;

  /// After a failure the game stays on the splash screen, behind the no-internet panel.
  void SetFirebaseRemoteConfigDatas(const FirebaseManager::RemoteConfigResponse& response);
  /// Whether a remote configuration has been applied.
  bool InRemoteConfig() const { return inRemoteConfig_; }

 private:
  void OnStart() override;

  void SetupMainPage();
  void SetFirebaseRemoteConfig();
  Routine InitSequence();
  void PassToMenu();

  bool inRemoteConfig_ = false;
};

}  // namespace kestrow
