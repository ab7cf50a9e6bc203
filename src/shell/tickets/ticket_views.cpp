/*
 * Builds a canvas that holds two hidden notes and both ticket managers. ShowNoti wakes a note, and
 * the clip event at the end of "idle" switches it off again, ready for its next turn.
 */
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
  // With 1.6 seconds, the note is fully opaque from 0.1 to 1.3 and has faded out when OnComplete
  // fires.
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

}  // namespace kestrow
