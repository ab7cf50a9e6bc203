#pragma once

#include <string>
#include <vector>

#include "art/ui/buttons.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

// The rewarded button, which a level uses as the home page does: what a press costs, an ad or a ticket, is
// read from the save, where the shell's ticket counter keeps it.
namespace kestrow {

class Image;
class Label;

/// The bus key that is published whenever the count of skip-it tickets is written.
inline constexpr char OnSkipAdUpdatedEvent[] = "OnSkipAdUpdated";

/// The count of skip-it tickets as the badges show it, or "∞".
std::string TicketCountText();

/// Whether a rewarded press is paid with a ticket now, rather than by a video: while the player holds one, or
/// has bought them without end.
bool PaysWithTicket();
/// The sign of what a rewarded press costs now, the ticket or the video, for a badge that is drawn once.
Sprite RewardedSign();

/// Shows on rewarded buttons what a press will cost: the video sign, or a ticket and how many are left.
class SkipAdSceneHolder : public Component {
 public:
  std::vector<Handle<Image>> rvButtonImages;
  std::vector<Handle<Label>> rvSkipAmountTxts;
  Sprite skipItSprite;
  Sprite rvSprite;
  bool plusWhenUnlimited = false;  ///< The street patrol's badges read "+∞", the others "∞".

  void UpdateSkipIUIShowers();

 private:
  void OnCreate() override;
};

/// Makes a video sign turn into a ticket, with the number held, while the player has any.
void FollowTickets(Image& videoSign);

/// The button for anything that calls `AdManager::ShowRewarded`, at home or in a level.
kit::ButtonParts AddRewardedButton(Node& parent, std::string name, const Placement& placement,
                                   const kit::Text& text, const kit::Text& caption = {},
                                   kit::Tone tone = kit::kGreen);

}  // namespace kestrow
