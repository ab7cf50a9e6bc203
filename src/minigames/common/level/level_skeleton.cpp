#include "minigames/common/level/level_skeleton.h"

#include "core/util/sound/sound_manager.h"
#include "engine/math/scalar.h"
#include "shell/flow/level_door.h"

namespace kestrow {
namespace {

/// Calls the door with what the level asks, when there is one.
template <class Call>
void Knock(Call call) {
  if (ILevelDoor* door = ILevelDoor::current.Get()) call(*door);
}

void OpenPanel(ILevelDoor& door, const Ending& ending, float share, float delay) {
  switch (ending.panel) {
    case Panel::None: return;
    case Panel::Success: return door.ShowSuccessPanel(share, delay);
    case Panel::Fail: return door.ShowFailPanel(delay, ending.isMainLevel, {});
    case Panel::OperationSuccess: return door.ShowOperationSuccessPanel(ending.isShooting, share, delay);
    case Panel::OperationFail: return door.ShowOperationFailPanel(ending.isShooting, delay, {});
  }
}

}  // namespace

int LevelSkeleton::CounterValue() const { return table_.counter.counter ? int(*table_.counter.counter) : 0; }

int LevelSkeleton::VariantIndex(int variantCount) const {
  return kestrow::VariantIndex(variantCount, CounterValue(), table_.counter.loopFrom);
}

void LevelSkeleton::Begin(int decisions) {
  answers_.assign(decisions, false);
  decided_ = 0;
  ended_ = false;
  if (table_.sideGame.name.empty() || !table_.sideGame.reportsStart || !ILevelDoor::current) return;
  report::SideGameStart(SideGameNow());
}

void LevelSkeleton::Tally(bool right) { Tally(decided_, right); }

void LevelSkeleton::Tally(int index, bool right) {
  if (index >= std::ssize(answers_)) answers_.resize(index + 1, false);
  answers_.at(index) = right;
  decided_ = std::max(decided_, index + 1);
}

int LevelSkeleton::Right() const { return static_cast<int>(std::ranges::count(answers_, true)); }

float ShareOf(const ShareRule& rule, const std::vector<bool>& answers) {
  const auto right = std::ranges::count(answers, true);
  switch (rule.kind) {
    case ShareRule::Kind::Fixed: return rule.fixed;
    case ShareRule::Kind::RightShare:
      return answers.empty() ? 0 : static_cast<float>(right) / std::ssize(answers);
    case ShareRule::Kind::Scored: {
      float sum = 0;
      for (const bool isRight : answers) {
        sum += isRight ? 1.0f / answers.size() + rule.rightBonus : -rule.wrongPenalty;
      }
      return Clamp01(sum);
    }
  }
  return 0;
}

float LevelSkeleton::Share() const { return ShareOf(table_.share, answers_); }

bool LevelSkeleton::End(bool won) { return End(won, Share()); }

bool LevelSkeleton::End(bool won, float share) {
  return End(won, share, (won ? table_.win : table_.loss).delay);
}

bool LevelSkeleton::End(bool won, float share, float showDelay) {
  if (std::exchange(ended_, true)) return false;
  const Ending& ending = won ? table_.win : table_.loss;
  const Advance advance = table_.counter.advance;
  ReportSideGame(won);
  ended.Fire(won);
  Announce(ending, share, showDelay);
  if (advance == Advance::OnEither || (won && advance == Advance::OnWin)) MoveCounterOn();
  if (ending.radio) Radio(*ending.radio);
  if (ending.hapticAfter) Helper::Vibrate(*ending.hapticAfter);
  return true;
}

void LevelSkeleton::Close() {
  if (table_.counter.advance == Advance::OnClose) MoveCounterOn();
  if (table_.counter.advance == Advance::ClearOnClose && table_.counter.counter) *table_.counter.counter = -1;
}

void LevelSkeleton::Announce(const Ending& ending, float share, float showDelay) const {
  if (ending.hapticBefore) Helper::Vibrate(*ending.hapticBefore);
  if (ending.sound) SoundManager::Play(*ending.sound);
  Knock([&](ILevelDoor& door) {
    if (ending.headline) door.SetNewspaperTitle(*ending.headline, "");
    OpenPanel(door, ending, share, showDelay);
  });
  CountPlayTime();
}

report::SideGame LevelSkeleton::SideGameNow() const {
  const LevelPlay played = ILevelDoor::current->Played();
  return {.name = std::string(table_.sideGame.name),
          .id = played.id,
          .missionIndex = CounterValue(),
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

void LevelSkeleton::MoveCounterOn() const {
  QuorInt* counter = table_.counter.counter;
  if (!counter) return;
  const int next = *counter + 1;
  *counter = table_.counter.wrapAt > 0 && next >= table_.counter.wrapAt ? 0 : next;
}

void LevelSkeleton::Radio(RadioFeedback feedback) {
  Knock([=](ILevelDoor& door) { door.ShowRadioFeedback(feedback); });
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
bool LevelSkeleton::IsCaptainSpeaking() {
  return ILevelDoor::current && ILevelDoor::current->IsCaptainSpeaking();
}
void LevelSkeleton::EnterChase() {
  Knock([](ILevelDoor& door) { door.EnterChase(); });
}
void LevelSkeleton::LeaveChase() {
  Knock([](ILevelDoor& door) { door.LeaveChase(); });
}

}  // namespace kestrow
