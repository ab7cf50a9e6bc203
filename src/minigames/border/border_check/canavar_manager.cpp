/*
 * Runs the close-up in which a cover is cut loose. Begin arms the tool through Init with the hint
 * hidden, Arrived opens play, and from there OnUpdate turns held time into distance along the
 * cutting path. Manager and tool share the stage's section and readiness: the tool cuts only while
 * the section is Cikarma and the mechanic is ready. At the path's end CoverOff closes the section
 * and hands the cover to malManager.
 */
#include "minigames/border/border_check/canavar_manager.h"

#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "minigames/border/border_check/border_check_controller.h"
#include "minigames/border/border_check/border_measures.h"
#include "minigames/border/border_check/mal_manager.h"

namespace kestrow::BorderCheck {
namespace {

// World units per second: the default way of 2.85 takes about 1.43 seconds of holding, added up
// over all presses.
constexpr float kCutSpeed = 2;
constexpr float kGrinderSoundGate = 3;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeStrength = 0.005f;

}  // namespace

void CanavarManager::Begin(const CheckTool& tool) {
  _canavarTool = tool.tool->Require<CanavarTool>();
  _canavarTool->Init(*settings.cuttingPath, *settings.kapak, settings.pathDistanceEndPoint,
                     settings.kapakPosToGo, *this, *_checkController);
  if (settings.stage.kisimim) settings.stage.kisimim->SetActive(true);
  settings.tutorial->SetActive(false);
  settings.kapak->SetLocalPosition(settings.kapakPos);
  _section = StageSection::Cikarma;
}

void CanavarManager::Arrived() {
  settings.tutorial->SetActive(true);
  SetMechanicReady(true);
}

void CanavarTool::Init(SplinePath& path, Node& cover, float endDistance, Vec3 coverTarget, BorderStage& stage,
                       BorderCheckController& controller) {
  distanceTravelled = 0;
  _firstTouch = true;
  _path = path;
  _kapak = cover;
  _pathDistanceEndPoint = endDistance;
  _kapakPosToGo = coverTarget;
  _borderStage = stage;
  _checkController = controller;
  _camTitresimTween.Kill();
  for (const Handle<Node>& part : settings.canavarSpinObjs) part->SetActive(false);
  settings.canavarSpinAnimator->SetEnabled(false);
  settings.kanirtmaCubugu->SetActive(true);
  path.Place(*settings.kanirtmaCubugu, 0);
  _isDown = false;
  stage.SetSection(StageSection::Cikarma);
  _isActive = true;
}

void CanavarTool::OnEnable() {
  // Enabling disarms the tool, so Init has to run after its object is shown, or OnUpdate returns
  // at once.
  _isActive = false;
  _firstTouch = true;
}

void CanavarTool::OnUpdate() {
  if (!_isActive || !_borderStage || !_checkController || !_checkController->IsGameReady() ||
      !_borderStage->IsMechanicReady() || _borderStage->Section() != StageSection::Cikarma)
    return;
  // A finger already down on the first frame of play counts as a press, since its WentDown passed
  // while the checks above still returned.
  if (Pointer::WentDown() || (_firstTouch && Pointer::IsHeld())) StartSpinning();
  _firstTouch = false;
  if (Pointer::IsHeld() && _isDown) {
    // The clamp lands the last step on the end itself: from 2.84 a step of 0.03 gives 2.85, not
    // 2.87.
    distanceTravelled = std::min(distanceTravelled + kCutSpeed * Time::Delta(), _pathDistanceEndPoint);
    _path->Place(*settings.kanirtmaCubugu, distanceTravelled);
    if (distanceTravelled >= _pathDistanceEndPoint) return CoverOff();
  }
  if (Pointer::WentUp()) StopSpinning();
}

void CanavarTool::StartSpinning() {
  _isDown = true;
  settings.canavarSpinAnimator->SetEnabled(true);
  for (const Handle<Node>& part : settings.canavarSpinObjs) part->SetActive(true);
  // The shake loops for ever, so whatever ends the cutting has to kill it, as StopSpinning and
  // CoverOff do.
  _camTitresimTween =
      tween::ShakePosition(*settings.cam, Vec3(kShakeStrength), kShakeSeconds, {.vibrato = 10})
          .SetEase(Ease::Linear)
          .SetLoops(kForever);
  SoundManager::PlaySeries(WhichSound::Grinder, kGrinderSoundGate);
}

void CanavarTool::StopSpinning() {
  SoundManager::Stop(WhichSound::Grinder);
  _isDown = false;
  settings.canavarSpinAnimator->SetEnabled(false);
  for (const Handle<Node>& part : settings.canavarSpinObjs) part->SetActive(false);
  _camTitresimTween.Kill();
}

void CanavarTool::CoverOff() {
  SoundManager::Stop(WhichSound::Grinder);
  BorderStage& stage = *_borderStage;
  // With the section at None, OnUpdate returns early from the next frame, so the cut cannot reach
  // its end twice.
  stage.SetSection(StageSection::None);
  _isDown = false;
  if (Node* hint = stage.Tutorial()) hint->SetActive(false);
  settings.kanirtmaCubugu->SetActive(false);
  _camTitresimTween.Kill();
  settings.malManager->CoverOff(stage, *_kapak, _kapakPosToGo, _checkController->checkStage().item.isHarmful);
}

}  // namespace kestrow::BorderCheck
