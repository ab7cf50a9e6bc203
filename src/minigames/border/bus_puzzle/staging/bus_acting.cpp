#include "minigames/border/bus_puzzle/staging/bus_acting.h"

#include "art/effects/effects.h"
#include "core/util/sound/sound_manager.h"

namespace kestrow::BusPuzzle {

void BusActing::OnUpdate() {
  for (const Handle<PuzzleCar>& bus : settings.buses) {
    if (bus) Watch(*bus, seen_[bus.Get()]);
  }
  if (!cheered_ && settings.line->CurrentPassenger() == 0 && settings.line->LeftPeople().empty() &&
      !seen_.empty()) {
    cheered_ = true;
    settings.banner->SetActive(true);
    SoundManager::Play(WhichSound::Success);
    PlayEffect(GetNode(), Effect::Confetti, {0, 1, 4});
  }
}

void BusActing::Watch(PuzzleCar& bus, Seen& seen) {
  const bool going = bus.IsGoingForward();
  if (going && !seen.going) {
    SoundManager::Play(WhichSound::Woosh);
    if (settings.hint) settings.hint->SetActive(false);
  }
  if (bus.IsCrashed() && !seen.crashed && !bus.IsFull()) {
    SoundManager::Play(WhichSound::BusEscapeCrash);
    PlayEffect(GetNode(), Effect::HitStars, bus.GetNode().Position() + bus.GetNode().Forward() * 1.6f + kUp);
  }
  if (bus.SeatNumber() > seen.seated) {
    SoundManager::Play(WhichSound::CollectMal);
    if (bus.SeatNumber() == bus.settings.totalStorage)
      PlayEffect(GetNode(), Effect::Sparkle, bus.GetNode().Position() + kUp * 1.6f);
  }
  seen = {.going = going, .crashed = bus.IsCrashed(), .seated = bus.SeatNumber()};
}

}  // namespace kestrow::BusPuzzle
