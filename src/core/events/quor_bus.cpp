#include "core/events/quor_bus.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace kestrow {
namespace {

using Subscription = std::shared_ptr<const BusHandler>;

/// All that the bus knows of one key or type.
struct Channel {
  void DropDestroyed() {
    std::erase_if(subscriptions, [](const Subscription& each) { return !each->IsAlive(); });
  }
  bool Holds(const Subscription& subscription) const {
    return std::ranges::find(subscriptions, subscription) != subscriptions.end();
  }

  std::vector<Subscription> subscriptions;
  std::vector<std::any> unheard;
};

struct BusState {
  /// Entries are never erased, so a channel stays put whatever a handler does.
  std::map<QuorBus::Topic, Channel> channels;
};

Channel& ChannelOf(const QuorBus::Topic& topic) { return RunState<BusState>().channels[topic]; }

/// The queue is taken first, so that a subscriber that this one brings in does not get it too. It goes
/// back whole if the handler throws.
void Replay(Channel& channel, const BusHandler& handler) {
  const std::vector<std::any> queue = std::exchange(channel.unheard, {});
  try {
    for (const std::any& payload : queue) {
      if (handler.IsAlive()) handler(payload);
    }
  } catch (...) {
    channel.unheard.insert(channel.unheard.begin(), queue.begin(), queue.end());
    throw;
  }
}

}  // namespace

void QuorBus::Add(const Topic& topic, BusHandler handler) {
  Channel& channel = ChannelOf(topic);
  channel.DropDestroyed();
  if (!handler.IsAlive()) return;
  channel.subscriptions.push_back(std::make_shared<BusHandler>(handler));
  Replay(channel, handler);
}

void QuorBus::Remove(const Topic& topic, const BusHandler& handler) {
  std::vector<Subscription>& list = ChannelOf(topic).subscriptions;
  const auto first = std::ranges::find_if(list, [&](const Subscription& each) { return *each == handler; });
  if (first != list.end()) list.erase(first);
}

void QuorBus::Deliver(const Topic& topic, const std::any& payload) {
  Channel& channel = ChannelOf(topic);
  channel.DropDestroyed();
  const bool isTyped = std::holds_alternative<std::type_index>(topic);
  std::vector<Subscription> hearers = channel.subscriptions;
  std::erase_if(hearers, [&](const Subscription& each) {
    return !isTyped && each->TakesPayload() != payload.has_value();
  });
  if (hearers.empty()) channel.unheard.push_back(payload);
  for (const Subscription& hearer : hearers) {
    if (hearer->IsAlive() && channel.Holds(hearer)) (*hearer)(payload);
  }
}

}  // namespace kestrow
