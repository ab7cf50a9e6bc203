/*
 * Queues texts on a channel and shows them 0.35 seconds apart, going round a ring of reusable
 * toasts. Send starts an idle channel, and ShowNext then keeps itself going by timer until the
 * queue is empty.
 */
#include "shell/toasts/in_game_noti_manager.h"

#include "core/localization/localizator.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"

namespace kestrow {
namespace {

constexpr float kSecondsBetweenToasts = 0.35f;

}  // namespace

void InGameNotification::Show(const std::string& text) {
  Node& node = GetNode().SetActive(false);
  message->SetText(text);
  node.SetActive(true);
  animator->Play("play", {.from = 0});
  node.SetSiblingIndex(node.Parent()->ChildCount());
}

void InGameNotiManager::OnCreate() {
  if (!instance) instance = this;
}

void InGameNotiManager::Send(const Ring& ring, Channel& channel, const std::string& message) {
  channel.waiting.push_back(message);
  if (channel.readyForNext) ShowNext(ring, channel);
}

void InGameNotiManager::ShowNext(const Ring& ring, Channel& channel) {
  // The channel reopens only when a timer finds nothing waiting, so even a text sent after the
  // last one keeps its distance.
  channel.readyForNext = channel.waiting.empty();
  if (channel.readyForNext) return;
  ring.at(channel.next)->Show(channel.waiting.front());
  channel.waiting.pop_front();
  channel.next = (channel.next + 1) % ring.size();
  After(kSecondsBetweenToasts, [this, &ring, &channel] { ShowNext(ring, channel); });
}

void InGameNotiManager::HideMessages() {
  // readyForNext is left alone: a timer still pending finds the queue empty and reopens the
  // channel.
  messages_.waiting.clear();
  for (const Handle<InGameNotification>& toast : notifications) toast->GetNode().SetActive(false);
}

void ShowToast(int textId) { InGameNotiManager::instance->ShowMessage(Localizator::Localize(textId)); }

}  // namespace kestrow
