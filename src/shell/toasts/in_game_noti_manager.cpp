#include "shell/toasts/in_game_noti_manager.h"

#include <algorithm>

#include "core/localization/localizator.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"

namespace kestrow {
namespace {

constexpr float kSecondsBetweenToasts = 0.35f;

/// The view that shows the text now, if any.
InGameNotification* Showing(const InGameNotiManager::Ring& ring, const std::string& message) {
  const auto view = std::ranges::find_if(ring, [&message](const Handle<InGameNotification>& toast) {
    return toast->GetNode().IsActive() && toast->message->Text() == message;
  });
  return view == ring.end() ? nullptr : view->Get();
}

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
  if (std::ranges::find(channel.waiting, message) != channel.waiting.end()) return;
  // Said again while it shows, it starts over in front rather than stacking a copy of itself.
  if (InGameNotification* shown = Showing(ring, message)) return shown->Show(message);
  channel.waiting.push_back(message);
  if (channel.readyForNext) ShowNext(ring, channel);
}

void InGameNotiManager::ShowNext(const Ring& ring, Channel& channel) {
  channel.readyForNext = channel.waiting.empty();
  if (channel.readyForNext) return;
  ring.at(channel.next)->Show(channel.waiting.front());
  channel.waiting.pop_front();
  channel.next = (channel.next + 1) % ring.size();
  After(kSecondsBetweenToasts, [this, &ring, &channel] { ShowNext(ring, channel); });
}

void InGameNotiManager::HideMessages() {
  messages_.waiting.clear();
  for (const Handle<InGameNotification>& toast : notifications) toast->GetNode().SetActive(false);
}

void ShowToast(int textId) { InGameNotiManager::instance->ShowMessage(Localizator::Localize(textId)); }

}  // namespace kestrow
