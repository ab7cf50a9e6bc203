#include "minigames/action/car_rush/rush_ui_manager.h"

#include "core/localization/localized_text.h"
#include "core/util/math/remap.h"
#include "minigames/action/car_rush/ai_car.h"

namespace kestrow::RushLevel2 {
namespace {

constexpr int kTextTutorialInfo = 765, kTextTapToPlay = 8, kTextSwipe = 9, kTextSuspect = 5,
              kTextCatching = 6;

}  // namespace

void UIManager::OnCreate() {
  startZ_ = settings.enemyCar->Position().z;
  endZ_ = settings.finishPoint->Position().z;
}

void UIManager::Reseting() {
  BindText(*settings.tutorialInfo, kTextTutorialInfo);
  BindText(*settings.tapToPlay, kTextTapToPlay);
  BindText(*settings.swipe, kTextSwipe);
  BindText(*settings.suspect, kTextSuspect);
  BindText(*settings.catching, kTextCatching);
  // After the fleeing car's own reset, which comes first under the root: it has picked its model.
  const int model = settings.enemyCar->Require<AiCar>().ChosenModel();
  if (model < std::ssize(settings.getawayPictures))
    settings.getaway->sprite = settings.getawayPictures[model];
}

void UIManager::OnPhysicsStep() {
  // Beyond the finish it reads more than 1, and the bar shows full.
  settings.finishBar->SetValue(SenkHelper::Remap(settings.enemyCar->Position().z, startZ_, endZ_, 0, 1));
}

}  // namespace kestrow::RushLevel2
