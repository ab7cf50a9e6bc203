#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace kestrow {

class InternetChecker;
class Slider;

inline constexpr std::string_view kMainSceneName = "MainSceneNew";

/// The boot scene: waits for the network, then fills its bar while the main scene loads to take its place.
class LoadingScene final : public Component {
 public:
  /// Where the bar stops. The rest is the splash screen's.
  static constexpr float kMostProgress = 0.6f;

  Handle<Slider> slider;
  Handle<InternetChecker> internetChecker;

 private:
  void OnCreate() override { StartRoutine(LoadScene()); }
  Routine LoadScene();
};

}  // namespace kestrow
