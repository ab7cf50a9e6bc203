#pragma once

namespace kestrow {

struct HomeSlots;

/// The shell's own popups: the invitations, the skin offer and the skin prompt.
void BuildInvitations(HomeSlots& slots);

}  // namespace kestrow
