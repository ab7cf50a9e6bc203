/*
 * Switches animator states and shows short bursts of particles. A celebration is a delayed routine
 * that ends by sitting or standing, so a state that has to last goes through Commit, which stops
 * that routine first.
 */
#include "minigames/airport/seat_jam/char_reactions.h"

#include "engine/math/random.h"

namespace kestrow::AirportJam {
namespace {

constexpr int kGrumblePercent = 51, kCelebrationPercent = 31;

bool Draw(int percent) { return Random().Range(0, 100) < percent; }

void PutAway(ParticleEmitter& effect) {
  effect.Stop();
  effect.Clear();
  effect.GetNode().SetActive(false);
}

}  // namespace

void CharReactions::OnEnable() {
  canSit_ = false;
  for (const Handle<ParticleEmitter>& effect : effects) PutAway(*effect);
}

void CharReactions::Commit(std::string_view state) {
  celebration_.Stop();
  Play(state);
}

void CharReactions::PlayExperission(bool happy, float delay) {
  // Rolls of 0 to 50 pass, so 51 in 100 unhappy calls show, while a happy call gets through on any
  // roll.
  if (!Draw(kGrumblePercent) && !happy) return;
  // A happy call picks index 0 to 2 and an unhappy one 3 to 5, following the order of `effects`.
  StartRoutine(Express(effects.at(Random().Range(0, 3) + (happy ? 0 : 3)), delay));
}

Routine CharReactions::Express(Handle<ParticleEmitter> effect, float delay) {
  co_await Seconds(delay);
  effect->GetNode().SetActive(true);
  effect->Play();
  co_await Seconds(1);
  PutAway(*effect);
}

void CharReactions::PlayCelebrateAnimation() {
  if (!Draw(kCelebrationPercent)) return;
  celebration_.Stop();
  celebration_ = StartRoutine(Celebrate());
}

Routine CharReactions::Celebrate() {
  co_await Seconds(Random().Range(0.1f, 0.35f));
  Play(state::kFlag);
  while (AnimationStatus() < 0.25f) co_await Seconds(0.1f);
  Rest();
}

void AirportJamFlagColore::OnStart() { renderer->Slot(0) = Random().Pick(colors); }

}  // namespace kestrow::AirportJam
