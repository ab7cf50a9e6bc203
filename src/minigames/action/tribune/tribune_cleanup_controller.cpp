/*
 * Runs one play of the hunt, from seating the crowd to a win or a loss. `StartLevel` resets the
 * counters and hands the spawner a callback, through which each catch comes back to `OnFanCaught`;
 * `OnUpdate` runs the clock. The last catch, the end of the time and a hunt without intruders all
 * finish in `LevelComplete`, where `isLevelActive_` lets a play end only once. Level data and
 * `Configure` have to come before the start.
 */
#include "minigames/action/tribune/tribune_cleanup_controller.h"

#include "core/localization/localizator.h"
#include "core/util/text/text_helpers.h"
#include "engine/base/log.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace kestrow::tribune {
namespace {

// 40 intruders wanted in 30 seats become 30, with a warning; a negative number becomes 0 without
// one.
int IntrudersThatFit(int wanted, int capacity) {
  if (wanted > capacity) {
    Log::Warning("[TribuneCleanup] intruderCount ({0}) > grid capacity ({1}) — clamped.", wanted, capacity);
  }
  return std::clamp(wanted, 0, capacity);
}

}  // namespace

void TribuneCleanupController::OnLevelInit() {
  if (!levelData_) return Log::Error("[TribuneCleanup] levelData is not assigned!");
  StartLevel(*levelData_);
}

void TribuneCleanupController::OnLevelClose() {
  Stop();
  settings.crowdSpawner->Clear();
}

const TribuneJerseyCombo* TribuneCleanupController::Combo() const {
  return levelData_ ? levelData_->PickComboForMission(level_.CounterValue()) : nullptr;
}

void TribuneCleanupController::StartLevel(const TribuneLevelData& data) {
  const TribuneLevelData::SubLevel subLevel = data.GetSubLevelFor(level_.CounterValue());
  const TribuneJerseyCombo* combo = data.PickComboForMission(level_.CounterValue());
  intruderTotal_ = intruderRemaining_ = IntrudersThatFit(subLevel.intruderCount, data.Seats());
  secondsLeft_ = subLevel.timerSeconds;
  isTimerOn_ = false;
  isLevelActive_ = true;
  level_.Begin();

  ShowTimer(settings.timerNormalColor);
  ShowCount();
  if (combo) ShowCombo(*combo);
  // Comes before `started`, whose listeners expect the fans in their seats, as the HUD's pointer
  // does.
  settings.crowdSpawner->Build(data, combo, intruderTotal_, [this](TribuneFan& fan) { OnFanCaught(fan); });
  settings.inputHandler->SetActive(true);
  started.Fire();

  // With nobody to catch, `OnFanCaught` would never be called and the play could only be lost on
  // time.
  if (intruderTotal_ > 0) return;
  Log::Warning("[TribuneCleanup] _intruderTotal=0 — auto-completing as success.");
  LevelComplete(true);
}

void TribuneCleanupController::OnUpdate() {
  if (!isLevelActive_ || !(isTimerOn_ || Pointer::WentDown())) return;
  // The exchange lets `timerStarted` fire once a play, and the frame of the first press already
  // counts towards the time.
  if (!std::exchange(isTimerOn_, true)) timerStarted.Fire();

  const int shown = WholeSecondsLeft();
  secondsLeft_ -= Time::Delta();
  const bool isLate = secondsLeft_ <= settings.timerWarnThreshold;
  ShowTimer(isLate ? settings.timerWarnColor : settings.timerNormalColor);
  // Fires when the whole second on show changes, not every frame. With a threshold of 9, a longer
  // clock ticks nine times, as it comes to show 8, 7 and so on down to 0.
  if (isLate && WholeSecondsLeft() != shown) warningTick.Fire();
  if (secondsLeft_ <= 0) LevelComplete(false);
}

void TribuneCleanupController::OnFanCaught(TribuneFan& fan) {
  if (!isLevelActive_) return;
  --intruderRemaining_;
  ShowCount();
  // Goes out before the level can end, so listeners handle the last catch ahead of the verdict.
  fanCaught.Fire(fan);
  if (intruderRemaining_ <= 0) LevelComplete(true);
}

void TribuneCleanupController::LevelComplete(bool isSuccess) {
  if (!isLevelActive_) return;
  // The play is already inactive when the listeners to its end run, so a call back into this
  // method does nothing.
  Stop();
  level_.End(isSuccess);
}

void TribuneCleanupController::Stop() {
  isTimerOn_ = isLevelActive_ = false;
  settings.inputHandler->SetActive(false);
}

std::string TribuneCleanupController::FormatTimer(int totalSeconds) {
  return Helper::MinutesAndSeconds(totalSeconds);
}

void TribuneCleanupController::ShowTimer(Color color) const {
  if (!settings.timerText) return;
  settings.timerText->color = color;
  // Seconds are cut, not rounded, so the clock shows zero through the last second, while a catch
  // still counts.
  settings.timerText->SetText(FormatTimer(WholeSecondsLeft()));
}

void TribuneCleanupController::ShowCount() const {
  if (settings.caughtText) settings.caughtText->SetText(std::to_string(intruderTotal_ - intruderRemaining_));
  if (settings.caughtTotalText) settings.caughtTotalText->SetText("/" + std::to_string(intruderTotal_));
}

void TribuneCleanupController::ShowCombo(const TribuneJerseyCombo& combo) const {
  if (settings.sectionBannerText) {
    const int id = combo.sectionBannerLocId;
    // An id of 0 or below means that the record's text is shown as it is.
    settings.sectionBannerText->SetText(id > 0 ? Localizator::Localize(id, combo.sectionBannerText)
                                               : combo.sectionBannerText);
  }
  if (!settings.flagImage) return;
  settings.flagImage->color = combo.flagColor;
  // A combo without a sprite leaves the picture that the staging put there.
  if (combo.flagSprite) settings.flagImage->sprite = combo.flagSprite;
}

}  // namespace kestrow::tribune
