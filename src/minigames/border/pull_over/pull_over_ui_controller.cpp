/*
 * Turns button presses into calls on the manager and shows or hides the panel that belongs to each
 * stage of a stop. A stop starts with Restart, goes through the road panel and the window panel,
 * and may end on the panel for the breath test or the search. The two road buttons also check that
 * the selected car can be pulled over, and may wait for an ad before they act. The panels share
 * one pair of show and hide steps, which also switch their buttons on and off.
 */
#include "minigames/border/pull_over/pull_over_ui_controller.h"

#include "engine/tween/tweens.h"
#include "minigames/border/pull_over/pull_over_car_controller.h"
#include "minigames/border/pull_over/pull_over_dialog.h"
#include "minigames/border/pull_over/pull_over_manager.h"
#include "minigames/common/arrest/tool_offer.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/needs/quests.h"

namespace kestrow::PullOver {
namespace {

/// The toast for Pull Over or the spike before a speed has been read.
constexpr int kTextNoSpeedYet = 747;
constexpr float kFoundLabelSeconds = 0.3f;
constexpr Color kDangerous{1, 0, 0, 1}, kHarmless{0, 1, 0, 1};

}  // namespace

// "DeActivate" ends with the event "Hidden", on which its panel goes.
void PullOverUIController::OnStart() {
  for (Animator* panel : {settings.screen.pullOverButtons.Get(), settings.screen.pulledOverButtons.Get(),
                          settings.screen.dizzyMeterButtons.Get(), settings.screen.searchButtons.Get()}) {
    // The event comes after the shrink has played, so the node is held by a handle and tested in
    // case it has gone by then.
    panel->On("Hidden", *this, [node = Handle(panel->GetNode())] {
      if (node) node->SetActive(false);
    });
  }
}

// A panel's buttons answer from the moment it shows until the moment it is told to go: not while it shrinks
// away, where a quick second tap would take a second verdict.
void PullOverUIController::Show(Animator& panel) {
  panel.GetNode().SetActive(true);
  SetAnswering(panel, true);
  panel.Play("Activate");
}

void PullOverUIController::Hide(Animator& panel) {
  SetAnswering(panel, false);
  // A panel that is already off plays nothing, so closing one that never opened does no harm
  // beyond switching its buttons off, and Show switches them on again.
  if (panel.GetNode().IsActive()) panel.Play("DeActivate");
}

void PullOverUIController::SetAnswering(Animator& panel, bool answers) {
  // A panel without a "Buttons" child, or whose child has no Group, is left as it is.
  if (auto* buttons = panel.GetNode().FindNamed("Buttons")) {
    if (auto* group = buttons->Get<Group>()) group->interactable = answers;
  }
}

void PullOverUIController::Restart() {
  CloseSearchButtons();
  CloseDizzyMeterButtons();
  for (Animator* panel : {settings.screen.pullOverButtons.Get(), settings.screen.pulledOverButtons.Get(),
                          settings.screen.dizzyMeterButtons.Get(), settings.screen.searchButtons.Get()}) {
    // Switched off at once, with no wait for the shrink, so that no panel of the last stop is seen
    // in the new one.
    panel->GetNode().SetActive(false);
  }
  settings.screen.driverEscapeUI->SetActive(false);
  // False means grey: the buttons begin a stop without colour.
  SetPullButtonsGrayscale(false);
  settings.screen.foundItemTransform->SetLocalScale(0);
  settings.screen.tutorialHand->SetActive(true);
  adGate_.Reset();
}

// ---- Panels

void PullOverUIController::Activate_StageOneButtons() {
  // A true state means the free spike is still there, which hides the video icon. It is read as
  // the panel opens, so the icon shows the state at that moment.
  settings.screen.spikeVideoIcon->SetActive(!LevelSkeleton::GetButtonState(DailyReward::RewardType::Spike));
  Show(*settings.screen.pullOverButtons);
  settings.screen.tutorialHand->SetActive(false);
}

void PullOverUIController::DeActivate_StageOneButtons() { Hide(*settings.screen.pullOverButtons); }

void PullOverUIController::Activate_StageTwoButtons(bool isTicketable) {
  // The hint names the ticket, so both follow the same flag; the hint alone may be absent from the
  // scene.
  settings.screen.ticketButton->SetActive(isTicketable);
  if (settings.screen.windowHint) settings.screen.windowHint->SetActive(isTicketable);
  Show(*settings.screen.pulledOverButtons);
}

void PullOverUIController::DeActivate_StageTwoButtons() { Hide(*settings.screen.pulledOverButtons); }
void PullOverUIController::CloseSearchButtons() { Hide(*settings.screen.searchButtons); }
void PullOverUIController::CloseDizzyMeterButtons() { Hide(*settings.screen.dizzyMeterButtons); }
void PullOverUIController::OpenSearchButtons() { Show(*settings.screen.searchButtons); }
void PullOverUIController::OpenDizzyMeterButtons() { Show(*settings.screen.dizzyMeterButtons); }
void PullOverUIController::OpenDriverEscapeUI() { settings.screen.driverEscapeUI->SetActive(true); }
void PullOverUIController::CloseDriveEscapeUI() { settings.screen.driverEscapeUI->SetActive(false); }
void PullOverUIController::PlayCutScene() { settings.screen.cutSceneAnimator->Play("CutScene"); }

void PullOverUIController::SetPullButtonsGrayscale(bool inColour) {
  // The group holds the amount of grey, the reverse of the argument: colour is 0, grey is 1.
  settings.screen.grayMat->greyscale = inColour ? 0 : 1;
}

void PullOverUIController::ItemFoundText(const std::string& foundItemName, bool isDangerous) {
  Node& label = *settings.screen.foundItemTransform;
  // Back to nothing before it grows, so a second find pops in as the first did. The label is also
  // switched on here because the verdict buttons switch it off.
  label.SetActive(true).SetLocalScale(0);
  tween::Scale(label, 1, kFoundLabelSeconds);
  settings.screen.foundItemText->color = isDangerous ? kDangerous : kHarmless;
  settings.screen.foundItemText->SetText(foundItemName);
}

// ---- Stage one

void PullOverUIController::PullOverIfPullable() {
  // The car is looked up here rather than at the press, since the gate may call back later, when
  // the beam has moved to another car or to none.
  PullOverCar* car = settings.pullOverManager->GetCurrentDriver();
  if (car && car->CanBePulled()) return settings.pullOverManager->OnPullOverButtonPressed();
  LevelSkeleton::Toast(kTextNoSpeedYet);
}

// The second press of a stop waits for the in-level interstitial, whether or not a car can be pulled over.
void PullOverUIController::OnPullOver() {
  PlayButtonSoundVibration();
  // The gate may answer after this controller has gone, hence the handle and its test.
  adGate_.Decide([self = Handle(this)] {
    if (self) self->PullOverIfPullable();
  });
}

void PullOverUIController::OnSpikeButtonPressed() {
  PlayButtonSoundVibration();
  PullOverCar* car = settings.pullOverManager->GetCurrentDriver();
  // Tested before the offer, so that neither a spike nor an ad is spent when there is no car to
  // stop.
  if (!car || !car->CanBePulled()) return LevelSkeleton::Toast(kTextNoSpeedYet);
  // The ad's callbacks hold the road by its own handle, so starting the cars again does not depend
  // on this controller still being there.
  Handle<PullOverCarController> road = settings.pullOverCarController;
  OfferRewardedTool(kSpikeOffer,
                    [self = Handle(this)] {
                      if (self) self->ConsumeSpike();
                    },
                    {.beforeAd = [road] { road->StopActiveCars(); },
                     .afterAd =
                         [road] {
                           if (road) road->ActivateCars();
                         }});
}

void PullOverUIController::ConsumeSpike() {
  LogQuest(QuestEnum::QuestID_4);
  settings.pullOverManager->SpikeButtonPressed();
}

// ---- At the window. Each decision takes the driver's line away and closes its panel.

void PullOverUIController::OnFineTicket() {
  PlayButtonSoundVibration();
  settings.pullOverManager->settings.dialogController->CloseDriverBubble();
  LogQuest(QuestEnum::QuestID_18);
  settings.pullOverManager->FineTicket();
  settings.pullOverManager->SlipToDriver();
  // The panel closes within the same press that gave the decision, so no other choice can be
  // tapped in between. The other window choices do likewise.
  DeActivate_StageTwoButtons();
}

void PullOverUIController::OnAlcoholMeter() {
  PlayButtonSoundVibration();
  settings.pullOverManager->settings.dialogController->CloseDriverBubble();
  settings.pullOverManager->AlcoholMeter();
  DeActivate_StageTwoButtons();
}

void PullOverUIController::OnWeedSearch() {
  PlayButtonSoundVibration();
  settings.pullOverManager->settings.dialogController->CloseDriverBubble();
  settings.pullOverManager->WeedSearch();
  DeActivate_StageTwoButtons();
}

void PullOverUIController::OnLetgo_PhraseOne() {
  PlayButtonSoundVibration();
  settings.pullOverManager->settings.dialogController->CloseDriverBubble();
  settings.pullOverManager->LetGo_PhraseOne();
  DeActivate_StageTwoButtons();
}

void PullOverUIController::OnLetgo_DizzyMeter() {
  PlayButtonSoundVibration();
  // The driver's line needs no closing here: choosing the breath test already took it away.
  settings.pullOverManager->LetGo_DizzyMeter();
  CloseDizzyMeterButtons();
}

void PullOverUIController::OnLetgo_BodySearch() {
  PlayButtonSoundVibration();
  settings.screen.foundItemTransform->SetActive(false);  // Not left over the driving off and the wipe.
  settings.pullOverManager->LetGo_BodySearch();
  CloseSearchButtons();
}

void PullOverUIController::OnArrestDriver() {
  PlayButtonSoundVibration();
  settings.screen.foundItemTransform->SetActive(false);
  // One handler serves the arrest button of both panels, so the procedure tells which arrest is
  // meant: hand searching means the found item, and anything else counts as the breath test.
  if (settings.pullOverManager->GetCurrentProcedure() == CurrentProcedure::HandSearching) {
    settings.pullOverManager->ArrestDangerousItemHolder();
  } else {
    settings.pullOverManager->ArrestDriverAlcohol();
  }
  // Both are closed without asking which was open. After a search, the search panel shrinks away
  // while the breath test's, already off, plays nothing.
  CloseSearchButtons();
  CloseDizzyMeterButtons();
}

void PullOverUIController::PlayButtonSoundVibration() { LevelSkeleton::ButtonClick(); }

}  // namespace kestrow::PullOver
