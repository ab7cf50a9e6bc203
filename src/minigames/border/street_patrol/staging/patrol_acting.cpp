/*
 * Turns the patrol's events into sounds, effects, camera shakes and hints on the screen. OnCreate
 * does the wiring: it registers with the rules as a listener and subscribes to the officer's
 * controllers, the dialog, the crew and the animators of the suspects. From then on the handlers
 * do the work as events come in, and OnUpdate only keeps the aim hint up to date. The handlers
 * reach the current variant through the game each time, so its controllers must be in place before
 * OnCreate runs.
 */
#include "minigames/border/street_patrol/staging/patrol_acting.h"

#include "art/effects/camera_shake.h"
#include "art/effects/effects.h"
#include "art/people/figure.h"
#include "art/ui/kit.h"
#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "minigames/border/street_patrol/cam_controller.h"
#include "minigames/border/street_patrol/char_controller.h"
#include "minigames/border/street_patrol/chase/char_cather_controller.h"
#include "minigames/border/street_patrol/chase/randomized_run_road_manager.h"
#include "minigames/border/street_patrol/staging/measures.h"
#include "minigames/border/street_patrol/street_cop_game_manager.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"
#include "minigames/border/street_patrol/suspects/npc_controller.h"
#include "minigames/border/street_patrol/suspects/npc_dialog_controller.h"
#include "minigames/border/street_patrol/suspects/take_down_crew.h"

namespace kestrow::CopPatrol {
namespace {

constexpr float kZoomedFieldOfView = 33;

// Read at the moment of the call, so an effect starts where the animation has carried the body and
// not at the figure's feet.
Vec3 PlaceOf(const Figure& figure, Bone bone) { return figure.BoneNode(bone).Position(); }

}  // namespace

// The officer's figure is looked up once, beneath the character controller, so the current variant
// must already have its officer when this is constructed.
PatrolActing::PatrolActing(StreetCop_GameManager& game, PatrolCast cast, const PatrolHud& hud)
    : game_(game),
      cast_(std::move(cast)),
      hud_(hud),
      officer_(game.CurrentVariant().charControllerRef->GetNode().Find<Figure>()) {}

void PatrolActing::OnCreate() {
  game_->settings.rules->Listen(*this);
  FollowChecks();
  FollowTakeDowns();
  FollowChase();
}

void PatrolActing::OnUpdate() {
  // Once set, this stays set: the aim hint doesn't come back when the first suspect is dealt with
  // and Suspect() is empty again.
  hasFoundSomeone_ |= static_cast<bool>(game_->settings.rules->Suspect());
  hud_.aimHint->SetActive(!hasFoundSomeone_ && game_->CurrentVariant().charControllerRef->IsActive());
}

void PatrolActing::FollowChecks() {
  game_->CurrentVariant().charControllerRef->disguised.Add(*this, &PatrolActing::Disguise);
  game_->CurrentVariant().camController->arrived.Add([] { SoundManager::Play(WhichSound::Camera); });
  hud_.ui->settings.dialogController->chosen.Add(*this, &PatrolActing::OnChosen);
}

// Acts only for a suspect marked isRemaining. None moves the camera for the arrest, ARREST adds
// the sparkle and the taser, and other choices pass without a show. The rules must have a current
// suspect when a choice arrives, as it is dereferenced at once.
void PatrolActing::OnChosen(DialogSelectionType choice) {
  NpcControllerBase& npc = *game_->settings.rules->Suspect();
  if (!npc.check().isRemaining) return;
  if (choice == DialogSelectionType::None) game_->CurrentVariant().camController->RemainingArrestRePos();
  if (choice != DialogSelectionType::ARREST) return;
  // The offset is added along the world's axes, so it doesn't turn with the suspect.
  PlayEffect(GetNode(), Effect::Sparkle, npc.GetNode().Position() + Vec3(-0.2f, 1.77f, 0.1f), kTownScale);
  SoundManager::Play(WhichSound::Taser);
}

// The current marker moves on whether the decision was right or wrong: after slot 2 it is 3. Only
// the failure mark and the sound depend on the outcome.
void PatrolActing::OnDecided(int slot, bool right) {
  if (!right) hud_.markers->MarkFailed(slot);
  hud_.markers->SetCurrent(slot + 1);
  if (right) SoundManager::Play(WhichSound::Success2);
}

void PatrolActing::Disguise() {
  Outfit outfit = officer_->GetOutfit();
  // The changed outfit gets an id of its own, so that it can't be taken for the uniform it was
  // copied from.
  outfit.id += " undercover";
  outfit.top = outfit.sleeveColor = palette::kKhaki;
  outfit.bottom = palette::kCocoa;
  outfit.sleeves = outfit.legs = Cover::Long;
  // The uniform's garments go first, or the disguise would be worn on top of them.
  outfit.wear.clear();
  for (const char* garment :
       {"cropped hairBlack", "fedora tan cocoa", "shades ink gold", "moustache hairBlack", "lapels tan snow",
        "coatTails khaki", "belt brown gold"}) {
    outfit = outfit.Wearing(garment);
  }
  officer_->Wear(outfit);
  using enum Attachment;
  // Whatever hangs on the arms and shoulders is no part of the outfit's fields changed above, so
  // these points are switched off separately.
  for (const Attachment insignia : {LeftArm, RightArm, LeftShoulder, RightShoulder})
    officer_->Point(insignia).SetActive(false);
  SoundManager::Play(WhichSound::Woosh);
}

void PatrolActing::Puff(const Node& where) {
  PlayEffect(GetNode(), Effect::Poof, where.Position() + kUp, kTownScale * 0.8f);
}

void PatrolActing::FollowTakeDowns() {
  TakeDownCrew& crew = *cast_.crew;
  game_->CurrentVariant().camController->takenAway.Add(*this, &PatrolActing::ZoomOnTakeDown);
  // The same puff covers both the partner's appearance and his leaving, at the place where he
  // stands at that moment.
  for (Event<>* cameOrWent : {&crew.settings.takeDowns->began, &crew.settings.takeDowns->finished})
    cameOrWent->Add(*this, [this] { Puff(cast_.crew->settings.fightherCop->GetNode()); });
  crew.loaded.Add(*this, [this] {
    SoundManager::PlayRandom(WhichSound::Ugh);
    SoundManager::Play(WhichSound::Woosh);
    ShakeCamera(*game_->CurrentVariant().camController->settings.mCamera, 0.6f);
  });
  // Each callback copies the handle, since the loop's reference is gone by the time a blow lands.
  // Hit and Land come from the suspect's own animator, so effects keep time with the victim's
  // clip.
  for (const Handle<NpcController>& npc : cast_.suspects) {
    npc->settings.figure->BodyAnimator().On("Hit", *this, [this, npc] { Blow(*npc->settings.figure); });
    npc->settings.figure->BodyAnimator().On("Land", *this, [this, npc] { Land(*npc->settings.figure); });
    // partnerNpc is filled in only for suspects with a companion, so it is read when the event
    // fires and not while subscribing.
    npc->partnerLeft.Add(*this, [this, npc] { Puff(*npc->settings.partnerNpc); });
  }
}

// The officer walks on as the take-down begins, which left to itself the camera would show small or not at
// all.
void PatrolActing::ZoomOnTakeDown() {
  CamController& camera = *game_->CurrentVariant().camController;
  const auto zoom = [&camera](float to, float seconds) {
    return tween::Field(*camera.settings.mCamera, &Camera::fieldOfView, to, seconds);
  };
  // Finishes an earlier zoom that is still running, so that two sequences don't pull at the same
  // field of view.
  zoom_.Complete();
  // A point 1.6 up and 0.7 in front of the suspect, worked out once. The camera keeps to that spot
  // even if the suspect is moved during the take-down.
  const Vec3 scene = game_->settings.rules->Suspect()->GetNode().ToWorld({0, 1.6f, 0.7f});
  const Handle<Node> aim = camera.Track(GetNode().AddChild("TakeDown", {.position = scene}));
  // Zooms in for 0.35 s and holds for 1.35 s. At 1.7 s the camera gets back the aim that Track
  // returned above, then widens for 0.7 s, which makes 2.4 s in all.
  zoom_ = Sequence(camera)
              .Append(zoom(kZoomedFieldOfView, 0.35f))
              .AppendInterval(1.35f)
              .AppendCallback([&camera, aim] { camera.Track(aim); })
              .Append(zoom(kPatrolFieldOfView, 0.7f).SetEase(Ease::InOutSine));
}

void PatrolActing::Blow(Figure& victim) {
  PlayEffect(GetNode(), Effect::HitStars, PlaceOf(victim, Bone::Neck), kTownScale);
  SoundManager::PlayRandom(WhichSound::Punches);
  SoundManager::Play(victim.GetOutfit().female ? WhichSound::FemaleHit : WhichSound::MaleHit);
  ShakeCamera(*game_->CurrentVariant().camController->settings.mCamera, 0.9f);
  Helper::Vibrate(VibrationType::Medium);
}

void PatrolActing::Land(Figure& fallen) {
  // Multiplying by (1, 0, 1) drops the height, so the dust rises from the ground: hips at (2, 0.9,
  // 40) give (2, 0, 40).
  PlayEffect(GetNode(), Effect::Dust, PlaceOf(fallen, Bone::Hips) * Vec3(1, 0, 1), kTownScale);
  SoundManager::Play(WhichSound::Tekme);
  ShakeCamera(*game_->CurrentVariant().camController->settings.mCamera, 0.6f);
}

// The radio call takes the hint's place at the top of the screen for as long as it speaks.
Routine PatrolActing::ShowChaseHint() {
  constexpr float kRadioCallSeconds = 2.3f;
  co_await RealSeconds(kRadioCallSeconds);
  // The handle is tested because the screen may have gone during the wait.
  if (hud_.chaseHint) hud_.chaseHint->SetActive(true);
}

void PatrolActing::FollowChase() {
  CharController& cop = *game_->CurrentVariant().charControllerRef;
  cop.settings.currentCharCatherController->crashed.Add(*this, &PatrolActing::Crash);
  cop.settings.currentCharCatherController->dodged.Add([] { SoundManager::Play(WhichSound::Woosh); });
}

void PatrolActing::OnChaseContinued() {
  hud_.markers->GetNode().SetActive(false);
  hud_.chaseStrip->SetActive(true);
  // The hint is a child of the strip and would show along with it, so it is hidden here until the
  // routine's wait is over.
  hud_.chaseHint->SetActive(false);
  StartRoutine(ShowChaseHint());
  // Hung on the officer so that the trail runs along with him, and so that OnLeapt can find it
  // there to stop it.
  PlayEffect(GetNode(), Effect::DustTrail, officer_->GetNode().Position(), kTownScale)
      .GetNode()
      .SetParent(officer_->GetNode());
}

void PatrolActing::OnStumbled(int failed) {
  if (failed > std::ssize(hud_.chances)) return;
  // Chances go out from the end of the row. With three of them, the first failure dims index 2 and
  // the third index 0; `failed` counts from one.
  Graphic& chance = *hud_.chances[hud_.chances.size() - failed];
  chance.greyscale = 1;
  chance.color = kWhite.WithAlpha(0.4f);
  kit::Bump(chance.GetNode());
}

void PatrolActing::OnLeapt(bool /*catches*/) {
  hud_.chaseStrip->SetActive(false);
  // Relies on the dust trail that OnChaseContinued put beneath the officer.
  officer_->GetNode().Find<ParticleEffect>()->Stop();
}

// The runner laughs as he gets away, once the shell has heard of it.
void PatrolActing::OnEnded() {
  if (game_->settings.rules->CurrentStep() == PatrolRules::Step::Escaped)
    SoundManager::PlayRandom(WhichSound::BadLaugh);
}

void PatrolActing::Crash(DodgeItemController& obstacle) {
  constexpr float kImpact = 0.1f, kFlight = 0.7f;
  Node& prop = obstacle.GetNode().Child(0);
  // An obstacle to be dodged to the right flies off towards -x, and one for any other direction
  // towards +x.
  const float side = obstacle.ItemDir == SwiperDir::right ? -1 : 1;
  // The throw waits 0.1 s for the impact, then lasts 0.7 s and ends 9 units further along the
  // road. The turn below shares both times, so the tumbling stops on landing.
  tween::Jump(prop, prop.Position() + Vec3(4.5f * side, 0, 9), kFlight, {.height = 3.5f}).SetDelay(kImpact);
  tween::RotateLocal(prop, {360, 70 * side, 0}, kFlight).SetRelative().SetDelay(kImpact);
  PlayEffect(GetNode(), Effect::HitStars, prop.Position() + kUp * 2.0f, kTownScale * 1.4f);
  SoundManager::Play(WhichSound::CarCrash2);
  SoundManager::PlayRandom(WhichSound::Ugh);
  ShakeCamera(*game_->CurrentVariant().camController->settings.mCamera, 1.6f);
}

}  // namespace kestrow::CopPatrol
