/*
 * Advances a held bar by one step of time, with its buzz and its tick.
 */
#include "minigames/common/hand_search/held_fill.h"

#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/math/scalar.h"

namespace kestrow::HandSearch {

bool HeldFill::Grow(float seconds) {
  if (feel.buzzEvery) Helper::VibrateSeries(feel.buzz, *feel.buzzEvery);
  SoundManager::PlaySeries(WhichSound::BarFill, feel.tickEvery);
  // The clamp stops the fill at 1; at speed 0.5, a step of 0.02 s adds 0.01.
  amount = Clamp01(amount + seconds * speed);
  return IsFull();
}

}  // namespace kestrow::HandSearch
