#include "shell/tickets/ticket_views.h"

#include "art/ui/kit.h"
#include "shell/layers.h"
#include "shell/tickets/skip_ad_noti_manager.h"
#include "shell/toasts/toast_views.h"

namespace kestrow {
namespace {

constexpr int kTextAdSkipped = 10703;
constexpr int kNoteCount = 2;

SkipAdNoti& AddNote(Node& canvas) {
  Node& node = kit::AddPlate(canvas, "SkipAdNote", {.at = {0, -140}, .size = {560, 124}},
                             {.tone = kit::kGreen, .radius = kFullyRound, .lip = 10})
                   .GetNode();
  kit::AddIcon(node, "Ticket", {anchor::kLeft, {70, 8}, {150, 150}}, kit::Icon::Ticket);
  kit::AddText(node, "Message", Stretched({156, 16, 44, 6}), kTextAdSkipped, kit::Outlined(52));
  auto& note = node.Add<SkipAdNoti>();
  note.animator = AddToastAnimator(node, "idle", 1.6f);
  note.animator->On("OnComplete", note, &SkipAdNoti::OnComplete);
  node.SetActive(false);
  return note;
}

}  // namespace

SkipItTickets& BuildTickets(Scene& scene) {
  Node& canvas = AddCanvas(scene, "SkipItTickets", layers::kToasts);
  auto& notes = canvas.Add<SkipAdNotiManager>();
  for (int i = 0; i < kNoteCount; ++i) notes.skipAdNotis.emplace_back(AddNote(canvas));
  return canvas.Add<SkipItTickets>();
}

void FollowTickets(Image& videoSign) {
  // Spawned, so that it is wired before it first shows the count even under a button that is already up.
  videoSign.GetNode().Spawn("Tickets", [&videoSign](Node& node) {
    node.Add<RectTransform>(Placement{anchor::kBottomRight, {-14, 14}, {96, 48}});
    auto& holder = node.Add<SkipAdSceneHolder>();
    holder.rvButtonImages = {videoSign};
    holder.rvSkipAmountTxts = {kit::AddText(node, "TicketCount", Stretched(), "", kit::Outlined(40))};
    holder.skipItSprite = kit::IconSprite(kit::Icon::Ticket);
    holder.rvSprite = kit::IconSprite(kit::Icon::Video);
  });
}

kit::ButtonParts AddRewardedButton(Node& parent, std::string name, const Placement& placement,
                                   const kit::Text& text, const kit::Text& caption, kit::Tone tone) {
  kit::ButtonParts parts = kit::AddVideoButton(parent, std::move(name), placement, text, caption, tone);
  FollowTickets(*parts.icon);
  return parts;
}

}  // namespace kestrow
