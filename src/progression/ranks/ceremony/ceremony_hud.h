#pragma once

namespace kestrow {

class Node;
class RankUpManager;

/// While it shows, what is on `flyerLayer` flies unseen.
void BuildCeremonyHud(Node& root, RankUpManager& ceremony, Node& flyerLayer);

}  // namespace kestrow
