#pragma once

#include "core/events/singleton.h"
#include "core/localization/localizator.h"
#include "engine/base/event.h"
#include "progression/ranks/rank_table.h"
#include "services/game_links.h"
#include "shell/needs/ranks.h"

namespace kestrow {

class Label;
class RectTransform;
class ScrollView;

/// Derives the rank from the XP, but only when asked: in between, `DataModel::RankIndex` lags behind.
class RankManager final : public Singleton<RankManager>,
                          public ILocalizator,
                          public IRanks,
                          public ICurrentRank {
 public:
  std::vector<RankData> rankData;
  Handle<Label> rankName;
  /// For every rank that is reached, at every checking pass, whether it was paid before or not.
  Event<const std::vector<RankGift>&, int> onCheckEvent;
  /// After a rise or a fall has been stored.
  Event<> rankChanged;

  // The rank page.
  Handle<ScrollView> scrollView;
  Handle<RectTransform> greenLine;  ///< Turned upright, so its width is its length.
  Handle<Node> selectedParticle;
  Handle<RectTransform> header;  ///< Opaque, over the list's top: the page opens with no row half under it.

  const RankData& CurrentRank() const { return RankAbove(0); }
  const RankData& NextRank() const { return RankAbove(1); }
  const RankData& OldRank() const { return RankAbove(-1); }

  RankLook CurrentRankLook() const override { return {CurrentRank().icon, CurrentRank().localID}; }
  RankLook OldRankLook() const override { return {OldRank().icon, OldRank().localID}; }
  std::string CurrentRankName() const override { return CurrentRank().name; }

  void SetRankXPs(const std::vector<int>& xpDatas) override;
  void SetRankIndex() override;
  /// Refreshes the rows and, with `fromCheck`, pays what is due.
  void GiveRankGifts(bool fromCheck) override;
  /// The rank that is lost will pay its gifts again.
  void ReduceRank() override;
  void ReLocalize() override;

  /// Brings the rank page up to date and scrolls it to the player's row.
  void OnShow();

 private:
  void OnCreate() override;
  void OnEnable() override { ReLocalize(); }
  /// Stops at either end of the table.
  const RankData& RankAbove(int steps) const;
  Routine CheckScroolPos();
  void ScrollTo(const Node& row);
  /// Moves the list by less than a row, so that the header's edge falls between two cards.
  void ClearTheHeader();
  void MoveContent(float up);
  void MarkProgress(const RankRoadItem& own);

  int youIndex_ = 0;
  RoutineHandle layout_;
};

}  // namespace kestrow
