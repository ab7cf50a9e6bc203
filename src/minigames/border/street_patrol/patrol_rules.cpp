#include "minigames/border/street_patrol/patrol_rules.h"

#include <algorithm>
#include <utility>

#include "core/persistence/data_model.h"
#include "core/util/sound/sound_manager.h"
#include "minigames/border/street_patrol/suspects/npc_controller_base.h"
#include "minigames/common/in_level_ad.h"
#include "services/analytics/event_catalogue.h"
#include "shell/needs/quests.h"

namespace kestrow::CopPatrol {
namespace {

// From the end to the panel. Once the camera is back from the last suspect, the table's own.
constexpr float kBackDelay = kStreetPatrolTable.win.delay;
constexpr float kWalkedPastDelay = 1;
constexpr float kCaughtDelay = 1.5f;
constexpr float kEscapedDelay = 2;

}  // namespace

template <class... Params, class... Args>
void PatrolRules::Tell(void (IPatrolListener::*heard)(Params...), Args&&... args) const {
  for (const Handle<IPatrolListener>& listener : std::vector(listeners_)) {
    if (listener) (listener.Get()->*heard)(args...);
  }
}

void PatrolRules::Listen(IPatrolListener& listener) {
  std::erase_if(listeners_, [](const Handle<IPatrolListener>& known) { return !known; });
  if (std::ranges::find(listeners_, Handle(&listener)) == listeners_.end())
    listeners_.emplace_back(&listener);
}

void PatrolRules::Begin(int suspects) {
  level_.Begin(suspects);
  step_ = Step::Patrolling;
  suspect_ = nullptr;
  conversCount_ = -1;
  dodgeFailCounter_ = 0;
  radioOnReturn_.reset();
}

bool PatrolRules::IsGuilty() const { return suspect_ && suspect_->IsCriminal(); }

void PatrolRules::OnFillBarFilled(NpcControllerBase& npc) {
  if (step_ != Step::Patrolling) return;
  step_ = Step::Approaching;
  suspect_ = npc;
  Tell(&IPatrolListener::OnFound, npc);
  LogQuest(QuestEnum::QuestID_29);
  // A car's video is offered before the camera sets off, and declining it lets the car go from afar.
  if (isCarTicket_ && npc.check().isVIDEO) {
    step_ = Step::Deciding;
    return Tell(&IPatrolListener::OnOffered, Offer::Video);
  }
  Tell(&IPatrolListener::OnApproaching, npc);
}

void PatrolRules::Arrived() {
  if (step_ != Step::Approaching || !suspect_) return;
  step_ = Step::Deciding;
  // A car's video was watched before the camera set off.
  if (suspect_->check().isVIDEO && !isCarTicket_) return Tell(&IPatrolListener::OnOffered, Offer::Video);
  TakeSlot();
  Tell(&IPatrolListener::OnOffered, suspect_->check().isRemaining ? Offer::Talk : Offer::Verdict);
}

// Neither a suspect caught in the act nor one whose video is declined gets the verdict panel, so each takes
// their own slot as their check opens.
void PatrolRules::TakeSlot() { ++conversCount_; }

void PatrolRules::VideoWatched() {
  if (step_ != Step::Deciding) return;
  if (isCarTicket_) {
    step_ = Step::Approaching;
    return Tell(&IPatrolListener::OnApproaching, *suspect_);
  }
  TakeSlot();
  Tell(&IPatrolListener::OnOffered, Offer::Verdict);
}

void PatrolRules::VideoDeclined() {
  if (step_ != Step::Deciding) return;
  TakeSlot();
  OnLetGoPressed();
}

void PatrolRules::OnLetGoPressed() {
  if (step_ != Step::Deciding) return;
  step_ = Step::LettingGo;
  Tell(&IPatrolListener::OnLettingGo, true);
  OnLetGO();
  // Not after the first suspect, whom a new player meets a few seconds into the game.
  if (conversCount_ > 0) InLevelAdGate::Ask();
}

void PatrolRules::Button_OnArrestPressed() {
  if (step_ != Step::Deciding) return;
  const bool runs = suspect_->check().isrunner;
  step_ = runs ? Step::RunnerArrested : Step::TakingAway;
  Tell(&IPatrolListener::OnArresting);
  Record(IsGuilty(), WhichSound::MaleNo);
  LogQuest(QuestEnum::QuestID_2);
  Tell(&IPatrolListener::OnArrested, runs);
  // A runner is reported only once he is caught.
  if (!runs) ReportWanted();
}

void PatrolRules::Record(bool right, WhichSound soundWhenWrong) {
  if (conversCount_ < 0) return;
  level_.Tally(conversCount_, right);
  if (!right) SoundManager::PlayRandom(soundWhenWrong);
  // From a car the camera is still turning back to the officer: the radio answers once it is there, with the
  // officer and the street in view, rather than over the turn.
  if (isCarTicket_)
    radioOnReturn_ = right;
  else
    LevelSkeleton::Radio(right);
  Tell(&IPatrolListener::OnDecided, conversCount_, right);
}

void PatrolRules::OnLetGO() { Record(!IsGuilty(), WhichSound::BadLaugh); }

void PatrolRules::ReportWanted() const {
  if (suspect_->check().wantedID) LevelSkeleton::Captured(*suspect_->check().wantedID);
}

void PatrolRules::TicketPressed() {
  if (step_ == Step::Deciding && isCarTicket_) step_ = Step::Ticketing;
}

void PatrolRules::OnTicketPrinting() {
  if (step_ != Step::Ticketing) return;
  LogQuest(QuestEnum::QuestID_18);
  LogQuest(QuestEnum::QuestID_21);
}

void PatrolRules::OnGiveTicketPressed() {
  if (step_ != Step::Ticketing) return;
  step_ = Step::LettingGo;
  InLevelAdGate::Ask([self = Handle(this)] {
    if (self) self->CloseCarCheck(/*ticketed=*/true);
  });
}

void PatrolRules::OnAcceptMoneyPressed() {
  if (step_ != Step::Ticketing) return;
  step_ = Step::LettingGo;
  InLevelAdGate::Ask([self = Handle(this)] {
    if (self) self->CloseCarCheck(/*ticketed=*/false);
  });
}

// The camera turns back before the decision is heard, as after any let-go; the level may have ended in the
// meantime.
void PatrolRules::CloseCarCheck(bool ticketed) {
  if (step_ != Step::LettingGo || !suspect_) return;
  Tell(&IPatrolListener::OnLettingGo, false);
  ticketed ? Record(IsGuilty(), WhichSound::BadLaugh) : OnLetGO();
}

void PatrolRules::TowPressed() {
  if (step_ == Step::Deciding && isCarTicket_) step_ = Step::Towing;
}

void PatrolRules::TowRefused() {
  if (step_ != Step::Towing) return;
  step_ = Step::Deciding;
  Tell(&IPatrolListener::OnOffered, Offer::Verdict);
}

void PatrolRules::OnCanTruckTow() {
  if (step_ == Step::Towing) LogQuest(QuestEnum::QuestID_9);
}

void PatrolRules::OnCarTowed() {
  if (step_ != Step::Towing) return;
  step_ = Step::LettingGo;
  Tell(&IPatrolListener::OnLettingGo, false);
  Record(IsGuilty(), WhichSound::BadLaugh);
}

void PatrolRules::Returned() {
  if (radioOnReturn_) LevelSkeleton::Radio(*std::exchange(radioOnReturn_, std::nullopt));
  const bool wasLast = suspect_ && suspect_->isLastNPC();
  switch (step_) {
    case Step::LettingGo: wasLast ? EndPatrol(kBackDelay) : WalkOn(); break;
    case Step::TakingAway:
      if (wasLast) return EndPatrol(kBackDelay);
      InLevelAdGate::Ask([self = Handle(this)] {
        if (self && self->step_ == Step::TakingAway) self->WalkOn();
      });
      break;
    case Step::RunnerArrested: OfferChase(); break;
    default: break;
  }
}

void PatrolRules::WalkOn() {
  step_ = Step::Patrolling;
  Tell(&IPatrolListener::OnWalkingOn);
  suspect_ = nullptr;
}

void PatrolRules::OfferChase() {
  step_ = Step::ChaseOffered;
  LevelSkeleton::OfferChase(/*isRunning=*/true);
  if (DataModel::FtueStreetCopEndGameSelected) return;
  DataModel::FtueStreetCopEndGameSelected = true;
  report::Ftue(report::FtueStep::StreetCopEndGameSelect);
}

void PatrolRules::WalkedPast() {
  if (step_ == Step::Patrolling) EndPatrol(kWalkedPastDelay);
}

void PatrolRules::ContinueChase() {
  if (step_ != Step::ChaseOffered) return;
  step_ = Step::Chasing;
  Tell(&IPatrolListener::OnChaseContinued);
  DataModel::StreetCopTutorialData = true;
}

void PatrolRules::FailDodge() {
  if (step_ == Step::Chasing) Tell(&IPatrolListener::OnStumbled, ++dodgeFailCounter_);
}

void PatrolRules::Leap() {
  if (step_ != Step::Chasing) return;
  const bool catches = dodgeFailCounter_ < kDodgesToLose;
  if (catches) LogQuest(QuestEnum::QuestID_13);
  Tell(&IPatrolListener::OnLeapt, catches);
  if (!catches) return EndChase(0, kEscapedDelay, Step::Escaped);
  ReportWanted();
  EndChase(1 - 1.0f * dodgeFailCounter_ / kDodgesToLose, kCaughtDelay);
}

// The very first patrol of the street's people reports, as it ends, whether any check was opened.
void PatrolRules::EndPatrol(float showDelay) {
  if (!isCarTicket_ && DataModel::StreetCopLevelData == 0) report::StreetCopSpecial(conversCount_ >= 0);
  step_ = Step::Ended;
  suspect_ = nullptr;
  level_.End(/*won=*/true, {.showDelay = showDelay});
  Tell(&IPatrolListener::OnEnded);
}

void PatrolRules::EndChase(float share, float showDelay, Step ending) {
  step_ = ending;
  suspect_ = nullptr;
  level_.End(/*won=*/true, share, showDelay);
  Tell(&IPatrolListener::OnEnded);
}

float PatrolRules::GetSuccessAmount() const { return level_.Share(); }

}  // namespace kestrow::CopPatrol
