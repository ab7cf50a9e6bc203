/*
 * Runs a tutorial step for the home queue: the focuser takes the button first, then the captain
 * gets the step's lines. Without a usable button the queue moves on and nothing is shown.
 */
#include "shell/tutorials/main_page_tutorials.h"

#include "core/persistence/data_model.h"
#include "engine/ui/controls/button.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/overlays/main_page_organizator.h"

namespace kestrow {
namespace {

constexpr int kTextCrimeBoardSequel = 882;

}  // namespace

void Tutorials::ShowTutorial(TutorialFocuser& focuser) const {
  focuser.Focus(*tutorialButton, focus);
  if (captainLocalID < 0) return;
  CaptainController& captain = *CaptainController::Instance();
  captain.SendCaptainMessage(
      {.localID = captainLocalID, .pose = captainPose, .useBackground = false, .posY = captainYPos});
  // Only the crime board's step goes on to a second line and records in DataModel that it was
  // shown.
  if (captainLocalID != TutorialFocuser::kCrimeBoardText) return;
  captain.SendCaptainMessage(
      {.localID = kTextCrimeBoardSequel, .pose = CaptainPose::Thinking, .useBackground = true, .posY = -460});
  DataModel::IsCaptainShowedCrimeboard = true;
}

void MainPageTutorials::ShowTutorial(TutorialTypes type) {
  const Tutorials& step = Step(type);
  const bool hasButton = step.tutorialButton && step.tutorialButton->GetNode().IsActiveSelf();
  if (!hasButton) return MainPageOrganizator::Instance()->OnActivePopupEnded();
  step.ShowTutorial(*focuser);
  // Stays set until the focuser's click handler clears it, just before it advances the queue.
  HomeLayoutManager::PopupIsOpen = true;
}

}  // namespace kestrow
