/*
 * Splits paying a reward from showing it. Deliver opens a save transaction and lets Grant choose
 * the balance or item count to raise, while ShowArriving touches the home page and the rank bar
 * and changes no balance. DeliverRewardWithFeedback runs both, paying first so that the refreshed
 * displays have the new totals to show.
 */
#include "liveops/wheel/spinner_payout.h"

#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "engine/scene/node.h"
#include "progression/inventory/game_item.h"
#include "services/analytics/event_catalogue.h"
#include "shell/home/main_page_manager.h"
#include "shell/home/ufo_item.h"
#include "shell/needs/ranks.h"
#include "shell/tickets/skip_it_tickets.h"

namespace kestrow {
namespace {

template <class Balance>
void Pay(Balance& balance, report::Resource resource, int amount) {
  // Added before the report, which carries the new total as well as the change.
  balance += amount;
  report::ResourceChange(resource, amount, static_cast<int>(balance.Value()), report::Source::LuckySpinner);
}

void PayItem(GameItemType item, int amount) {
  DataModel::OwnedGameItems.AddTo(static_cast<int>(item), amount);
}

}  // namespace

void SpinnerPayout::DeliverRewardWithFeedback(const SpinnerReward& reward) const {
  Deliver(reward);
  ShowArriving(reward);
}

void SpinnerPayout::Deliver(const SpinnerReward& reward) const {
  // Needs its name: a temporary would end at the semicolon, before Grant had run.
  const SaveTransaction prize;
  if (reward.amount > 0) Grant(reward.type, reward.amount);
}

void SpinnerPayout::ShowArriving(const SpinnerReward& reward) const {
  if (reward.amount <= 0) return;
  // Other types have nothing to fly in, but still reach the refreshes below.
  if (reward.type == SpinnerRewardType::Coin) TriggerUFO(*goldUFO, reward.amount);
  if (reward.type == SpinnerRewardType::Gem) TriggerUFO(*diamondUFO, reward.amount);
  mainPage->RefreshMoney();
  if (IRankBar::current) IRankBar::current->Refresh();  // Only the bar: a promotion waits for the next level.
}

void SpinnerPayout::Grant(SpinnerRewardType type, int amount) const {
  using enum SpinnerRewardType;
  // There is no default, so a type number outside the enum matches no case and changes nothing.
  switch (type) {
    case Coin: return Pay(DataModel::GoldCount, report::Resource::Coin, amount);
    case Gem: return Pay(DataModel::DiamondCount, report::Resource::Diamond, amount);
    case Badge: return Pay(DataModel::XP, report::Resource::Star, amount);
    case AdSkipTicket:
      return SkipItTickets::Instance()->SetSkipItTicketCount(SkipItTickets::SkipItTicketCount() + amount);
    case Spray: return PayItem(GameItemType::Pepper, amount);
    case Helicopter: return PayItem(GameItemType::Heli, amount);
    case Motorcycle: return PayItem(GameItemType::Moto, amount);
    case Teaser: return PayItem(GameItemType::Tazer, amount);
  }
}

// A wheel that was closed in mid-spin may land after a level has begun.
void SpinnerPayout::TriggerUFO(UFOItem& flyer, int amount) const {
  if (mainPage->homePage->IsActive()) flyer.FlyFrom(*source, amount);
}

}  // namespace kestrow
