#pragma once

#include "art/clips/clip_book.h"
#include "art/people/figure.h"
#include "minigames/common/take_downs.h"

namespace kestrow {

/// What a scene says of its take-downs. A level whose arrested suspect is hidden rather than walked away
/// names the row that it has added to `take_down_rotations` (`kYourLevel` here stands for it) and a count
/// that its root keeps:
///
///     parts.takeDowns = AddTakeDowns(room, {.spot = kFacingTheCamera, .camera = &camera,
///                                           .rotation = take_down_rotations::kYourLevel,
///                                           .counter = level.arrestCount,
///                                           .options = {.hidesPassenger = true}});
struct TakeDownStage {
  /// Where the suspect of the airport moves stands, facing the camera along its +z. Their officers come from
  /// the sides and from behind, so keep the floor clear for 3 units to either side and 2 behind.
  Pose spot;
  /// Degrees by which the kick's and the knee's officers come from further behind the suspect than from
  /// beside him: a narrow view, as a portrait one close up, loses them past its edges until they strike.
  float fromBehind = 0;
  Camera* camera = nullptr;  ///< Shaken by the blows of the airport moves.
  TakeDownRotation rotation;
  std::optional<TakeDownCounter> counter;  ///< Only for a level that asks for the next move.
  TakeDownOptions options;

  /// For clips for two: the level's officer, hidden, whose graph has the moves' states. No airport officers
  /// are enlisted then.
  Handle<Animator> partner;
  std::map<TakeDownMove, TakeDownStance> stances;
};

/// The player's officer and two colleagues, hidden, under `parent` at the spot; or the stage's partner.
ArrestAnimationController& AddTakeDowns(Node& parent, const TakeDownStage& stage);

/// Where the partner stands for a clip of `book` that was written for figures of the library's size, at a
/// level that draws its people `scale` times as large.
TakeDownStance BesideSuspect(const ClipBook& book, TakeDownMove move, float scale = 1);

/// When the blows of a clip for two of `book` land: the times of its events named `event`, on either figure.
std::vector<float> BlowsOf(const ClipBook& book, TakeDownMove move, std::string_view event);

/// Gives a figure the states that an airport take-down plays. This replaces the body's whole graph with one
/// of the take-down book's, so the states that the level plays itself come in here: `ownNames`, the level's
/// names for clips of the library ("Idle", "Walk"), and `ownStates`, states that are more than a clip, which
/// replace those of their name (an "Idle" that blends on a float of the level's own, say). The parameters
/// that the body has been given keep their values; hiding the figure still takes them back to their starting
/// values, so a level that sets them as the figure is shown sets them after this as well.
///
///     PrepareForTakeDowns(figure, {{"Walk", "Walk"}},
///                         {{.name = "Idle", .blend = {"Weariness", {{0, rested}, {1, worn}}}}});
void PrepareForTakeDowns(Figure& passenger, const std::vector<StateClip>& ownNames = {},
                         std::vector<AnimationState> ownStates = {});

}  // namespace kestrow
