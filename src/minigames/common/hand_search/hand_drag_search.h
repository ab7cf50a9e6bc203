#pragma once

#include "engine/base/event.h"
#include "minigames/common/hand_search/search_object.h"
#include "minigames/common/hand_search/searching_hands.h"

namespace kestrow::HandSearch {

/// A search by hand for one thing: the first full bar ends it. The hands go back to where they started, the
/// thing found flies to a point where it is shown, and the level hears of it twice: as it flies (`found`,
/// for its name) and a moment later (`searched`, for the decision).
class HandDragSearch final : public SearchingHands {
 public:
  static constexpr std::string_view TargetTag = "Mal";

  Handle<Node> foundItemTransform;  ///< Where a thing found is shown.

  Event<SearchObject&> found;
  Event<> searched;

  HandDragSearch() : SearchingHands(TargetTag) {}

  /// The hands appear at this point of the world, and the finger takes them from there.
  void StartHand(Vec3 start);

 private:
  void Filled(Collider& staying, Collider& entered) override;
  void Highlight(Collider& item, bool on) override;
  void ShowItem(SearchObject& item);

  Vec3 startPos_;
};

}  // namespace kestrow::HandSearch
