#pragma once

#include <optional>
#include <string_view>

#include "core/persistence/quor_data.h"
#include "core/util/device/haptics.h"
#include "core/util/sound/which_sound.h"
#include "services/analytics/event_catalogue.h"
#include "services/analytics/user_properties.h"
#include "shell/flow/level_feedback.h"

// The table of what differs between the ends of two levels. Each game declares one, as a constant in a header
// of its own beside its root, and hands it to its `LevelSkeleton`, which does the rest the same way for every
// game. A field left out does nothing: no counter, no panel, no sound. Luggage's:
//
//     inline constexpr LevelTable kLuggageTable{
//         .counter = {.counter = &DataModel::LuggageLevel, .advance = Advance::OnWin},
//         .rightToWin = 3,
//         .win = {.panel = Panel::Success, .delay = 1, .hapticBefore = VibrationType::Success},
//         .loss = {.panel = Panel::Fail, .delay = 1, .hapticBefore = VibrationType::Fail},
//     };
namespace kestrow {

/// When the level's saved counter moves on to the next variant.
enum class Advance {
  Never,     ///< Somebody else moves it: a chase, say.
  OnWin,     ///< A lost level comes back as it was.
  OnEither,  ///< A replay after a loss brings the next variant.
  OnClose,   ///< As the shell unloads the level, however it ended.
  /// Back to -1, none, as the shell unloads the level: a chase, which the chase offer picks.
  ClearOnClose,
};

struct CounterPolicy {
  QuorInt* counter = nullptr;  ///< The saved counter that picks the variant; none for a level of one.
  Advance advance = Advance::Never;
  int wrapAt = 0;  ///< A counter that reaches it goes back to 0; 0 lets it grow.
  /// Of a ladder of missions: past the last variant, play goes round again from this one (see
  /// `VariantIndex`).
  std::optional<int> loopFrom;
};

/// How the tally of decisions becomes the success percentage, which scales the rewards.
struct ShareRule {
  enum class Kind {
    Fixed,       ///< `fixed`, however the decisions went.
    RightShare,  ///< Right decisions over all of them: from 0 to 1.
    Scored,  ///< Each right one gives its share and `rightBonus`, each other loses `wrongPenalty`; 0 to 1.
  };
  Kind kind = Kind::Fixed;
  float fixed = 1;  ///< May be above 1, which raises the rewards.
  float rightBonus = 0;
  float wrongPenalty = 0;
};

/// Which of the shell's four panels an end opens.
enum class Panel {
  None,  ///< The level cannot end this way.
  Success,
  Fail,
  OperationSuccess,
  OperationFail,
};

/// One way to end: the panel, and what the player sees and feels around it. In this order: `hapticBefore`,
/// `sound`, `headline`, the panel's call, the side game's play time, the counter, `radio`, `hapticAfter`.
struct Ending {
  Panel panel = Panel::None;
  float delay = 0;          ///< Scaled seconds from the end to the panel.
  bool isMainLevel = true;  ///< Of `Fail`: continuing a main level passes it.
  bool isShooting = false;  ///< Of the operation panels: the headline of a lost one.
  std::optional<VibrationType> hapticBefore;
  std::optional<WhichSound> sound;
  std::optional<FailNewsTitle> headline;
  std::optional<RadioFeedback> radio;
  std::optional<VibrationType> hapticAfter;
};

/// The side games report their own start and end, and some keep a sum of the time played.
struct SideGameReport {
  std::string_view name;  ///< Empty for a level that is no side game.
  bool reportsStart = true;
  bool isSeatJam = false;
  report::SideGameResult lossWord = report::SideGameResult::Lose;
  QuorInt* playTime = nullptr;  ///< Seconds played, summed over every end; none to keep no sum.
  report::Property playTimeProperty{};
};

struct LevelTable {
  CounterPolicy counter;
  int rightToWin = 0;  ///< Of the tally, for `LevelSkeleton::Passed`.
  ShareRule share;
  Ending win;
  Ending loss;
  SideGameReport sideGame;
};

}  // namespace kestrow
