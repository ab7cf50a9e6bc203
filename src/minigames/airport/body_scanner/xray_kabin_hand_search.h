#pragma once

#include "minigames/common/hand_search/searching_hands.h"

namespace kestrow::XrayKabin {
class XrayKabinMenManager;
}

namespace kestrow::HandSearch {

/// The cabin's search by hand: the hands come from the camera to the passenger's chest, and each full bar
/// finds the item of the place it rests on, while the next one waits. The last find ends the search.
class XrayKabinHandSearch final : public SearchingHands {
 public:
  static constexpr std::string_view TargetTag = "XrayKabinRay";
  /// Where the hands come to rest, in their parent's space, before the finger takes them.
  static constexpr Vec3 kStartAt{0.222f, 1.38f, -0.028f};

  Handle<XrayKabin::XrayKabinMenManager> menManager;

  XrayKabinHandSearch() : SearchingHands(TargetTag) {}

  /// Starts a search with the hands coming from this point of the world: the camera's.
  void Init(Vec3 comingFrom) { StartHand(kStartAt, comingFrom); }
  void StartHand(Vec3 camStartLocalPosition, Vec3 comingFrom);

 private:
  void Filled(Collider& staying, Collider& entered) override;
};

}  // namespace kestrow::HandSearch
