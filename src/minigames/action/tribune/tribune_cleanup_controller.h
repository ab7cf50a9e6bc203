#pragma once

#include <optional>

#include "minigames/action/tribune/tribune_crowd_spawner.h"
#include "minigames/action/tribune/tribune_input_handler.h"
#include "minigames/action/tribune/tribune_table.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

namespace kestrow {
class Image;
class Label;
}  // namespace kestrow

namespace kestrow::tribune {

/// The hunt: every intruder has to be tapped before the clock, which the first press starts, runs out.
class TribuneCleanupController final : public Component, public ILevel {
 public:
  /// What the scene gives the hunt once it has built the crowd and the HUD, which it owns; none of it
  /// changes as the level runs.
  struct Settings {
    Handle<TribuneCrowdSpawner> crowdSpawner;  ///< Required: seats the crowd, intruders among it.
    Handle<TribuneInputHandler> inputHandler;  ///< Required: hears the taps, only while a play runs.

    // The clock, the count and the club's banner: any of these may be left out.
    Handle<Label> timerText, caughtText, caughtTotalText, sectionBannerText;
    Handle<Image> flagImage;
    Color timerNormalColor = Rgb(0x00ff00);
    Color timerWarnColor = Rgb(0xff0000);
    /// Seconds: from this many left, the clock shows `timerWarnColor` and `warningTick` fires each second.
    float timerWarnThreshold = 9;
  };

  /// The records, before the rest: the scene dresses the stadium in their `Combo()` as it builds it.
  void SetLevelData(TribuneLevelData data) { levelData_ = std::move(data); }
  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  Event<> started;  ///< The crowd is seated.
  Event<> timerStarted;
  Event<> warningTick;  ///< Once for each of the last seconds.
  Event<TribuneFan&> fanCaught;
  /// With true for a win.
  Event<bool>& Completed() { return level_.ended; }

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;

  void StartLevel(const TribuneLevelData& data);
  /// The combo of the level data that a play starts with, for staging that dresses the stadium before it
  /// starts: the same pick as `StartLevel`'s, by the same counter. None without data or combos.
  const TribuneJerseyCombo* Combo() const;
  bool IsLevelActive() const { return isLevelActive_; }

  /// "01:05".
  static std::string FormatTimer(int totalSeconds);

 private:
  void OnUpdate() override;

  int WholeSecondsLeft() const { return static_cast<int>(std::max(secondsLeft_, 0.0f)); }
  void ShowTimer(Color color) const;
  void ShowCount() const;
  void ShowCombo(const TribuneJerseyCombo& combo) const;
  void OnFanCaught(TribuneFan& fan);
  void LevelComplete(bool isSuccess);
  void Stop();

  int intruderTotal_ = 0;
  int intruderRemaining_ = 0;
  float secondsLeft_ = 0;
  bool isTimerOn_ = false;
  bool isLevelActive_ = false;
  std::optional<TribuneLevelData> levelData_;
  LevelSkeleton level_{kTribuneTable};
};

}  // namespace kestrow::tribune
