#pragma once

namespace kestrow {

class AvatarManager;
class SuccessPanelManager;
struct HomeSlots;

/// The league's page, its table on the success panel, and the popup of its prize.
void BuildLeague(HomeSlots& home, AvatarManager& profile, SuccessPanelManager& success);

}  // namespace kestrow
