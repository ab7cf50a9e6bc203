#include "minigames/airport/passport/staging/passport_acting.h"

#include "core/util/sound/sound_manager.h"
#include "minigames/airport/passport/paint_receiver.h"
#include "minigames/airport/passport/painter.h"
#include "minigames/airport/passport/passport_manager.h"

namespace kestrow::Passport {

void PassportActing::OnStart() {
  level->spoke.Add(*this, &PassportActing::Arrive);
  level->judged.Add(*this, &PassportActing::React);
  page->firstStroke.Add(*this, [] { SoundManager::Play(WhichSound::Chalk); });
  ticks->SetCurrent(0);
}

void PassportActing::Arrive(const PassportLevelData&) {
  SoundManager::PlayRandom(WhichSound::Talk);
  readHint->SetActive(level->IsFirstLevel() && level->CharacterIndex() == 0);
  ticks->SetCurrent(level->CharacterIndex());
}

// A forger who is let go laughs; an honest traveller who is arrested protests.
void PassportActing::React(const PassportLevelData&, bool arrested, bool right) {
  readHint->SetActive(false);
  ticks->Decide(level->CharacterIndex(), right, true);
  if (right) return SoundManager::Play(WhichSound::Success2);
  SoundManager::PlayRandom(arrested ? WhichSound::MaleNo : WhichSound::BadLaugh);
}

// A marked passport waits for a stroke with no button on the screen: without a word, nothing says what to do.
// Drawing stays allowed until the next traveller comes, through an arrest that has put the passport away.
void PassportActing::OnUpdate() {
  const bool waits = painter->IsPainting() && level->settings.passportTra->IsActive() &&
                     !ui->ArrestPanelShown() && !ui->SuspiciousPanelShown();
  markHint->SetActive(waits && !level->settings.passport->IsTutorialShown());
}

void AddActing(PassportLevelManager& level, const ActingParts& parts) {
  auto& acting = level.GetNode().AddChild("Acting").Add<PassportActing>();
  acting.level = level;
  acting.ticks = parts.ticks;
  acting.readHint = parts.readHint;
  acting.markHint = parts.markHint;
  acting.page = parts.page;
  acting.painter = parts.painter;
  acting.ui = parts.ui;
}

}  // namespace kestrow::Passport
