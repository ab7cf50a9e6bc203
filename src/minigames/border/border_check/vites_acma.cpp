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
  vitesTutorial->SetActive(false);
  kanirtmaTutorial->SetActive(false);
  kanirtmaCubugu->SetActive(false);
  kanirtmaCubugu->SetLocalPosition(cubukStart.position - Vec3(kCrowbarInset, 0, 0));
  kanirtmaCubugu->SetLocalEuler(cubukStart.euler);
  _inMechanicReady = true;
  koruk->SetLocalPosition(korukStart.position);
  koruk->SetLocalEuler(korukStart.euler);
  vitesTopuzu->SetLocalPosition(vitesStart.position);
  vitesTopuzu->SetLocalEuler(vitesStart.euler);
  _isDown = false;
  _section = StageSection::Dondurme;
}

// The knob's hint waits for the camera, which on its way in looks past the pillar and the wing mirror.
void VitesAcma::Arrived() {
  if (_section == StageSection::Dondurme) vitesTutorial->SetActive(true);
}

void VitesAcma::TiltPiece(Node& piece) {
  if (!isRandomAngleInit) return;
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
    _vitesStartRot = vitesTopuzu->LocalEuler();
    _vitesStartPos = vitesTopuzu->LocalPosition();
    _mouseStartPos = Pointer::Position();
    _isDown = true;
  }
  if (!Pointer::IsHeld() || !_isDown) return;
  // Dragging left unscrews the knob and lifts it; dragging right screws it back down.
  const float drag = _mouseStartPos.x - Pointer::Position().x;
  const float height = _vitesStartPos.y + drag * 0.5f / kDragPerTurn;
  const float shown = std::min(height, kKnobOff);
  Vec3 position = vitesTopuzu->LocalPosition();
  if (shown <= kKnobSeated) {
    position.y = kKnobSeated;
    vitesTopuzu->SetLocalEuler(kKnobSeatedTurn);
  } else {
    position.y = shown;
    vitesTopuzu->SetLocalEuler({0, _vitesStartRot.y + drag * 360 / kDragPerTurn, 0});
  }
  vitesTopuzu->SetLocalPosition(position);
  if (height < kKnobOff) return;
  _section = StageSection::None;
  SlideCrowbarIn(*kanirtmaCubugu, cubukStart.position).OnComplete([this] {
    _inMechanicReady = true;
    vitesTutorial->SetActive(false);
    kanirtmaTutorial->SetActive(true);
    _section = StageSection::Cikarma;
  });
  tween::MoveLocal(*vitesTopuzu, Axis::Z, kAway, kKnobAwaySeconds);
}

void VitesAcma::Rock() {
  if (Pointer::WentDown()) {
    _kanirtmaStartRot = kanirtmaCubugu->LocalEuler();
    _kapakStartRot = koruk->LocalEuler();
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
  const Vec3 current = kanirtmaCubugu->LocalEuler();
  kanirtmaCubugu->SetLocalEuler({angle, current.y, current.z});
  kapakArtisAmount2 =
      std::min(kapakArtisAmount2 + _kapakStartRot.z + std::abs(artisAmount2) / 5, _kapakMaxAngleMiktari);
  koruk->SetLocalEuler({0, 0, kapakArtisAmount2});
  if (kapakArtisAmount2 < _kapakMaxAngleMiktari) return;
  kanirtmaTutorial->SetActive(false);
  tween::MoveLocal(*koruk, Axis::Z, kAway, kBootAwaySeconds);
  _inMechanicReady = false;
  kanirtmaCubugu->SetActive(false);
  _section = StageSection::None;
  SetMalActiveState(true);
  tween::Move(*cam, _camToplamaPosition, kToCollection);
  tween::Rotate(*cam, _camToplamaRotation, kToCollection);
  malManager->settings.collectTutorial->SetActive(true);
  SetMalColliderState(true);
  _section = StageSection::Toplama;
  malManager->StartCollecting(true);
}

}  // namespace kestrow::BorderCheck
