/*
 * Shows the table round the player and, in the view with the countdown, moves the player up and
 * settles the prize. `Init` makes sure that a tier exists and lays out the rows, then saves the
 * new place at once and lays them out again for it; the events that follow let others play the
 * motion. Both the end of the rise and the end of the countdown ask for the prize, and `mayPay_`
 * lets it through once.
 */
#include "liveops/league/lead_setter.h"

#include "core/persistence/data_model.h"
#include "core/persistence/stored_form.h"
#include "core/util/text/text_helpers.h"
#include "core/util/ui/countdown_manager.h"
#include "engine/math/random.h"
#include "engine/ui/label.h"
#include "liveops/league/lead_item.h"
#include "liveops/league/lead_manager.h"
#include "progression/profile/nickname.h"

namespace kestrow::league {
namespace {

/// The first row's height when the player's, at height 0, is the middle one.
constexpr float kTopY = 600;
constexpr float kTopListY = 300;
constexpr int kRiseSpread = 10;
constexpr float kRisenScale = 1.06f;
constexpr int kWorstPaidPlace = 100;

std::string OneWordALine(std::string_view title) {
  std::vector<std::string_view> words = stored_form::Split(title, ' ');
  // These come in visual order, with their first word last.
  const QuorLanguages language{DataModel::Language.Value()};
  if (language == QuorLanguages::Arabic || language == QuorLanguages::Hebrew) std::ranges::reverse(words);
  return Helper::Join(words, "\n");
}

}  // namespace

void LeadSetter::Init(bool fromLeadManager, float percentage) {
  // Until the rise is settled, a countdown that ends must not pay by the old place.
  mayPay_ = false;
  // Left pending, the place that won the last tier would win this one too.
  if (!DataModel::IsLigCreated) leadManager->CheckData();
  if (!fromLeadManager) StartCountdown();

  leadManager->ShuffleNicknames();
  titleId_ = leadManager->CurrentLeague().localID;
  leagueImg->sprite = leadManager->CurrentLeague().sprite;
  ReLocalize();
  youLeadItem->GetNode().SetLocalScale(1);
  PlaceLeadItems();
  if (!fromLeadManager) StartAnimation(percentage);
}

void LeadSetter::ReLocalize() {
  if (titleId_ == 0) return;
  leagueTitleTxt->SetText(Localizator::InCapitals(OneWordALine(Localizator::Localize(titleId_))));
}

void LeadSetter::StartCountdown() {
  completedObj->SetActive(false);
  leadManager->SetLeagueTime();
  countdownManager->SetTime(leadManager->KalanHours(), leadManager->KalanMinutes(),
                            leadManager->KalanSeconds());
  leadManager->LigBitti() ? countdownManager->EndIt(true) : countdownManager->StartCountdown();
}

void LeadSetter::CountdownEndCallstack() {
  completedObj->SetActive(true);
  ShowRewardPopup();
}

void LeadSetter::PlaceLeadItems() {
  leadManager->PlaceYouInLBoard(leadPool);
  const int youIndex = PlayerRow(LeadManager::Place());
  // Keeps the player at height 0 where it can: for row 3 the first row lies at 360. For row 0 the
  // sum gives 0, so the first row, here the player's, is held at 300.
  LayOutRows(std::max(kTopY + kSpaceBtw * (youIndex - kMiddleRow), kTopListY), youIndex);
}

void LeadSetter::LayOutRows(float topY, int youIndex) {
  for (int i = 0; i < std::ssize(leadPool); ++i) {
    LeadItem& row = *leadPool[i];
    RectOf(row).SetAnchoredPosition({0, topY - kSpaceBtw * i});
    row.CloseYou();
    row.GetNode().SetActive(i != youIndex);
  }
  youIndex_ = youIndex;
  // Needs the loop's result, as it copies the hidden row's position and number. `laidOut` comes
  // last because its listener reads where the rows and the player lie.
  SetYouContent();
  laidOut.Fire();
}

void LeadSetter::SetYouContent() {
  const LeadItem& row = *leadPool.at(youIndex_);
  EnsureNickname();
  leadManager->SetLeadItem(*youLeadItem, row.LineNum(), row.RankNum(), row.XP(), true);
  RectOf(*youLeadItem).SetAnchoredPosition(RectOf(row).AnchoredPosition());
}

void LeadSetter::StartAnimation(float percentage) {
  const int fullRise = Random().Range(risingRange - kRiseSpread, risingRange + kRiseSpread);
  // Nobody rises past the top: with `risingRange` at 100, a `percentage` of 0.5 is worth about 45
  // to 55 places, but from place 30 only 30.
  const int riseAmount =
      std::min(RoundToInt(percentage * static_cast<float>(fullRise)), LeadManager::Place());
  if (riseAmount > 0) {
    // An inactive view with a rise to show leaves before the place is saved or a prize paid, and
    // fires neither event below.
    if (!GetNode().IsActive()) return;
    youLeadItem->GetNode().SetLocalScale(kRisenScale);
  }
  CheckEndPoint(LeadManager::Place() - riseAmount);
  // Comes after the rows are laid out, as `TableStage::Frame` would otherwise stop the climb that
  // this starts.
  rose.Fire(riseAmount);
  onAnimationEnd.Fire();
}

void LeadSetter::CheckEndPoint(int place) {
  DataModel::LigSiram = place;
  // Above the middle row's place, there are too few lines left to number the rows over the player.
  place < kMiddleRow ? PlaceLeadItems() : RenumberRows(place);
  mayPay_ = true;
  ShowRewardPopup();
}

void LeadSetter::RenumberRows(int place) {
  for (int i = 0; i < std::ssize(leadPool); ++i) {
    LeadItem& row = *leadPool[i];
    leadManager->SetLeadItem(row, place + 1 + i - kMiddleRow, row.RankNum(), row.XP(), false);
  }
  LayOutRows(kTopY, kMiddleRow);
}

void LeadSetter::ShowRewardPopup() {
  const int place = LeadManager::Place();
  const bool isDue = place == 0 || (place <= kWorstPaidPlace && countdownManager->IsItCompleted());
  // The flag is taken only when a prize is due, so a place that must wait for the countdown leaves
  // it set for `CountdownEndCallstack`.
  if (isDue && std::exchange(mayPay_, false)) leadManager->ShowRewardPopup();
}

}  // namespace kestrow::league
