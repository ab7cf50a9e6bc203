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
  startZ_ = enemyCar->Position().z;
  endZ_ = finishPoint->Position().z;
}

void UIManager::Reseting() {
  BindText(*tutorialInfo, kTextTutorialInfo);
  BindText(*tapToPlay, kTextTapToPlay);
  BindText(*swipe, kTextSwipe);
  BindText(*suspect, kTextSuspect);
  BindText(*catching, kTextCatching);
  // After the fleeing car's own reset, which comes first under the root: it has picked its model.
  const int model = enemyCar->Require<AiCar>().ChosenModel();
  if (model < std::ssize(getawayPictures)) getaway->sprite = getawayPictures[model];
}

void UIManager::OnPhysicsStep() {
  // Beyond the finish it reads more than 1, and the bar shows full.
  finishBar->SetValue(SenkHelper::Remap(enemyCar->Position().z, startZ_, endZ_, 0, 1));
}

}  // namespace kestrow::RushLevel2
