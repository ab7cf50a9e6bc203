/*
 * Turns sound cues into names and back through a table built from the same macro list as the enum,
 * so a cue's number is also its place in the table.
 */
#include "core/util/sound/which_sound.h"

#include <algorithm>
#include <array>

namespace kestrow {
namespace {

#define KESTROW_NAME(name) std::string_view(#name),
constexpr std::array kNames{KESTROW_SOUND_CUES(KESTROW_NAME)};
#undef KESTROW_NAME

}  // namespace

// A number outside the list throws std::out_of_range.
std::string_view NameOf(WhichSound cue) { return kNames.at(static_cast<int>(cue)); }

// Case counts: "Button" gives cue 0, "button" gives none.
std::optional<WhichSound> SoundNamed(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<WhichSound>(found - kNames.begin());
}

bool IsRandomCue(WhichSound cue) {
  using enum WhichSound;
  // A new group cue must be entered here as well. Attack is listed, while Attack1 to Attack3 are
  // not, so for them the answer is false.
  constexpr std::array kRandomCues{Talk,
                                   BadLaugh,
                                   Attack,
                                   BodySearch,
                                   CarStop,
                                   MaleNo,
                                   Spray,
                                   Ugh,
                                   Punches,
                                   FemaleScreamR,
                                   MaleScreamR,
                                   PainR,
                                   Shooter_Player_GetHit,
                                   DogBarking};
  return std::ranges::count(kRandomCues, cue) > 0;
}

}  // namespace kestrow
