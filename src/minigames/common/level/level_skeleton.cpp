/*
 * Carries a level from its beginning to its end by the rules in its table. Begin clears the tally
 * and notes the counter, each Tally records a decision, and End turns the record into a share,
 * opens the ending's panel and moves the counter on where the policy says so. End takes effect
 * once until the next Begin. Requests to the level door are dropped when there is none.
 */
#include "minigames/common/level/level_skeleton.h"

#include "core/events/event_names.h"
#include "core/events/quor_bus.h"
#include "core/localization/localizator.h"
#include "core/persistence/save_transaction.h"
#include "core/util/sound/sound_manager.h"
#include "engine/math/scalar.h"
#include "shell/flow/level_door.h"

namespace kestrow {
namespace {

/// The kind of headline that an ending's own words go under.
FailNewsTitle WordingKind(const Ending& ending) {
  if (ending.headline) return *ending.headline;
  return ending.isShooting ? FailNewsTitle::Weapon : FailNewsTitle::Injury;
}

/// Calls the door with what the level asks, when there is one.
template <class Call>
void Knock(Call call) {
  if (ILevelDoor* door = ILevelDoor::current.Get()) call(*door);
}

// Only the two fail panels take `answer`; for the others it goes unused.
void OpenPanel(ILevelDoor& door, const Ending& ending, float share, float delay, DialogResult answer) {
  switch (ending.panel) {
    case Panel::None: return;
    case Panel::Success: return door.ShowSuccessPanel(share, delay);
    case Panel::Fail: return door.ShowFailPanel(delay, ending.isMainLevel, std::move(answer));
    case Panel::OperationSuccess: return door.ShowOperationSuccessPanel(ending.isShooting, share, delay);
    case Panel::OperationFail:
      return door.ShowOperationFailPanel(ending.isShooting, delay, std::move(answer));
  }
}

// With `wrapAt` 5, a counter at 4 goes to 0. With `holdAt` 5 and no wrap, it stays at 4. A limit
// of 0 or less does not apply, and the wrap is tried before the hold.
void MoveCounterOn(const CounterPolicy& policy) {
  QuorInt* counter = policy.counter;
  if (!counter) return;
  const int next = SaturatedSum(counter->Value(), 1);
  if (policy.wrapAt > 0 && next >= policy.wrapAt) {
    *counter = 0;
  } else {
    *counter = policy.holdAt > 0 ? std::min(next, policy.holdAt - 1) : next;
  }
}

// Covers only what is due at the end itself. OnWinOrContinue gives false for a loss because
// ContinueAnswer moves that counter later, and OnClose waits for Close.
bool MovesOnAtTheEnd(Advance advance, bool won) {
  switch (advance) {
    case Advance::OnEither: return true;
    case Advance::OnWin:
    case Advance::OnWinOrContinue: return won;
    default: return false;
  }
}

}  // namespace

int VariantIndexOf(const LevelTable& table, int variantCount) {
  return VariantIndex(variantCount, table.counter.counter ? int(*table.counter.counter) : 0,
                      table.counter.loopFrom, table.counter.loop);
}

int LevelTally::Right() const { return static_cast<int>(std::ranges::count(answers, true)); }

// An answer is false both when it was wrong and when it was never given; `taken` tells the two
// apart.
int LevelTally::Wrong() const {
  int wrong = 0;
  for (std::size_t i = 0; i < answers.size(); ++i) wrong += taken[i] && !answers[i];
  return wrong;
}

int LevelSkeleton::CounterValue() const { return table_.counter.counter ? int(*table_.counter.counter) : 0; }

// Goes by the counter as it stood at Begin, so the variant stays the same when End moves the
// counter on during the play. Before any Begin it reads the counter itself.
int LevelSkeleton::VariantIndexAmong(int count) const {
  return VariantIndex(count, begunAt_.value_or(CounterValue()), table_.counter.loopFrom, table_.counter.loop);
}

void LevelSkeleton::Begin(int decisions) {
  begunAt_ = CounterValue();
  tally_->answers.assign(decisions, false);
  tally_->taken.assign(decisions, false);
  tally_->decided = 0;
  ended_ = false;
  if (table_.atAirport) QuorBus::Publish(SceneEvents::CHANGE_AIRPORT_STATE, true);
  if (ILevelDoor::current) ILevelDoor::current->PlaceRadio(table_.radioBelowTop);
  // The door is checked here because SideGameNow uses it without a check.
  if (table_.sideGame.name.empty() || !table_.sideGame.reportsStart || !ILevelDoor::current) return;
  report::SideGameStart(SideGameNow());
}

// Records at the place after the highest one decided, so gaps left by the indexed form are not
// filled.
void LevelSkeleton::Tally(bool right) { Tally(tally_->decided, right); }

// Deciding a place again overwrites it. After a Begin with 3 decisions, index 4 grows the lists to
// 5, leaves place 3 as not taken and sets `decided` to 5. A negative index makes `at` throw.
void LevelSkeleton::Tally(int index, bool right) {
  LevelTally& tally = *tally_;
  if (index >= std::ssize(tally.answers)) {
    tally.answers.resize(index + 1, false);
    tally.taken.resize(index + 1, false);
  }
  tally.answers.at(index) = right;
  tally.taken.at(index) = true;
  tally.decided = std::max(tally.decided, index + 1);
}

float ShareOf(const ShareRule& rule, const LevelTally& tally) {
  // Places not taken add nothing. With a bonus of 0.25 and a penalty of 0.1, two right and one
  // wrong give 0.4. The sum is clamped only at the end, so it may dip below 0 on the way.
  if (rule.kind == ShareRule::Kind::Points) {
    float sum = 0;
    for (int i = 0; i < tally.decided; ++i) {
      if (tally.taken[i]) sum += tally.answers[i] ? rule.rightBonus : -rule.wrongPenalty;
    }
    return Clamp01(sum);
  }
  // The remaining kinds look at the answers alone, so a decision never taken counts there as not
  // right.
  if (rule.kind != ShareRule::Kind::LessEachWrong) return ShareOf(rule, tally.answers);
  // Taken off one wrong decision at a time, in single precision, as a share kept through the play would be.
  float share = 1;
  for (int wrong = tally.Wrong(); wrong > 0; --wrong) {
    share -= rule.wrongPenalty;
    // The floor comes in only once the share has run out, not as soon as it is below the floor.
    // With a penalty of 0.4 and a floor of 0.1, the share goes 0.6, 0.2, then 0.1, and stays
    // there.
    if (share <= 0) share = rule.floor;
  }
  return share;
}

float ShareOf(const ShareRule& rule, const std::vector<bool>& answers) {
  const auto right = std::ranges::count(answers, true);
  switch (rule.kind) {
    case ShareRule::Kind::LessEachWrong:
    case ShareRule::Kind::Points:
      // With no record of what was taken, every answer counts as given, so each false is a wrong
      // one. The tally's overload works out these two kinds itself, so the calls do not go round
      // in circles.
      return ShareOf(rule, LevelTally{.answers = answers,
                                      .taken = std::vector<bool>(answers.size(), true),
                                      .decided = static_cast<int>(answers.size())});
    case ShareRule::Kind::Fixed: return rule.fixed;
    case ShareRule::Kind::RightShare:
      // Three right of four give 0.75; the check for an empty list avoids dividing by zero.
      return answers.empty() ? 0 : static_cast<float>(right) / std::ssize(answers);
    case ShareRule::Kind::Scored: {
      float sum = 0;
      for (const bool isRight : answers) {
        // Of four answers with a bonus of 0.05 and a penalty of 0.1, each right one adds 0.3, so
        // three right and one wrong give 0.8. Four right reach 1.2, which is clamped to 1.
        sum += isRight ? 1.0f / answers.size() + rule.rightBonus : -rule.wrongPenalty;
      }
      return Clamp01(sum);
    }
  }
  return 0;
}

float LevelSkeleton::Share() const { return ShareOf(table_.share, *tally_); }

bool LevelSkeleton::End(bool won) { return End(won, EndOptions{}); }

bool LevelSkeleton::End(bool won, float share) { return End(won, {.share = share}); }

bool LevelSkeleton::End(bool won, float share, float showDelay) {
  return End(won, {.share = share, .showDelay = showDelay});
}

bool LevelSkeleton::End(bool won, const EndOptions& options) {
  // Marks the level as ended before anything else runs, so a second call, even from a listener of
  // `ended`, returns false and changes nothing.
  if (std::exchange(ended_, true)) return false;
  // A won side game's counter moves on with the reward that its panel now owes.
  const SaveTransaction end;
  // A copy, so that the options change this ending and not the table.
  Ending ending = won ? table_.win : table_.loss;
  if (options.showDelay) ending.delay = *options.showDelay;
  if (options.headline) ending.headline = options.headline;
  CounterPolicy counter = table_.counter;
  if (options.advance) counter.advance = *options.advance;
  // Reported before the counter moves, since the mission index may be read from that counter and
  // must be that of the play just ended.
  ReportSideGame(won);
  // Listeners run before the share is worked out, so a decision tallied by one of them still
  // counts.
  ended.Fire(won);
  Announce(ending, options.share.value_or(Share()), counter);
  if (!options.keepsCounter && MovesOnAtTheEnd(counter.advance, won)) MoveCounterOn(counter);
  if (ending.radio) Radio(*ending.radio);
  if (ending.hapticAfter) Helper::Vibrate(*ending.hapticAfter);
  return true;
}

// Moves the counter whatever the policy's `advance` says, for a level that picks the moment
// itself.
void LevelSkeleton::MoveOn() const { MoveCounterOn(table_.counter); }

void LevelSkeleton::Close() {
  if (table_.atAirport) QuorBus::Publish(SceneEvents::CHANGE_AIRPORT_STATE, false);
  // Goes by the table's own policy: an `advance` passed to End is not seen here.
  if (table_.counter.advance == Advance::OnClose) MoveCounterOn(table_.counter);
  if (table_.counter.advance == Advance::ClearOnClose && table_.counter.counter) *table_.counter.counter = -1;
}

void LevelSkeleton::Announce(const Ending& ending, float share, const CounterPolicy& counter) const {
  if (ending.hapticBefore) Helper::Vibrate(*ending.hapticBefore);
  if (ending.sound) SoundManager::Play(*ending.sound);
  Knock([&](ILevelDoor& door) {
    if (ending.headline) door.SetNewspaperTitle(*ending.headline, "");
    OpenPanel(door, ending, share, ending.delay, ContinueAnswer(counter));
    // Set after the panel is opened, so where an ending has both a headline and its own words, the
    // words are the last title that the door gets.
    if (ending.wording) door.SetNewspaperTitle(WordingKind(ending), Localizator::Localize(ending.wording));
  });
  CountPlayTime();
}

// Gives an empty answer unless the policy is OnWinOrContinue and there is a counter. A replay
// leaves the counter where it is; going on moves it.
DialogResult LevelSkeleton::ContinueAnswer(const CounterPolicy& counter) {
  if (counter.advance != Advance::OnWinOrContinue || !counter.counter) return {};
  // The level is gone by the time the player answers, so the answer keeps its own copy of the policy.
  return [policy = counter](bool replay) {
    if (!replay) MoveCounterOn(policy);
  };
}

// Needs a current door, which both callers check first. The mission index comes from the side
// game's own counter, or from the level's if it has none.
report::SideGame LevelSkeleton::SideGameNow() const {
  const LevelPlay played = ILevelDoor::current->Played();
  return {
      .name = std::string(table_.sideGame.name),
      .id = played.id,
      .missionIndex = table_.sideGame.missionCounter ? int(*table_.sideGame.missionCounter) : CounterValue(),
      .isSeatJam = table_.sideGame.isSeatJam,
      .seconds = played.seconds};
}

void LevelSkeleton::ReportSideGame(bool won) const {
  if (table_.sideGame.name.empty() || !ILevelDoor::current) return;
  report::SideGameEnd(SideGameNow(), won ? report::SideGameResult::Win : table_.sideGame.lossWord);
}

void LevelSkeleton::CountPlayTime() const {
  const SideGameReport& sideGame = table_.sideGame;
  if (!sideGame.playTime || !ILevelDoor::current) return;
  *sideGame.playTime += ILevelDoor::current->Played().seconds;
  report::Update(sideGame.playTimeProperty);
}

void LevelSkeleton::Radio(RadioFeedback feedback) {
  Knock([=](ILevelDoor& door) { door.ShowRadioFeedback(feedback); });
}
void LevelSkeleton::RadioLine(int textId, RadioFeedback feedback) {
  Knock([=](ILevelDoor& door) { door.ShowRadioLine(Localizator::Localize(textId, ""), feedback); });
}
void LevelSkeleton::OfferChase(bool isRunning) {
  Knock([=](ILevelDoor& door) { door.RequestEndGame(isRunning); });
}
void LevelSkeleton::ButtonClick() {
  Knock([](ILevelDoor& door) { door.ButtonClick(); });
}
void LevelSkeleton::Captured(WantedPersonEnum person) {
  Knock([=](ILevelDoor& door) { door.SetWantedPersonCaptured(person); });
}
void LevelSkeleton::Toast(int textId) {
  Knock([=](ILevelDoor& door) { door.ShowMessage(Localizator::Localize(textId, "")); });
}
// False when there is no door, as with GetButtonState, so callers need no check of their own.
bool LevelSkeleton::IsCaptainSpeaking() {
  return ILevelDoor::current && ILevelDoor::current->IsCaptainSpeaking();
}
bool LevelSkeleton::GetButtonState(DailyReward::RewardType tool) {
  return ILevelDoor::current && ILevelDoor::current->FreeButtonState(tool);
}
void LevelSkeleton::SetButtonState(DailyReward::RewardType tool, bool isFree) {
  Knock([=](ILevelDoor& door) { door.SetFreeButtonState(tool, isFree); });
}
void LevelSkeleton::EnterChase() {
  Knock([](ILevelDoor& door) { door.EnterChase(); });
}
void LevelSkeleton::LeaveChase() {
  Knock([](ILevelDoor& door) { door.LeaveChase(); });
}

}  // namespace kestrow
