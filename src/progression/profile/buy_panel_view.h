#pragma once

namespace kestrow {

class AvatarManager;
class BuyPanel;
class MainPageManager;
class Node;

/// Fills `slot`, hidden. Its offer of gold opens over the whole profile, which must already have its tabs.
BuyPanel& AddBuyPanel(Node& slot, AvatarManager& profile, MainPageManager& mainPage);

}  // namespace kestrow
