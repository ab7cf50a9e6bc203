#pragma once

#include <optional>
#include <string_view>

#include "core/persistence/quor_data.h"
#include "core/util/device/haptics.h"
#include "core/util/sound/which_sound.h"
#include "minigames/common/variants.h"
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
//         .share = {.kind = ShareRule::Kind::Fixed, .fixed = 1},
//         .win = {.panel = Panel::Success, .delay = 1, .hapticBefore = VibrationType::Success},
//         .loss = {.panel = Panel::Fail, .delay = 1, .isMainLevel = true,
//                  .hapticBefore = VibrationType::Fail},
//     };
namespace kestrow {

/// When the level's saved counter moves on to the next variant.
enum class Advance {
  Never,     ///< The skeleton never moves it: a level of one variant, or whose counter is moved elsewhere.
  OnWin,     ///< A lost level comes back as it was.
  OnEither,  ///< A replay after a loss brings the next variant.
  /// On a win, and after a loss once the player answers the fail panel with Continue; Replay brings the same
  /// variant back. Only a loss through `Panel::Fail` or `Panel::OperationFail` can hear the answer.
  OnWinOrContinue,
  OnClose,  ///< As the shell unloads the level, however it ended.
  /// Back to -1, none, as the shell unloads the level: a chase, whose variant the chase offer picks each
  /// time.
  ClearOnClose,
};

struct CounterPolicy {
  QuorInt* counter = nullptr;  ///< The saved counter that picks the variant; none for a level of one.
  Advance advance = Advance::Never;
  int wrapAt = 0;  ///< A counter that reaches it goes back to 0; 0 lets it grow.
  /// A counter that would reach it stays one below: the last of so many variants is replayed from then on.
  int holdAt = 0;
  /// Of a ladder of missions: past the last variant, play goes on from this one, by `loop` (see
  /// `VariantIndex`).
  std::optional<int> loopFrom;
  LadderLoop loop = LadderLoop::Round;
};

/// How the tally of decisions becomes the success percentage, which scales the rewards.
struct ShareRule {
  enum class Kind {
    Fixed,       ///< `fixed`, however the decisions went.
    RightShare,  ///< Right decisions over all of them: from 0 to 1.
    Scored,  ///< Each right one gives its share and `rightBonus`, each other loses `wrongPenalty`; 0 to 1.
    /// 1, less `wrongPenalty` for each wrong decision, one after another; a share that comes to 0 or below
    /// is `floor`. A decision not taken costs nothing.
    LessEachWrong,
    /// From 0, `rightBonus` for each right decision and less `wrongPenalty` for each wrong one, one after
    /// another; the sum is held to 0..1 only at the end. A decision not taken counts neither way.
    Points,
  };
  Kind kind = Kind::Fixed;
  float fixed = 1;  ///< May be above 1, which raises the rewards.
  /// Of `Scored`, on the 0..1 scale of the share: added for each right decision, on top of its 1 / decisions;
  /// of `Points`, all that a right one gives.
  float rightBonus = 0;
  /// Of `Scored`, on the same scale: taken off for each decision that is not right (or not taken); of
  /// `LessEachWrong` and `Points`, for each wrong one.
  float wrongPenalty = 0;
  /// Of `LessEachWrong`: the share that stands for 0 or less, so that a play of mistakes still pays a little.
  float floor = 0;
};

/// Which of the shell's four panels an end opens.
enum class Panel {
  None,  ///< The level cannot end this way.
  Success,
  Fail,
  OperationSuccess,
  OperationFail,
};

/// One way to end: the panel, and what the player sees and feels around it. `LevelSkeleton::End` does, always
/// in this order: the side game's report, its own `ended` event, `hapticBefore`, `sound`, `headline`, the
/// panel's call, `wording`, the side game's play time, the counter, `radio`, `hapticAfter`. The order is the
/// same for every level.
struct Ending {
  Panel panel = Panel::None;
  float delay = 0;          ///< Scaled seconds from the end to the panel.
  bool isMainLevel = true;  ///< Of `Fail`: continuing a main level passes it.
  /// Of `OperationFail`, which tells a shooting from a bomb: the lost one's headline is then `Weapon` rather
  /// than `Injury`, and the fail panel opens as a shooting's. `OperationSuccess` passes it on and ignores it.
  bool isShooting = false;
  std::optional<VibrationType> hapticBefore;
  std::optional<WhichSound> sound;
  std::optional<FailNewsTitle> headline;
  /// The game's own headline, a text id, under the kind `headline` names, or else under the kind that the
  /// panel gives a lost side game, `Weapon` or `Injury`. Those kinds' own words are about other games
  /// ("ARMED MAN WAVED THROUGH"); this says what went wrong in this one.
  int wording = 0;
  std::optional<RadioFeedback> radio;
  std::optional<VibrationType> hapticAfter;
};

/// The side games report their own start and end, and some keep a sum of the time played.
struct SideGameReport {
  std::string_view name;     ///< The name in the side game's start and end events; empty for a main level.
  bool reportsStart = true;  ///< Whether `Begin` sends the start event; the end is always sent.
  bool isSeatJam = false;  ///< Written into both events, which the seat puzzle's analysis tells apart by it.
  /// The result word of a lost play in the end event (a win is always `Win`).
  report::SideGameResult lossWord = report::SideGameResult::Lose;
  QuorInt* playTime = nullptr;          ///< Whole seconds played, summed over every end; none to keep no sum.
  report::Property playTimeProperty{};  ///< The user property that shows the sum, updated at each end.
  /// Whose value the reports carry as the mission; none for the level's own counter.
  QuorInt* missionCounter = nullptr;
};

struct LevelTable {
  CounterPolicy counter;
  /// Of the tally, for `LevelSkeleton::Passed`: the right decisions that a pass needs, however many are wrong
  /// or not yet taken. A level that is lost by its count of wrong ones (the second wrong decision, say) ends
  /// itself with `End(false)` when `Wrong()` reaches it; no field of the table says that.
  int rightToWin = 0;
  ShareRule share;
  Ending win;
  Ending loss;
  SideGameReport sideGame;
  /// The home page's airport stands behind this level while it is open: `Begin` wakes it and `Close` puts it
  /// away again.
  bool atAirport = false;
  /// Units from the screen's top to the middle of the radio's calls, which `Begin` places there: lower for a
  /// level whose own panel fills the top of the screen.
  float radioBelowTop = kRadioBelowTop;
};

}  // namespace kestrow
