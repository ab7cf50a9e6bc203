/*
 * Lets the player prise a cover loose with a crowbar. Begin gathers the scene's poses into a job
 * for the tool's Init, which slides the crowbar in and only then marks the stage ready. From there
 * each held frame goes through Rock, which swings the crowbar and feeds the swing into the cover's
 * angle, until that angle passes its limit and CoverOff gives the cover to malManager.
 */
#include "minigames/border/border_check/kanirtma_manager.h"

#include <cmath>

#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "minigames/border/border_check/border_check_controller.h"
#include "minigames/border/border_check/border_measures.h"
#include "minigames/border/border_check/mal_manager.h"

namespace kestrow::BorderCheck {
namespace {

constexpr float kSlideAfter = 1;
constexpr float kCrowbarSoundGate = 0.3f;

}  // namespace

void KanirtmaManager::Begin(const CheckTool& tool) {
  _kanirtmaTool = tool.tool->Require<KanirtmaTool>();
  if (settings.stage.kisimim) settings.stage.kisimim->SetActive(true);
  settings.tutorial->SetActive(false);
  _kanirtmaTool->Init({.kapak = settings.kapak,
                       .rotateDirection = settings.crowbar.rotateDirection,
                       .kapakPosToGo = settings.kapakPosToGo,
                       .cubukStart = settings.cubukStart,
                       .kapakStart = settings.kapakStart,
                       .settings = settings.crowbar},
                      *this, *_checkController);
}

// Without isRandomAngleInit the piece keeps the pose it already has.
void KanirtmaManager::TiltPiece(Node& piece) {
  if (settings.isRandomAngleInit) piece.SetLocalEuler({-90, Random().Range(-5.0f, 5.0f), 0});
}

void KanirtmaTool::Init(const Job& job, BorderStage& stage, BorderCheckController& controller) {
  job_ = job;
  _borderStage = stage;
  _checkController = controller;
  _isActive = true;
  Node& crowbar = *settings.kanirtmaCubugu;
  // Play opens only after the one-second delay and the slide. The stage is held by handle and
  // tested, since it may be gone by the time the tween ends.
  SlideCrowbarIn(crowbar, job.cubukStart.position).SetDelay(kSlideAfter).OnComplete([stage = Handle(stage)] {
    if (!stage) return;
    stage->SetMechanicReady(true);
    if (Node* hint = stage->Tutorial()) hint->SetActive(true);
  });
  crowbar.SetLocalEuler(job.cubukStart.euler);
  job.kapak->SetLocalPosition(job.kapakStart.position);
  job.kapak->SetLocalEuler(job.kapakStart.euler);
  _isDown = false;
  stage.SetSection(StageSection::Cikarma);
}

void KanirtmaTool::OnUpdate() {
  if (!_borderStage || !_checkController || !_checkController->IsGameReady() ||
      !_borderStage->IsMechanicReady() || _borderStage->Section() != StageSection::Cikarma)
    return;
  // Only a new press counts: a finger held since before the stage was ready does nothing until it
  // is lifted and put down again.
  if (Pointer::WentDown()) {
    _kanirtmaStartRot = settings.kanirtmaCubugu->LocalEuler();
    _kapakStartRot = job_.kapak->LocalEuler();
    _mouseStartPos = Pointer::Position();
    _isDown = true;
    if (Node* hint = _borderStage->Tutorial()) hint->SetActive(false);
    SoundManager::PlaySeries(WhichSound::Kanirtma, kCrowbarSoundGate);
    kapakArtisAmount = 0;
    artisAmount = 0;
    carpan = 1;
  }
  if (Pointer::IsHeld() && _isDown) Rock();
  if (Pointer::WentUp()) {
    _isDown = false;
    SoundManager::Stop(WhichSound::Kanirtma);
  }
}

void KanirtmaTool::Rock() {
  const CrowbarSettings& s = job_.settings;
  const bool aboutX = job_.rotateDirection == RotateDirection::x;
  artisAmount += Time::Delta() * kRockSpeed * carpan;
  float angle = artisAmount + (aboutX ? _kanirtmaStartRot.x : _kanirtmaStartRot.y);
  // At the top of the swing the angle is held and carpan turns the motion round. With origin and
  // start at 0 and a kanirtmaMiktari of 10, 10.4 becomes 10 and the next frame moves back down.
  if (angle >= s.kanirtmaOriginAngle + s.kanirtmaMiktari) {
    angle = s.kanirtmaOriginAngle + s.kanirtmaMiktari;
    artisAmount = s.kanirtmaMiktari;
    carpan = -carpan;
  }
  if (angle <= s.kanirtmaOriginAngle - s.kanirtmaMiktari) {
    angle = s.kanirtmaOriginAngle - s.kanirtmaMiktari;
    artisAmount = s.kanirtmaMiktari;
    carpan = -carpan;
  }
  const Vec3 current = settings.kanirtmaCubugu->LocalEuler();
  settings.kanirtmaCubugu->SetLocalEuler(aboutX ? Vec3(angle, current.y, current.z)
                                                : Vec3(current.x, angle, current.z));
  // The size of the swing counts, not its side: -6 and 6 over a factor of 30 both give 0.2. The
  // factor must not be zero.
  const float swing = std::abs(artisAmount) / s.artisAmountFactors.y;
  const float limit = s.maxAngleEk + s.kapakMaxAngleMiktari;
  // The two tests face opposite ways: about x the cover is free at or above the limit, otherwise
  // at or below it, so a job's limit has to suit its direction.
  bool done = false;
  if (aboutX) {
    kapakArtisAmount += _kapakStartRot.x + swing;
    done = kapakArtisAmount >= limit;
    if (done) kapakArtisAmount = limit;
    job_.kapak->SetLocalEuler({kapakArtisAmount, 0, 0});
  } else {
    // Read about y or z as the direction says, but turned about y either way.
    const float start = job_.rotateDirection == RotateDirection::y ? _kapakStartRot.y : _kapakStartRot.z;
    kapakArtisAmount = kapakArtisAmount - start + swing;
    done = kapakArtisAmount <= limit;
    if (done) kapakArtisAmount = limit;
    job_.kapak->SetLocalEuler({0, kapakArtisAmount, 0});
  }
  if (done) CoverOff();
}

void KanirtmaTool::CoverOff() {
  SoundManager::Stop(WhichSound::Kanirtma);
  BorderStage& stage = *_borderStage;
  // Readiness and section are both shut before the hand-over, and either one stops OnUpdate, so
  // Rock does not go on turning a cover that has come off.
  stage.SetMechanicReady(false);
  settings.kanirtmaCubugu->SetActive(false);
  stage.SetSection(StageSection::None);
  settings.malManager->CoverOff(stage, *job_.kapak, job_.kapakPosToGo,
                                _checkController->checkStage().item.isHarmful);
}

}  // namespace kestrow::BorderCheck
