/*
 * Runs the gear lever's close-up as a chain of steps held in _section. Begin puts the tools back
 * at their starts and enters Dondurme, where Unscrew turns a sideways drag into the knob's height
 * and turn. Once the knob is off, _section stays None until the crowbar has slid in; then Cikarma
 * lets Rock work the boot open. A fully open boot hands control to the MalManager for collecting.
 */
#include "minigames/border/border_check/vites_acma.h"

#include <algorithm>
#include <cmath>

#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "minigames/border/border_check/border_check_controller.h"
#include "minigames/border/border_check/border_measures.h"
#include "minigames/border/border_check/mal_manager.h"

namespace kestrow::BorderCheck {
namespace {

/// The knob's height as it sits, and where it comes off; a drag of 500 across turns it once.
constexpr float kKnobSeated = 3.5f, kKnobOff = 4.5f, kDragPerTurn = 500;
constexpr Vec3 kKnobSeatedTurn{0, 180, 0};
constexpr float kAway = -15;
constexpr float kKnobAwaySeconds = 0.5f;
constexpr float kBootAwaySeconds = 1;

}  // namespace

void VitesAcma::Begin(const CheckTool&) {
  settings.vitesTutorial->SetActive(false);
  settings.kanirtmaTutorial->SetActive(false);
  settings.kanirtmaCubugu->SetActive(false);
  settings.kanirtmaCubugu->SetLocalPosition(settings.cubukStart.position - Vec3(kCrowbarInset, 0, 0));
  settings.kanirtmaCubugu->SetLocalEuler(settings.cubukStart.euler);
  _inMechanicReady = true;
  settings.koruk->SetLocalPosition(settings.korukStart.position);
  settings.koruk->SetLocalEuler(settings.korukStart.euler);
  settings.vitesTopuzu->SetLocalPosition(settings.vitesStart.position);
  settings.vitesTopuzu->SetLocalEuler(settings.vitesStart.euler);
  _isDown = false;
  _section = StageSection::Dondurme;
}

// The knob's hint waits for the camera, which on its way in looks past the pillar and the wing mirror.
void VitesAcma::Arrived() {
  // If the knob came off before the camera arrived, the section has moved on and the hint stays
  // hidden.
  if (_section == StageSection::Dondurme) settings.vitesTutorial->SetActive(true);
}

void VitesAcma::TiltPiece(Node& piece) {
  if (!settings.isRandomAngleInit) return;
  // Replaces the piece's rotation rather than adding to it, so showing a piece again does not
  // build up its tilt.
  piece.SetLocalEuler({Random().Range(-10.0f, 10.0f), Random().Range(-20.0f, 20.0f), 0});
}

void VitesAcma::OnUpdate() {
  if (!_checkController || !_checkController->IsGameReady() || !_inMechanicReady) return;
  if (Pointer::WentUp()) _isDown = false;
  if (_section == StageSection::Dondurme) Unscrew();
  if (_section == StageSection::Cikarma) Rock();
}

void VitesAcma::Unscrew() {
  if (Pointer::WentDown()) {
    // Drags are measured from the pose at the press, so a knob let go halfway carries on from
    // there.
    _vitesStartRot = settings.vitesTopuzu->LocalEuler();
    _vitesStartPos = settings.vitesTopuzu->LocalPosition();
    _mouseStartPos = Pointer::Position();
    _isDown = true;
  }
  if (!Pointer::IsHeld() || !_isDown) return;
  // Dragging left unscrews the knob and lifts it; dragging right screws it back down.
  const float drag = _mouseStartPos.x - Pointer::Position().x;
  // From 3.5, a drag of 500 to the left gives 4.0 and one turn; 1000 gives 4.5, two turns, and the
  // knob is off.
  const float height = _vitesStartPos.y + drag * 0.5f / kDragPerTurn;
  const float shown = std::min(height, kKnobOff);
  Vec3 position = settings.vitesTopuzu->LocalPosition();
  // Dragged right past its seat, the knob stays there but the drag still counts: 100 too far must
  // be dragged back before it rises.
  if (shown <= kKnobSeated) {
    position.y = kKnobSeated;
    settings.vitesTopuzu->SetLocalEuler(kKnobSeatedTurn);
  } else {
    position.y = shown;
    settings.vitesTopuzu->SetLocalEuler({0, _vitesStartRot.y + drag * 360 / kDragPerTurn, 0});
  }
  settings.vitesTopuzu->SetLocalPosition(position);
  if (height < kKnobOff) return;
  // With no section set, neither Unscrew nor Rock runs while the crowbar slides in; the callback
  // opens the next one.
  _section = StageSection::None;
  SlideCrowbarIn(*settings.kanirtmaCubugu, settings.cubukStart.position).OnComplete([this] {
    _inMechanicReady = true;
    settings.vitesTutorial->SetActive(false);
    settings.kanirtmaTutorial->SetActive(true);
    _section = StageSection::Cikarma;
  });
  tween::MoveLocal(*settings.vitesTopuzu, Axis::Z, kAway, kKnobAwaySeconds);
}

void VitesAcma::Rock() {
  if (Pointer::WentDown()) {
    _kanirtmaStartRot = settings.kanirtmaCubugu->LocalEuler();
    _kapakStartRot = settings.koruk->LocalEuler();
    _mouseStartPos = Pointer::Position();
    _isDown = true;
    kapakArtisAmount2 = 0;
    artisAmount2 = 0;
    carpan = 1;
  }
  if (!Pointer::IsHeld() || !_isDown) return;
  // Counted in physics steps, one a drawn frame: holding still goes on rocking it.
  artisAmount2 += Time::PhysicsStep() * kRockSpeed * carpan;
  float angle = artisAmount2 + _kanirtmaStartRot.x;
  // The upper limit is 270 + 15 = 285 degrees: the bar is held there and carpan changes sign, so
  // later steps turn it back.
  if (angle >= _kanirtmaOriginAngle + _kanirtmaMiktari) {
    angle = _kanirtmaOriginAngle + _kanirtmaMiktari;
    artisAmount2 = _kanirtmaMiktari;
    carpan = -carpan;
  }
  if (angle <= _kanirtmaOriginAngle - _kanirtmaMiktari) {
    angle = _kanirtmaOriginAngle - _kanirtmaMiktari;
    artisAmount2 = _kanirtmaMiktari;
    carpan = -carpan;
  }
  const Vec3 current = settings.kanirtmaCubugu->LocalEuler();
  settings.kanirtmaCubugu->SetLocalEuler({angle, current.y, current.z});
  // Each held frame adds a fifth of the bar's swing, so a swing of 10 adds 2. The cap at 5 lets
  // the test below pass only when the boot is fully open.
  kapakArtisAmount2 =
      std::min(kapakArtisAmount2 + _kapakStartRot.z + std::abs(artisAmount2) / 5, _kapakMaxAngleMiktari);
  settings.koruk->SetLocalEuler({0, 0, kapakArtisAmount2});
  if (kapakArtisAmount2 < _kapakMaxAngleMiktari) return;
  settings.kanirtmaTutorial->SetActive(false);
  tween::MoveLocal(*settings.koruk, Axis::Z, kAway, kBootAwaySeconds);
  // Stops OnUpdate at its first check, so later presses no longer move the crowbar or the boot.
  _inMechanicReady = false;
  settings.kanirtmaCubugu->SetActive(false);
  _section = StageSection::None;
  SetMalActiveState(true);
  tween::Move(*settings.stage.cam, settings.stage._camToplamaPosition, kToCollection);
  tween::Rotate(*settings.stage.cam, settings.stage._camToplamaRotation, kToCollection);
  settings.stage.malManager->settings.collectTutorial->SetActive(true);
  SetMalColliderState(true);
  _section = StageSection::Toplama;
  settings.stage.malManager->StartCollecting(true);
}

}  // namespace kestrow::BorderCheck
