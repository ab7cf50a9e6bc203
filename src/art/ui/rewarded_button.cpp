/*
 * Makes a rewarded button show whether a ticket or a video pays for it. PaysWithTicket is the one
 * rule behind both the sign and the count badge. SkipAdSceneHolder applies it when created and
 * again on each update event, and FollowTickets attaches such a holder to an existing sign.
 */
#include "art/ui/rewarded_button.h"

#include "art/ui/kit.h"
#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace kestrow {

std::string TicketCountText() {
  return DataModel::IsPurchasedUnlimitedSkipIt ? "∞" : std::to_string(int(DataModel::OwnedSkipItCount));
}

void SkipAdSceneHolder::OnCreate() {
  // Called directly first, because the event reports only later changes.
  UpdateSkipIUIShowers();
  QuorBus::Subscribe(OnSkipAdUpdatedEvent, this, &SkipAdSceneHolder::UpdateSkipIUIShowers);
}

bool PaysWithTicket() { return DataModel::IsPurchasedUnlimitedSkipIt || DataModel::OwnedSkipItCount > 0; }

// Gives the sign for this moment only; an image that must keep up with the count needs
// FollowTickets.
Sprite RewardedSign() { return kit::IconSprite(PaysWithTicket() ? kit::Icon::Ticket : kit::Icon::Video); }

void SkipAdSceneHolder::UpdateSkipIUIShowers() {
  const bool unlimited = DataModel::IsPurchasedUnlimitedSkipIt;
  const bool held = PaysWithTicket();
  for (const Handle<Image>& image : rvButtonImages) image->sprite = held ? skipItSprite : rvSprite;
  for (const Handle<Label>& badge : rvSkipAmountTxts) {
    // Three tickets read "+3". Unlimited reads "∞", or "+∞" with `plusWhenUnlimited`. A count of
    // zero is written too, but the badge is then hidden.
    badge->SetText((unlimited && !plusWhenUnlimited ? "" : "+") + TicketCountText());
    badge->GetNode().SetActive(held);
  }
}

void FollowTickets(Image& videoSign) {
  // Spawned, so that it is wired before it first shows the count even under a button that is already up.
  videoSign.GetNode().Spawn("Tickets", [&videoSign](Node& node) {
    node.Add<RectTransform>(Placement{anchor::kBottomRight, {-14, 14}, {96, 48}});
    auto& holder = node.Add<SkipAdSceneHolder>();
    holder.rvButtonImages = {videoSign};
    // The label has a child node of its own, so hiding the badge at zero leaves the holder's node
    // active.
    holder.rvSkipAmountTxts = {kit::AddText(node, "TicketCount", Stretched(), "", kit::Outlined(40))};
    holder.skipItSprite = kit::IconSprite(kit::Icon::Ticket);
    holder.rvSprite = kit::IconSprite(kit::Icon::Video);
  });
}

kit::ButtonParts AddRewardedButton(Node& parent, std::string name, const Placement& placement,
                                   const kit::Text& text, const kit::Text& caption, kit::Tone tone) {
  kit::ButtonParts parts = kit::AddVideoButton(parent, std::move(name), placement, text, caption, tone);
  // The holder swaps the sprite of the button's own icon, so the button needs no second image.
  FollowTickets(*parts.icon);
  return parts;
}

}  // namespace kestrow
