#pragma once

#include <string>
#include <vector>

#include "art/ui/rewarded_button.h"
#include "core/events/singleton.h"
#include "services/game_links.h"

namespace kestrow {

class Label;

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

}  // namespace kestrow
