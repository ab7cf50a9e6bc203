/*
 * Passes the slider's movement on to the marshal and the plane, and switches the level's hints and
 * end overlays. A press hides the hints, a change of value steers and opens the throttle, and a
 * release centres the slider and closes the throttle.
 */
#include "minigames/border/plane_park/parking_level_ui.h"

#include "core/localization/localizator.h"
#include "minigames/border/plane_park/park_controller_man.h"
#include "minigames/border/plane_park/parking_plane_controller.h"

namespace kestrow::PlanePark {
namespace {

constexpr int kTextInfo = 1060;

}  // namespace

void ParkingLevelUI::Init() {
  Slider& slider = *settings.slider;
  slider.SetValueSilently(0);
  settings.lossScreen->SetActive(false);
  settings.winScreen->SetActive(false);
  settings.levelTutorial->SetActive(true);
  settings.tutorial->SetActive(true);
  slider.GetNode().SetActive(true);
  // Drops the listener of an earlier `Init`, so that a second one without `DeInit` between them
  // does not steer twice per change.
  slider.changed.Remove(dragging_);
  dragging_ = slider.changed.Add(*this, &ParkingLevelUI::DragMovement);
  settings.infoText->SetText(Localizator::Localize(kTextInfo, ""));
  settings.infoPanel->SetActive(true);
  After(kInfoSeconds, [this] { TextOff(); });
}

void ParkingLevelUI::DeInit() {
  settings.slider->changed.Remove(dragging_);
  dragging_ = ListenerId::None;
  settings.slider->SetValueSilently(0);
}

void ParkingLevelUI::TextOff() { settings.infoPanel->SetActive(false); }

void ParkingLevelUI::StartMovement() {
  settings.levelTutorial->SetActive(false);
  settings.tutorial->SetActive(false);
}

void ParkingLevelUI::DragMovement(float value) {
  settings.parkMan->SetPosition(value, true);
  // The heading is twice the slider's value: 10 on the slider turns the plane 20 degrees off
  // straight.
  settings.parkPlane->SetOn(2 * value);
}

// Setting the slider back to 0 fires its change, which sets the throttle again: the throttle is let go
// after it.
void ParkingLevelUI::EndMovement() {
  settings.slider->SetValue(0);
  // The marshal is released after the reset too, because `DragMovement` marks them as held.
  settings.parkMan->SetPosition(0, false);
  settings.parkPlane->SetOff();
}

void ParkingLevelUI::WinLossStatus(bool win) {
  settings.slider->GetNode().SetActive(false);
  (win ? settings.winScreen : settings.lossScreen)->SetActive(true);
}

}  // namespace kestrow::PlanePark
