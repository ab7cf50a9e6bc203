#include "minigames/border/street_patrol/cars/car_ticket_screen.h"

#include "minigames/border/street_patrol/cars/car_checks.h"
#include "minigames/border/street_patrol/cars/car_definition.h"
#include "minigames/border/street_patrol/cars/car_ui_id_card.h"
#include "minigames/border/street_patrol/cars/tow_truck_controller.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow::CarTicket {

void CarTicketScreen::OnCreate() {
  settings.rules->Listen(*this);
  settings.checks->bribeOffered.Add(*this, &CarTicketScreen::OpenCarMoneyPanel);
  CloseCheck();
}

void CarTicketScreen::CloseCheck() {
  settings.carUIID->SetIDCardHolder(false);
  settings.moneyPanel->SetActive(false);
}

// Again after a tow that was not paid for, whose card went with the panel.
void CarTicketScreen::OnOffered(CopPatrol::Offer offer) {
  if (offer != CopPatrol::Offer::Verdict) return;
  settings.towBadge->SetActive(!LevelSkeleton::GetButtonState(DailyReward::RewardType::TowCar));
  settings.carUIID->SetIDCardHolder(true);
}

// The car let go is no longer the one in hand: its outline goes as the officer walks on.
void CarTicketScreen::OnLettingGo(bool /*pressed*/) {
  CloseCheck();
  if (auto* car = dynamic_cast<CarDefinition*>(settings.rules->Suspect().Get())) car->SetOutline(false);
}

// The driver's words take the card's place at the top of the screen.
void CarTicketScreen::OpenCarMoneyPanel() {
  settings.carUIID->SetIDCardHolder(false);
  settings.moneyPanel->SetActive(true);
}

void CarTicketScreen::Button_OnTicket() {
  settings.selectionsHolder->SetActive(false);
  settings.checks->Button_OnActiveSlip();
}

void CarTicketScreen::Button_OnTow() {
  settings.selectionsHolder->SetActive(false);
  settings.carUIID->SetIDCardHolder(false);
  LevelSkeleton::ButtonClick();
  settings.truck->Button_GetTruckToCar();
}

void CarTicketScreen::Button_OnAcceptMoney() {
  settings.moneyPanel->SetActive(false);
  settings.checks->Button_OnAcceptMoney();
}

void CarTicketScreen::Button_OnDeclineMoney() {
  settings.moneyPanel->SetActive(false);
  settings.checks->Button_OnDeclineMoney();
}

}  // namespace kestrow::CarTicket
