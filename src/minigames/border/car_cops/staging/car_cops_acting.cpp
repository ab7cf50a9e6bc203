/*
 * Adds sounds, effects, a name tag, two hints and the drive-off to a car stop, prompted by signals
 * from the UI manager, the game manager and the current car. OnStart makes the connections, and
 * OnUpdate polls the slider and the decision buttons to choose a hint. A landing shows the tag;
 * the verdict clears it, then either times the cuffs or takes over the camera and the car.
 */
#include "minigames/border/car_cops/staging/car_cops_acting.h"

#include "art/effects/camera_shake.h"
#include "art/effects/effects.h"
#include "art/items/items.h"
#include "art/vehicles/vehicle.h"
#include "core/localization/localizator.h"
#include "core/util/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/border/car_cops/car_cops_baggage_item.h"
#include "minigames/border/car_cops/car_cops_camera_manager.h"
#include "minigames/border/car_cops/car_cops_car_controller.h"
#include "minigames/border/car_cops/car_cops_level_controller.h"
#include "minigames/border/car_cops/staging/car_cops_cast.h"

namespace kestrow::CarCops {
namespace {

constexpr float kTagSeconds = 1.3f;
constexpr float kWindowSeconds = 0.6f;
/// The cuffs close this far into the officer's move.
constexpr float kCuffsClick = 1.5f;
constexpr float kDriveOffAfter = 0.8f, kDriveOffSeconds = 3.5f, kDriveOff = 45;
constexpr float kStepBackSeconds = 0.8f;

}  // namespace

void CarCopsActing::OnStart() {
  CarCopsUIManager& screen = *ui;
  screen.photoChecked.Add(*this, &CarCopsActing::Checked);
  screen.plateChecked.Add(*this, &CarCopsActing::Checked);
  screen.baggageChecked.Add(*this, &CarCopsActing::Checked);
  screen.decided.Add(*this, &CarCopsActing::Decided);
  screen.settings.moveSlider->changed.Add(*this, &CarCopsActing::SliderMoved);
  game->Ended().Add(*this, &CarCopsActing::Ended);
  // The car heard is that of the level current at start, so the level must be chosen before this
  // runs.
  CarCopsCarController& car = game->CurrentLevel().Car();
  car.arrived.Add(*this, [&car] {
    SoundManager::PlayRandom(WhichSound::CarStop);
    if (auto* vehicle = car.GetNode().Find<Vehicle>()) {
      tween::Value(*vehicle, 0, 1, kWindowSeconds, [vehicle](float open) { vehicle->SetWindowOpen(open); });
    }
  });
  car.itemLanded.Add(*this, &CarCopsActing::Landed);
}

void CarCopsActing::OnUpdate() {
  const CarCopsUIManager& screen = *ui;
  const CarCopsCarController& car = game->CurrentLevel().Car();
  const bool deciding = screen.settings.arrestSelectionsObject->IsActive();
  // For the hint the trunk is open only at the slider's very end: 0.99 does not count.
  const bool trunkOpen = screen.settings.sliderObject->IsActive() && screen.settings.moveSlider->Value() >= 1;
  // Three packed things keep the hint up at counts 0, 1 and 2; an empty trunk never shows it.
  const bool untapped = car.BaggageItemCounter() < std::ssize(car.settings.baggageItems);
  const auto show = [](Node& hint, bool shown) {
    if (hint.IsActive() != shown) hint.SetActive(shown);
  };
  show(*trunkHint, trunkOpen && untapped && !deciding);
  show(*decisionHint, deciding);
}

void CarCopsActing::Checked(bool right) {
  SoundManager::Play(right ? WhichSound::StadiumSelect : WhichSound::ImmAlert);
}

void CarCopsActing::SliderMoved(float value) {
  // Sounds on the upward crossing alone: while the value stays above the mark nothing repeats, and
  // it must come back to the mark or below before it can sound again.
  if (value > CarCopsCameraManager::kToTrunk && lastSlider_ <= CarCopsCameraManager::kToTrunk)
    SoundManager::Play(WhichSound::Woosh);
  lastSlider_ = value;
}

void CarCopsActing::Landed(CarCopsBaggageItem& item) {
  const Vec3 at = item.GetNode().Position();
  PlayEffect(GetNode(), Effect::Poof, at + kUp * 0.15f, 0.6f);
  SoundManager::Play(WhichSound::FindItem);
  // The node's name is the item's key, given in PackTrunk, so renaming the holder would break this
  // lookup.
  const items::Item& found = items::ItemNamed(item.GetNode().name);
  Node& tag = *findTag;
  tag.Named("Picture").Require<Image>().sprite = items::ItemPicture(found);
  tag.Named("Name").Require<Label>().SetText(Localizator::Localize(found.nameId));
  // Off and on again, so that a tag still up from the last thing pops in afresh.
  tag.SetActive(false);
  tag.SetActive(true);
  // The last thing's timer would otherwise hide this tag early: with landings at 0 and 1 s, at 1.3
  // s instead of 2.3 s.
  StopAllRoutines();
  After(kTagSeconds, [this] { findTag->SetActive(false); });
}

// What the checks left on the screen makes way for the verdict.
void CarCopsActing::Decided(bool arrested) {
  findTag->SetActive(false);
  ui->settings.checkCorrect->SetActive(false);
  ui->settings.checkWrong->SetActive(false);
  if (arrested) {
    After(kCuffsClick, [this] {
      SoundManager::Play(WhichSound::Kelepce);
      ShakeCamera(*camera, 0.6f);
    });
    return;
  }
  // The camera steps back over the officer's shoulder, and he waves the car on: the player sees who let it
  // go, and it goes, rather than an empty road.
  game->settings.carCopsCameraManager->SetMovementActive(false);
  Node& view = camera->GetNode();
  tween::Kill(view);
  tween::Move(view, letGoView.Position, kStepBackSeconds).SetEase(Ease::InOutSine);
  tween::Rotate(view, letGoView.Rotation, kStepBackSeconds).SetEase(Ease::InOutSine);
  game->Police().CrossFade(kWaveOn, 0.25f);
  // The driver shuts the trunk before he drives off.
  CarCopsCarController& controller = game->CurrentLevel().Car();
  // The lid follows the upper half of the slider: 0.75 gives 0.5, and 0.5 or less gives 0, a shut
  // lid that needs no tween.
  const float lid = Clamp01((ui->settings.moveSlider->Value() - 0.5f) * 2);
  if (lid > 0)
    tween::Value(controller, lid, 0, kDriveOffAfter,
                 [car = Handle(controller)](float open) { car->SetBaggageDoor(open); });
  Node& car = controller.GetNode();
  // The delay equals the lid's closing time, so the car sets off as the trunk shuts and is 45
  // units ahead after 0.8 + 3.5 = 4.3 s.
  tween::Move(car, car.Position() + car.Forward() * kDriveOff, kDriveOffSeconds)
      .SetDelay(kDriveOffAfter)
      .SetEase(Ease::InQuad);
}

void CarCopsActing::Ended(bool won) {
  if (!won) return;
  SoundManager::Play(WhichSound::Success);
  const Vec3 car = game->CurrentLevel().Car().GetNode().Position();
  PlayEffect(GetNode(), Effect::Confetti, car + kUp * 1.5f);
}

}  // namespace kestrow::CarCops
