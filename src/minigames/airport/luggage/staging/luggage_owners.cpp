/*
 * Acts out the weighing with the owners, the officer, a speech bubble and sounds. A weighing makes
 * the front owner plead, a verdict sends that owner off and moves the rest up, and the judge's
 * answer follows as a later gesture. The front of the queue has to stand for the bag on the scale,
 * so each verdict pops one owner.
 */
#include "minigames/airport/luggage/staging/luggage_owners.h"

#include "art/clips/acting.h"
#include "art/ui/text.h"
#include "core/events/quor_bus.h"
#include "core/util/sound/sound_manager.h"
#include "minigames/airport/luggage/luggage_events.h"
#include "minigames/common/walking.h"

namespace kestrow::LuggageAiport {

void LuggageOwners::OnStart() {
  QuorBus::Subscribe(LuggageEvents::LUGGAGE_WEIGHTED, this, &LuggageOwners::Plead);
  QuorBus::Subscribe(LuggageEvents::LUGGAGE_APPROVED, this, &LuggageOwners::OnApproved);
  QuorBus::Subscribe(LuggageEvents::LUGGAGE_REJECTED, this, &LuggageOwners::OnRejected);
  QuorBus::Subscribe(LuggageEvents::LUGGAGE_STATE_DECIDED, this, &LuggageOwners::OnDecided);
  ShadowsFromTheFrontOnly();
}

void LuggageOwners::ShadowsFromTheFrontOnly() {
  // Compares addresses, so just the front entry matches; with an empty queue the body never runs
  // and `front()` is not called.
  for (const Owner& owner : queue) owner.figure->Body().castsShadow = &owner == &queue.front();
}

void LuggageOwners::Plead(int) {
  kit::Text(queue.front().line).ShowOn(*bubble.label);
  bubble.node->SetActive(true);
  Perform(*queue.front().figure, "Talk");
  Perform(*officer, "Think");  // He reads the scale while the owner pleads.
  SoundManager::Play(WhichSound::Beep);
  SoundManager::PlayRandom(WhichSound::Talk);
}

void LuggageOwners::OnDecided(bool right) {
  StartRoutine(Judge(right));
  SoundManager::Play(right ? WhichSound::Success2 : WhichSound::BombButton);
}

Routine LuggageOwners::Judge(bool right) {
  co_await Seconds(0.8f);  // The gesture that sent the bag off first.
  Perform(*officer, right ? "Nod" : "Shrug");
}

void LuggageOwners::SendAway(std::string mood, std::string_view gesture) {
  Perform(*officer, gesture);
  bubble.node->SetActive(false);
  SoundManager::Play(WhichSound::Woosh);
  // Read before the pop, which destroys the front entry.
  Vec3 freed = queue.front().figure->GetNode().Position();
  StartRoutine(Leave(queue.front().figure, std::move(mood)));
  queue.pop_front();
  ShadowsFromTheFrontOnly();
  for (const Owner& owner : queue) {
    // Each owner gets the place freed ahead and leaves their own for the next: from places A, B
    // and C, the leaver frees A, the second owner walks to A and the third to B.
    StartRoutine(MoveUp(owner.figure, std::exchange(freed, owner.figure->GetNode().Position())));
  }
}

// The handle is taken by value, because the queue entry it came from is popped while this routine
// still has to run.
Routine LuggageOwners::Leave(Handle<Figure> figure, std::string mood) {
  Perform(*figure, mood, 0.1f);
  co_await Seconds(0.5f);
  co_await WalkTo(figure, wayOut, {.clip = "Run", .speed = 3.4f});
  figure->GetNode().SetActive(false);
}

Routine LuggageOwners::MoveUp(Handle<Figure> figure, Vec3 place) {
  // Noted before the walk, so that the figure can be turned back to face as it did in line.
  const Quat facing = figure->GetNode().Rotation();
  // Done within the second that the next bag takes to reach the scale.
  co_await Seconds(0.3f);
  co_await WalkTo(figure, place, {.speed = 2.2f});
  tween::RotateTo(figure->GetNode(), facing, 0.2f);
}

}  // namespace kestrow::LuggageAiport
