#pragma once

#include <vector>

#include "core/localization/localizator.h"
#include "engine/ui/image.h"
#include "shell/needs/league.h"

namespace kestrow {
class CountdownManager;
class Label;
}  // namespace kestrow

namespace kestrow::league {

class LeadItem;
class LeadManager;

/// A view of the table round the player. The league page's only shows it; the success panel's also lifts the
/// player, and asks for the prize when it is due.
class LeadSetter final : public Component, public ILeagueTable, public ILocalizator {
 public:
  static constexpr float kSpaceBtw = 120;

  std::vector<Handle<LeadItem>> leadPool;
  Handle<LeadItem> youLeadItem;  ///< Lies where the player's row would, which is hidden.
  Handle<Label> leagueTitleTxt;
  Handle<Image> leagueImg;
  Handle<LeadManager> leadManager;
  // Only the success panel's view has these two.
  Handle<CountdownManager> countdownManager;
  Handle<Node> completedObj;
  int risingRange = 100;  ///< About the places that a full win is worth.

  Event<> laidOut;
  Event<int> rose;  ///< By that many places, which are already saved.
  Event<> onAnimationEnd;

  /// `percentage` is the level's success, from 0 to 1.
  void Init(bool fromLeadManager, float percentage) override;
  void CountdownEndCallstack();
  void ReLocalize() override;
  /// Shows the player as the profile now has them.
  void SetYouContent();

 private:
  void StartCountdown();
  void PlaceLeadItems();
  void LayOutRows(float topY, int youIndex);
  void StartAnimation(float percentage);
  void CheckEndPoint(int place);
  void RenumberRows(int place);
  void ShowRewardPopup();

  int titleId_ = 0;  ///< Of the tier on show, which the player may just have left.
  int youIndex_ = 0;
  bool mayPay_ = false;  ///< From the end of a rise until it has paid.
};

}  // namespace kestrow::league
