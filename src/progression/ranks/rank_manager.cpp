#include "progression/ranks/rank_manager.h"

#include "art/ui/plate.h"
#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "engine/frame/screen.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/ranks/page/rank_road_item.h"
#include "services/analytics/amplitude_manager.h"
#include "services/analytics/user_properties.h"
#include "services/attribution/apps_flyer_manager.h"

namespace kestrow {
namespace {

/// Of the screen's height, from its bottom.
constexpr float kOwnRowShare = 900.0f / 2960;

bool IsReached(const RankData& rank) { return DataModel::XP >= rank.xpToActivate; }

void ReportRank(const std::string& name) {
  report::UserRank(name);
  AmplitudeManager::RankUpEvent(name);
  AppsFlyerManager::SendReachedRankEvent(name);
}

}  // namespace

void RankManager::OnCreate() {
  Singleton::OnCreate();
  GameLinks::Current().rank = this;
  QuorBus::Subscribe(kReLocalizeEvent, this, &RankManager::ReLocalize);
}

const RankData& RankManager::RankAbove(int steps) const {
  return rankData.at(std::clamp<int>(DataModel::RankIndex + steps, 0, std::ssize(rankData) - 1));
}

void RankManager::SetRankXPs(const std::vector<int>& xpDatas) {
  for (std::size_t i = 0; i < std::min(xpDatas.size(), rankData.size()); ++i) {
    rankData[i].xpToActivate = xpDatas[i];
  }
}

void RankManager::SetRankIndex() {
  // Remote thresholds need not rise, so the last one that is reached wins.
  youIndex_ = 0;
  for (int i = 0; i < std::ssize(rankData); ++i) {
    if (IsReached(rankData[i])) youIndex_ = i;
  }
  const bool changed = DataModel::RankIndex != youIndex_;
  if (changed) ReportRank(rankData[youIndex_].name);
  DataModel::RankIndex = youIndex_;
  ReLocalize();
  if (changed) rankChanged.Fire();
}

void RankManager::GiveRankGifts(bool fromCheck) {
  for (int i = 0; i < std::ssize(rankData); ++i) {
    const RankData& rank = rankData[i];
    const bool reached = IsReached(rank);
    if (reached && fromCheck) onCheckEvent.Fire(rank.gifts, i);
    rank.item->Init(rank, i == youIndex_, reached);
  }
}

void RankManager::ReduceRank() {
  DataModel::XP = OldRank().xpToActivate;
  // Nobody is promoted to the first rank, so its flag must stay set.
  if (DataModel::RankIndex > 0) DataModel::RankGiftVerilenler.Set(DataModel::RankIndex, false);
  SetRankIndex();
}

void RankManager::ReLocalize() { rankName->SetText(Localizator::Localize(CurrentRank().localID)); }

void RankManager::OnShow() {
  layout_.Stop();
  layout_ = StartRoutine(CheckScroolPos());
}

Routine RankManager::CheckScroolPos() {
  co_await NextFrame();  // For the rows to be laid out.
  SetRankIndex();
  GiveRankGifts(false);
  const RankRoadItem& own = *rankData[youIndex_].item;
  ScrollTo(own.GetNode());
  MarkProgress(own);
}

void RankManager::ScrollTo(const Node& row) {
  MoveContent(Screen::Size().y * kOwnRowShare - row.Position().y);
  if (header) ClearTheHeader();
}

void RankManager::MoveContent(float up) {
  Node& content = scrollView->content->GetNode();
  content.SetPosition(content.Position() + kUp * up);
  // Holds it within its ends.
  scrollView->SetNormalizedPosition(scrollView->NormalizedPosition());
}

// The card that the edge would cut shows whole below it, or goes wholly under it, whichever is the smaller
// move; at an end of the list the other may be the only one left. Either leaves a margin to the edge.
void RankManager::ClearTheHeader() {
  constexpr float kMargin = 16;
  const float edge = header->ScreenRect().min.y;
  const auto cut = [this, edge]() -> std::optional<Rect> {
    for (const RankData& rank : rankData) {
      const Rect card = rank.item->backFrameImg->GetRect().ScreenRect();
      if (card.min.y < edge && card.max.y > edge) return card;
    }
    return std::nullopt;
  };
  const auto show = [edge](const Rect& card) { return edge - kMargin - card.max.y; };  // Down.
  const auto hide = [edge](const Rect& card) { return edge + kMargin - card.min.y; };  // Up.
  const std::optional<Rect> card = cut();
  if (!card) return;
  const bool showing = -show(*card) <= hide(*card);
  MoveContent(showing ? show(*card) : hide(*card));
  if (const std::optional<Rect> still = cut()) MoveContent(showing ? hide(*still) : show(*still));
}

void RankManager::MarkProgress(const RankRoadItem& own) {
  const float firstY = rankData.front().item->GetNode().Position().y;
  const float ownY = own.GetNode().Position().y;
  selectedParticle->SetPosition({own.rankImg->GetNode().Position().x, ownY, 0});
  greenLine->GetNode().SetPosition({greenLine->GetNode().Position().x, firstY, 0});
  greenLine->SetWidth(ownY - firstY);
}

}  // namespace kestrow
