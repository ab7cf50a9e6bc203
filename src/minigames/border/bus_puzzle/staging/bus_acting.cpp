#include "minigames/border/bus_puzzle/staging/bus_acting.h"

#include "art/effects/effects.h"
#include "core/util/sound/sound_manager.h"
#include "minigames/common/level_hud.h"

namespace kestrow::BusPuzzle {

namespace {

/// The seats left face the camera above, whichever way their bus is turned.
const Quat kFacingUp = FromEuler({90, 0, 0});

bool InPlay(const Handle<PuzzleCar>& bus) { return bus && bus->GetNode().IsActive(); }

}  // namespace

void BusActing::OnStart() {
  for (const Handle<PuzzleCar>& bus : buses) {
    if (bus) bus->bumped.Add(*this, [this, bus] { Bump(*bus); });
  }
}

void BusActing::Bump(const PuzzleCar& bus) {
  if (bus.IsFull()) return;
  SoundManager::Play(WhichSound::BusEscapeCrash);
  PlayEffect(GetNode(), Effect::HitStars, bus.GetNode().Position() + bus.GetNode().Forward() * 1.6f + kUp);
}

void BusActing::OnUpdate() {
  for (const Handle<PuzzleCar>& bus : buses) {
    if (InPlay(bus)) Watch(*bus, seen_[bus.Get()]);
  }
  if (!cheered_ && line->LeftPeople().empty() && EveryoneHasLeft()) {
    cheered_ = true;
    banner->SetActive(true);
    SoundManager::Play(WhichSound::Success);
    PlayEffect(GetNode(), Effect::Confetti, {0, 1, 4});
  }
}

void BusActing::OnLateUpdate() {
  for (const Handle<PuzzleCar>& bus : buses) {
    if (InPlay(bus) && bus->settings.canvas) bus->settings.canvas->SetRotation(kFacingUp);
  }
  if (!hand || !hand->IsActiveSelf()) return;
  const PuzzleCar* first = FirstToTap();
  if (first && camera)
    hand->SetLocalPosition({HudPointOf(*camera, first->GetNode().Position() + kUp * 1.5f), 0});
}

bool BusActing::EveryoneHasLeft() const {
  int seated = 0;
  // By the buses' handles, since a bus may be gone while its record here stays.
  for (const Handle<PuzzleCar>& bus : buses) {
    const auto seen = bus ? seen_.find(bus.Get()) : seen_.end();
    if (seen == seen_.end()) continue;
    if (bus->SeatNumber() > 0 && !seen->second.left) return false;
    seated += bus->SeatNumber();
  }
  return seated > 0;
}

/// A bus in the row nearest the road, which nothing stands in front of: of the head's colour if one is.
const PuzzleCar* BusActing::FirstToTap() const {
  float front = -std::numeric_limits<float>::infinity();
  for (const Handle<PuzzleCar>& bus : buses) {
    if (InPlay(bus)) front = std::max(front, bus->GetNode().Position().z);
  }
  const PuzzleMan* head = line->FirstPeople();
  const PuzzleCar* chosen = nullptr;
  for (const Handle<PuzzleCar>& bus : buses) {
    if (!InPlay(bus) || bus->GetNode().Position().z < front - 0.5f) continue;
    if (!chosen || (head && bus->settings.puzzleColor == head->settings.puzzleColor)) chosen = bus.Get();
  }
  return chosen;
}

void BusActing::Watch(PuzzleCar& bus, Seen& seen) {
  const bool going = bus.IsGoingForward();
  if (going && !seen.going) {
    SoundManager::Play(WhichSound::Woosh);
    for (const Handle<Node>& help : {hint, hand}) {
      if (help) help->SetActive(false);
    }
  }
  if (bus.SeatNumber() > seen.seated) {
    SoundManager::Play(WhichSound::CollectMal);
    if (bus.SeatNumber() == bus.settings.totalStorage)
      PlayEffect(GetNode(), Effect::Sparkle, bus.GetNode().Position() + kUp * 1.6f);
  }
  // A full bus that drives off is gone for good.
  seen = {.going = going,
          .left = seen.left || (bus.SeatNumber() == bus.settings.totalStorage &&
                                (bus.IsGoingForward() || bus.IsAutoControlled())),
          .seated = bus.SeatNumber()};
}

}  // namespace kestrow::BusPuzzle
