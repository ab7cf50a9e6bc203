#pragma once

#include "art/clips/clip_book.h"
#include "art/people/figure.h"
#include "minigames/common/take_downs.h"

namespace kestrow {

/// What a scene says of its take-downs.
///
///     level.takeDowns = AddTakeDowns(room, {.spot = kFacingTheCamera, .camera = camera,
///                                           .rotation = take_down_rotations::kBreathTest,
///                                           .counter = level.arrestAnimationCounter});
struct TakeDownStage {
  /// Where the suspect of the airport moves stands, facing the camera along its +z. Their officers come from
  /// the sides and from behind, so keep the floor clear for 3 units to either side and 2 behind.
  Pose spot;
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

/// Gives a figure the states that an airport take-down plays, after the level's own names for clips of the
/// library.
void PrepareForTakeDowns(Figure& passenger, const std::vector<StateClip>& ownNames = {});

}  // namespace kestrow
