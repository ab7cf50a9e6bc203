/*
 * Plays out a car's ticket once the player has chosen it. A car with a driver first brings the
 * camera towards the window and fires bribeOffered; declining then joins the printing that a
 * driverless car goes to at once, while accepting sends the car off. Printing and drive-off each
 * end, after a delay, in a call to the shared PatrolRules, whose current step also decides whether
 * a press counts.
 */
#include "minigames/border/street_patrol/cars/car_checks.h"

#include "core/util/motion/moves.h"
#include "engine/animation/animator.h"
#include "minigames/border/street_patrol/cars/car_definition.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/common/level/level_skeleton.h"
#include "minigames/common/ticket_printer.h"

namespace kestrow::CarTicket {
namespace {

constexpr float kStepToWindow = 1.25f, kStepSeconds = 2;
constexpr float kPrintSeconds = 3;
constexpr float kDriveOffAfter = 1;

}  // namespace

// The suspect must be a car: the reference cast throws std::bad_cast for another kind.
CarDefinition& CarChecks::SelectedCar() const {
  return dynamic_cast<CarDefinition&>(*settings.rules->Suspect());
}

void CarChecks::Button_OnActiveSlip() {
  CopPatrol::PatrolRules& rules = *settings.rules;
  if (rules.CurrentStep() != CopPatrol::PatrolRules::Step::Deciding) return;
  rules.TicketPressed();
  LevelSkeleton::ButtonClick();
  SelectedCar().IsContainChar() ? MoveToCarChar() : OpenTicketSlip();
}

// The officer leans in to the window, and the driver has an idea.
void CarChecks::MoveToCarChar() {
  Node& camera = *settings.camera;
  StartRoutine(QivUtils::MoveTo(camera, camera.Position() + camera.Forward() * kStepToWindow, kStepSeconds));
  SelectedCar().settings.carCharAnimator->SetTrigger("Talk_Suprised");
  // The delay equals the camera's travel time, so the bribe is offered as the camera arrives.
  After(kStepSeconds, [this] { bribeOffered.Fire(); });
}

void CarChecks::OpenTicketSlip() {
  if (settings.pullOverSlipController) settings.pullOverSlipController->ActivateSlip();
  SelectedCar().SetOutline(false);
  settings.rules->OnTicketPrinting();
  // The printer is put away before it has finished of itself.
  After(kPrintSeconds, [this] {
    if (settings.pullOverSlipController) settings.pullOverSlipController->ResetSlip();
    settings.rules->OnGiveTicketPressed();
  });
}

// The panel with this button opens on bribeOffered, which fires only for a car with a driver, so
// carCharAnimator is expected to be set here.
void CarChecks::Button_OnDeclineMoney() {
  if (settings.rules->CurrentStep() != CopPatrol::PatrolRules::Step::Ticketing) return;
  SelectedCar().settings.carCharAnimator->Play("A_Suprised");
  LevelSkeleton::ButtonClick();
  OpenTicketSlip();
}

void CarChecks::Button_OnAcceptMoney() {
  if (settings.rules->CurrentStep() != CopPatrol::PatrolRules::Step::Ticketing) return;
  LevelSkeleton::ButtonClick();
  CarDefinition& car = SelectedCar();
  Animator& driver = *car.settings.carCharAnimator;
  driver.SetTrigger("Talk_Laugh");
  driver.SetTrigger("Money_given");
  car.SetOutline(false);
  moneyTaken.Fire();
  After(kDriveOffAfter, [this] {
    // The suspect may be gone once the delay is over, and SelectedCar needs one.
    if (!settings.rules->Suspect()) return;
    SelectedCar().MoveOutsideOfView();
    settings.rules->OnAcceptMoneyPressed();
  });
}

}  // namespace kestrow::CarTicket
