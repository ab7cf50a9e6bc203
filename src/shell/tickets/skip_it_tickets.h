#pragma once

#include <string>
#include <vector>

#include "core/events/singleton.h"
#include "engine/render/texture.h"
#include "services/game_links.h"

namespace kestrow {

class Image;
class Label;

/// The bus key that is published whenever the count is written.
inline constexpr char OnSkipAdUpdatedEvent[] = "OnSkipAdUpdated";

/// Keeps the count of the tickets that buy an ad's reward without the ad.
class SkipItTickets : public Singleton<SkipItTickets>, public ISkipItTickets {
 public:
  /// Labels that show the count: the home page's and the inventory's.
  std::vector<Handle<Label>> countTexts;

  static int SkipItTicketCount();
  /// The count, or "∞".
  static std::string CountText();

  void SetSkipItTicketCount(int count) override;
  void ShowSkipAdNoti() override;
  /// For when the saved values have been changed behind its back.
  void RefreshSkipItUI();

 private:
  void OnCreate() override;
};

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

}  // namespace kestrow
