#include "minigames/border/pull_over/staging/pull_over_acting.h"

#include "art/effects/effects.h"
#include "core/util/sound/sound_manager.h"
#include "minigames/border/pull_over/pull_over_character.h"
#include "minigames/common/hand_search/hand_drag_search.h"

namespace kestrow::PullOver {

void PullOverActing::OnStart() {
  level->judgedRightly.Add(*this, &PullOverActing::Judged);
  level->fled.Add(*this, &PullOverActing::Fled);
  level->searchBegun.Add(*this, [this] { searchHint->SetActive(true); });
  level->settings.dragSearch->found.Add(*this,
                                        [this](HandSearch::SearchObject&) { searchHint->SetActive(false); });
}

void PullOverActing::Judged(PullOverCharacter& driver, bool right) {
  if (!right) return SoundManager::PlayRandom(WhichSound::BadLaugh);
  SoundManager::Play(WhichSound::Success2);
  PlayEffect(GetNode(), Effect::Sparkle, driver.GetNode().Position() + kUp * 1.2f);
}

void PullOverActing::Fled(PullOverCharacter& driver) {
  SoundManager::Play(WhichSound::CarCrash);
  PlayEffect(GetNode(), Effect::DustTrail, driver.GetNode().Position());
}

void AddActing(PullOverManager& level, Node& searchHint) {
  auto& acting = level.GetNode().AddChild("Acting").Add<PullOverActing>();
  acting.level = level;
  acting.searchHint = searchHint;
}

}  // namespace kestrow::PullOver
