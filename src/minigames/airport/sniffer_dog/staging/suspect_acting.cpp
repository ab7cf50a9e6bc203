#include "minigames/airport/sniffer_dog/staging/suspect_acting.h"

#include "art/clips/acting.h"
#include "art/effects/effects.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/screen.h"
#include "engine/frame/time.h"
#include "minigames/airport/sniffer_dog/detection_dog_controller.h"
#include "minigames/airport/sniffer_dog/detection_dog_manager.h"
#include "minigames/airport/sniffer_dog/detection_dog_ui_controller.h"
#include "minigames/airport/sniffer_dog/staging/traveller.h"
#include "minigames/common/take_downs.h"
#include "minigames/common/walking.h"

namespace kestrow::SnifferDog {
namespace {

constexpr float kOpenAngle = 118;

}  // namespace

void SuspectActing::OnStart() {
  DetectionDogController& search = *level->settings.detectionDogController;
  search.caught.Add(*this, &SuspectActing::Catch);
  search.startled.Add(*this, &SuspectActing::Startle);
  search.questioned.Add(*this, &SuspectActing::OpenSuitcase);
  level->settings.detectionDogUIController->decided.Add(*this, &SuspectActing::Conclude);
  // Until the blow the officer flies in from beyond the picture, as he should.
  level->settings.detectionArrestAnimationController->struck.Add(*this, [this] { hasStruck_ = true; });
  tableDog->GetAnimator().On("Bark", [] { SoundManager::PlayRandomSeries(WhichSound::DogBarking, 0.9f); });
}

void SuspectActing::OnUpdate() {
  const DetectionDogController& search = *level->settings.detectionDogController;
  suspect->SetDistant(search.settings.GuiltySuitCase->IsActive() && search.GuiltyDistance() > kDetailWithin);
  if (hasStruck_) FollowTheTakeDown();
}

// The kick's officer rolls away to one side of the suspect, who stands at the room's middle, and the
// knee's lands on the other: the camera keeps the wide shot's height and turn, eases sideways to halfway
// between them and widens its view as far as holds both in the picture, and stays so for the puff in which
// the officer goes.
void SuspectActing::FollowTheTakeDown() {
  constexpr float kEasing = 12, kMargin = 1.4f;  // The margin holds a body that lies beside its hips.
  constexpr float kPuffSeconds = 0.7f;
  const ArrestAnimationController& takeDowns = *level->settings.detectionArrestAnimationController;
  VirtualCamera& shot = *level->settings.TableCam;
  Node& camera = shot.GetNode();
  sinceOfficerWent_ += Time::Delta();
  for (const TakeDownMove move : {TakeDownMove::FlyingKick, TakeDownMove::FlyingKnee}) {
    Node& officer = *takeDowns.OfficersOf(move).at(0);
    if (const Figure* figure = officer.IsActive() ? officer.Find<Figure>() : nullptr) {
      officerAside_ = camera.Parent()->ToLocal(figure->BoneNode(Bone::Hips).Position()).x;
      sinceOfficerWent_ = 0;
    }
  }
  const float aside = sinceOfficerWent_ < kPuffSeconds ? officerAside_ / 2 : 0;
  const float ease = 1 - std::exp(-kEasing * Time::Delta());
  Vec3 at = camera.LocalPosition();
  at.x = Lerp(at.x, wideShot.position.x + aside, ease);
  camera.SetLocalPosition(at);
  const float depth = camera.ToLocal(camera.Parent()->Position()).z;
  const float halfWidth = std::abs(aside) + kMargin;
  const float wanted = 2 * std::atan(halfWidth * Screen::Size().y / Screen::Size().x / depth) * kRadToDeg;
  shot.fieldOfView = Lerp(*shot.fieldOfView, std::max(kTableFieldOfView, wanted), ease);
}

Vec3 SuspectActing::Overhead() const { return suspect->GetNode().Position() + kUp * 1.7f; }

void SuspectActing::Catch() {
  // The scooter may have come from any side, and the shot must hold it too.
  const Vec3 toScooter =
      level->settings.detectionDogController->settings.segvay->Position() - suspect->GetNode().Position();
  level->settings.GuiltyCam->lookOffset = toScooter * 0.8f + kUp * 0.6f;
  SoundManager::Play(WhichSound::FindItem);
  PlayEffect(GetNode(), Effect::Sparkle, Overhead());
}

void SuspectActing::Startle() {
  suspect->GetFace().Show(Expression::Shock);
  SoundManager::PlayRandom(suspect->GetOutfit().female ? WhichSound::FemaleScreamR : WhichSound::MaleScreamR);
  After(0.6f, [this] {
    PlayEffect(GetNode(), Effect::Dust,
               level->settings.detectionDogController->settings.GuiltySuitCase->ToWorld({0, 0.25f, 0.2f}),
               0.6f);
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
  Node& camera = level->settings.TableCam->GetNode();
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
  Node& suitcase = *level->settings.detectionDogController->settings.GuiltyOpenSuitCase;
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
