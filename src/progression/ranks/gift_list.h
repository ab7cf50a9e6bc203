#pragma once

#include "engine/ui/placement.h"
#include "progression/ranks/rank_table.h"

namespace kestrow {

class Image;
class Label;
class Node;

/// One entry for each kind of gift. Of several gifts of a kind, the last shows.
struct GiftList {
  Handle<Node> goldItem, diamondItem, skinItem;
  Handle<Label> goldTxt, diamondTxt;
  Handle<Image> skinImg;

  void SetGifts(const std::vector<RankGift>& gifts) const;
};

/// A centred row, which needs 490 by 160 units when full.
GiftList AddGiftList(Node& parent, const Placement& placement);

}  // namespace kestrow
