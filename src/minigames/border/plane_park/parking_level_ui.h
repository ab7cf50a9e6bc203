#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"

namespace kestrow::PlanePark {

class ParkControllerMan;
class ParkingPlaneController;

/// The steering slider, the hints for a first play, the instruction that shows for the first seconds, and the
/// overlays of a parked plane and of a plane that came to grief.
class ParkingLevelUI final : public Component {
 public:
  struct Settings {
    Handle<Node> levelTutorial;  ///< What the stand asks for, over the view.
    Handle<Node> tutorial;       ///< A hand that slides the slider to and fro.
    Handle<Slider> slider;       ///< Its range is the steering's, either side of 0.
    Handle<ParkControllerMan> parkMan;
    Handle<ParkingPlaneController> parkPlane;
    Handle<Node> lossScreen, winScreen;
    Handle<Label> infoText;
    Handle<Node> infoPanel;  ///< Round `infoText`.
  };

  /// Seconds for which the instruction shows.
  static constexpr float kInfoSeconds = 3;

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void Init();
  void DeInit();
  void TextOff();
  /// As the slider is pressed.
  void StartMovement();
  /// With the slider's value, as it changes.
  void DragMovement(float value);
  /// As the finger that pressed the slider lifts.
  void EndMovement();
  void WinLossStatus(bool win);

 private:
  ListenerId dragging_ = ListenerId::None;
};

}  // namespace kestrow::PlanePark
