#pragma once

#include "art/ui/buttons.h"
#include "shell/tickets/skip_it_tickets.h"

namespace kestrow {

SkipItTickets& BuildTickets(Scene& scene);

/// Makes a video sign turn into a ticket, with the number held, while the player has any.
void FollowTickets(Image& videoSign);

/// The button for anything that calls `AdManager::ShowRewarded`, at home or in a level.
kit::ButtonParts AddRewardedButton(Node& parent, std::string name, const Placement& placement,
                                   const kit::Text& text, const kit::Text& caption = {},
                                   kit::Tone tone = kit::kGreen);

}  // namespace kestrow
