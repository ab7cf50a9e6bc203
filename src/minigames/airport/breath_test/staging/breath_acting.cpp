#include "minigames/airport/breath_test/staging/breath_acting.h"

#include "core/util/sound/sound_manager.h"

namespace kestrow::BreathTest {

void BreathActing::OnStart() {
  level->spoke.Add(*this, &BreathActing::Speak);
  level->judged.Add(*this, &BreathActing::React);
}

void BreathActing::Speak(AirPortCharacter&) { SoundManager::PlayRandom(WhichSound::Talk); }

// A drunk who is let go laughs it off; a sober passenger who is arrested protests.
void BreathActing::React(AirPortCharacter& passenger, bool arrested) {
  if (arrested == passenger.IsDrunk()) return SoundManager::Play(WhichSound::Success2);
  SoundManager::PlayRandom(passenger.IsDrunk() ? WhichSound::BadLaugh : WhichSound::MaleNo);
}

void AddActing(AirPortManager& level) {
  level.GetNode().AddChild("Acting").Add<BreathActing>().level = level;
}

}  // namespace kestrow::BreathTest
