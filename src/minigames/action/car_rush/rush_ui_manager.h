#pragma once

#include <vector>

#include "core/util/scene/resetable.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace kestrow::RushLevel2 {

/// The texts of the chase and the bar of the fleeing car's way to the finish.
class UIManager final : public Component, public IResetable {
 public:
  /// What the scene and its HUD give it once, before the root wakes; it owns none of it, and all is required.
  struct Settings {
    Handle<Slider> finishBar;
    Handle<Node> enemyCar, finishPoint;  ///< The bar runs from where the first starts to the second.
    Handle<Label> tutorialInfo, tapToPlay, swipe, catching, suspect;
    /// The bar's knob, which shows the fleeing car's model: the picture of `getawayPictures` for the model
    /// that the fleeing car shows.
    Handle<Image> getaway;
    std::vector<Sprite> getawayPictures;
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void Reseting() override;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  float startZ_ = 0, endZ_ = 1;
};

}  // namespace kestrow::RushLevel2
