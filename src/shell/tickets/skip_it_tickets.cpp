/*
 * Keeps the ticket count directly in DataModel, so changes reach the listeners and labels only
 * through RefreshSkipItUI.
 */
#include "shell/tickets/skip_it_tickets.h"

#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "engine/ui/label.h"
#include "shell/tickets/skip_ad_noti_manager.h"

namespace kestrow {

int SkipItTickets::SkipItTicketCount() { return DataModel::OwnedSkipItCount; }

std::string SkipItTickets::CountText() { return TicketCountText(); }

void SkipItTickets::OnCreate() {
  Singleton::OnCreate();
  GameLinks::Current().tickets = this;
}

void SkipItTickets::SetSkipItTicketCount(int count) {
  // A negative count is stored as 0. The value must be stored before the refresh, which reads it
  // back through CountText.
  DataModel::OwnedSkipItCount = std::max(count, 0);
  RefreshSkipItUI();
}

void SkipItTickets::ShowSkipAdNoti() { SkipAdNotiManager::Instance()->ShowNoti(); }

void SkipItTickets::RefreshSkipItUI() {
  QuorBus::Publish(OnSkipAdUpdatedEvent);
  for (const Handle<Label>& label : countTexts) {
    if (label) label->SetText(CountText());
  }
}

}  // namespace kestrow
