#include "minigames/airport/sniffer_dog/staging/suspect_acting.h"

#include "art/clips/acting.h"
#include "art/effects/effects.h"
#include "core/util/sound/sound_manager.h"
#include "minigames/airport/sniffer_dog/detection_dog_controller.h"
#include "minigames/airport/sniffer_dog/detection_dog_manager.h"
#include "minigames/airport/sniffer_dog/detection_dog_ui_controller.h"
#include "minigames/airport/sniffer_dog/traveller.h"
#include "minigames/common/walking.h"

namespace kestrow::SnifferDog {
namespace {

constexpr float kOpenAngle = 118;

}  // namespace

void SuspectActing::OnStart() {
  DetectionDogController& search = *level->detectionDogController;
  search.caught.Add(*this, &SuspectActing::Catch);
  search.startled.Add(*this, &SuspectActing::Startle);
  search.questioned.Add(*this, &SuspectActing::OpenSuitcase);
  level->detectionDogUIController->decided.Add(*this, &SuspectActing::Conclude);
  tableDog->GetAnimator().On("Bark", [] { SoundManager::PlayRandomSeries(WhichSound::DogBarking, 0.9f); });
}

void SuspectActing::OnUpdate() {
  const DetectionDogController& search = *level->detectionDogController;
  suspect->SetDistant(search.settings.GuiltySuitCase->IsActive() && search.GuiltyDistance() > kDetailWithin);
}

Vec3 SuspectActing::Overhead() const { return suspect->GetNode().Position() + kUp * 1.7f; }

void SuspectActing::Catch() {
  // The scooter may have come from any side, and the shot must hold it too.
  const Vec3 toScooter =
      level->detectionDogController->settings.segvay->Position() - suspect->GetNode().Position();
  level->GuiltyCam->lookOffset = toScooter * 0.8f + kUp * 0.6f;
  SoundManager::Play(WhichSound::FindItem);
  PlayEffect(GetNode(), Effect::Sparkle, Overhead());
}

void SuspectActing::Startle() {
  suspect->GetFace().Show(Expression::Shock);
  SoundManager::PlayRandom(suspect->GetOutfit().female ? WhichSound::FemaleScreamR : WhichSound::MaleScreamR);
  After(0.6f, [this] {
    PlayEffect(GetNode(), Effect::Dust,
               level->detectionDogController->settings.GuiltySuitCase->ToWorld({0, 0.25f, 0.2f}), 0.6f);
  });
}

void SuspectActing::OpenSuitcase() {
  // The table is in another room, so a blend would fly through walls.
  director->blendTime = 0;
  tableDog->SetSniffing(true);
  SoundManager::Play(WhichSound::Swipe);
  tween::RotateLocal(*lid, {kOpenAngle, 0, 0}, 0.45f).SetEase(Ease::OutBack);
  contents->SetLocalScale({1, 0.2f, 1});
  tween::Scale(*contents, 1, 0.4f).SetDelay(0.1f).SetEase(Ease::OutBack);
}

void SuspectActing::Conclude(bool arrested) {
  Node& camera = level->TableCam->GetNode();
  tween::MoveLocal(camera, wideShot.position, 0.8f).SetEase(Ease::InOutSine);
  tween::RotateLocal(camera, wideShot.euler, 0.8f).SetEase(Ease::InOutSine);
  tween::Scale(*contents, Vec3(1, 0.2f, 1), 0.2f);
  tween::RotateLocal(*lid, {}, 0.4f).SetEase(Ease::OutBounce);
  tableDog->SetSniffing(false);
  tableDog->SetBarking(level->IsGuilty());
  if (arrested) return;
  if (level->IsGuilty()) {
    StartRoutine(GetAway());
    return;
  }
  SoundManager::Play(suspect->GetOutfit().female ? WhichSound::FemaleWoho : WhichSound::MaleWoho);
  PlayEffect(GetNode(), Effect::Confetti, Overhead() - kUp, 0.7f);
}

Routine SuspectActing::GetAway() {
  SoundManager::PlayRandom(WhichSound::BadLaugh);
  co_await Seconds(2.1f);
  Node& node = suspect->GetNode();
  Node& suitcase = *level->detectionDogController->settings.GuiltyOpenSuitCase;
  SoundManager::Play(WhichSound::Woosh);
  suitcase.SetParent(suspect->Point(Attachment::Head));
  tween::JumpLocal(suitcase, kUp * 0.1f, 0.35f, {.height = 0.5f});
  tween::Scale(suitcase, 0.7f, 0.35f);
  Perform(*suspect, "Cheer");
  co_await Seconds(0.6f);
  const WalkOptions bolt{.clip = "PanicRun", .speed = 2.2f};
  StartRoutine(WalkTo(suspect, node.Position() + Vec3(6, 0, 1.5f), bolt));
  suspect->GetFace().Show(Expression::Laugh);
}

}  // namespace kestrow::SnifferDog
