#include "minigames/border/border_check/koltuk_kesme.h"

#include <algorithm>

#include "core/util/sound/sound_manager.h"
#include "engine/frame/screen.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "minigames/border/border_check/border_check_controller.h"
#include "minigames/border/border_check/border_measures.h"
#include "minigames/border/border_check/mal_manager.h"

namespace kestrow::BorderCheck {
namespace {

/// Along the seam, where the cut is through.
constexpr float kSeamLength = 0.32f;
/// The blade rasps through the cover as long as it moves on, a cut sound at most this often.
constexpr float kCutSoundGate = 0.25f;
/// The cut as drawn while the blade runs: a slit, up to this much of the open seat.
constexpr float kSlit = 2;
constexpr float kHandsStart = 1.055f, kHandsIn = 0.95f, kHandsOut = 2;
/// Of the hands' way out, in hundredths; the seat is open when the dragged hand is this near its limit.
constexpr float kHandsWay = 1.05f, kOpenWithin = 2;
constexpr Color kLining{0.1792453f, 0.0864595f, 0, 0.9f};

void SetLocalX(Node& node, float x) {
  Vec3 position = node.LocalPosition();
  position.x = x;
  node.SetLocalPosition(position);
}

}  // namespace

void KoltukKesme::Begin(const CheckTool&) {
  distanceTravelled = 0;
  for (const Handle<Node>& hint : {settings.el3DParent, settings.acmaTutorial, settings.tutorial})
    hint->SetActive(false);
  settings.koltukMeshAnimator->SetEnabled(false);
  settings.koltukMesh->SetWeight(0, 0);
  SetLocalX(*settings.solEl, kHandsStart);
  SetLocalX(*settings.sagEl, -kHandsStart);
  settings.seam->Place(*_checkTool, 0);
  settings.koltukAstar->Slot(0).color = kLining;
  _isDown = false;
  _section = StageSection::Cikarma;
}

void KoltukKesme::Arrived() {
  settings.tutorial->SetActive(true);
  _inMechanicReady = true;
  _checkTool->SetActive(true);
  settings.stage.kisimim->SetActive(true);
}

void KoltukKesme::CloseKisimim() {
  for (const Handle<Node>& hint : {settings.acmaTutorial, settings.el3DParent}) {
    if (hint) hint->SetActive(false);
  }
  if (settings.koltukMeshAnimator) settings.koltukMeshAnimator->SetEnabled(false);
  if (settings.koltukMesh) settings.koltukMesh->SetWeight(0, 0);
  HideToplamKisimlar();
}

void KoltukKesme::OnUpdate() {
  // The hands hold the flaps open until the goods are taken, then let go: left lying in the emptied tray,
  // they looked like two more things to collect.
  if (_section == StageSection::Toplama && settings.el3DParent->IsActive() &&
      std::ranges::none_of(Mallar(),
                           [](const Handle<MalEvent>& piece) { return piece->GetNode().IsActive(); }))
    settings.el3DParent->SetActive(false);
  if (!_checkController || !_checkController->IsGameReady() || !_inMechanicReady) return;
  if (Pointer::WentUp()) _isDown = false;
  if (_section == StageSection::Cikarma) Cut();
  if (_section == StageSection::Acma) Open();
}

void KoltukKesme::Cut() {
  if (Pointer::WentDown()) {
    _distanceTravelledStart = distanceTravelled;
    startMousePos = Pointer::Position();
    _isDown = true;
    settings.tutorialHand->SetActive(false);
  }
  if (!Pointer::IsHeld() || !_isDown) return;
  // Dragging down cuts; dragging up takes the blade back, as far as the player likes.
  const float before = distanceTravelled;
  distanceTravelled =
      _distanceTravelledStart + (startMousePos.y - Pointer::Position().y) * 0.5f / settings.swipeWidth;
  distanceTravelled = std::min(distanceTravelled, kSeamLength);
  if (distanceTravelled > before) SoundManager::PlaySeries(WhichSound::Cut, kCutSoundGate);
  settings.seam->Place(*_checkTool, distanceTravelled);
  settings.koltukMesh->SetWeight(0, std::clamp(kSlit * distanceTravelled / kSeamLength, 0.0f, kSlit));
  if (distanceTravelled < kSeamLength) return;
  _isDown = false;
  settings.tutorial->SetActive(false);
  _checkTool->SetActive(false);
  _section = StageSection::Acma;
  settings.koltukMeshAnimator->SetEnabled(true);
  settings.el3DParent->SetActive(true);
  settings.acmaTutorial->SetActive(true);
}

void KoltukKesme::Open() {
  if (Pointer::WentDown()) {
    settings.acmaTutorial->SetActive(false);
    _solElStartX = settings.solEl->LocalPosition().x;
    _sagElStartX = settings.sagEl->LocalPosition().x;
    settings.koltukMeshAnimator->SetEnabled(false);
    startMousePos = Pointer::Position();
    _isDown = true;
    _solElMi = startMousePos.x < Screen::Size().x / 2;
  }
  if (!Pointer::IsHeld() || !_isDown) return;
  const float d = (startMousePos.x - Pointer::Position().x) / 100;
  const float left = std::clamp(_solElStartX + d, kHandsIn, kHandsOut);
  const float right = std::clamp(_sagElStartX + d, -kHandsOut, -kHandsIn);
  // The hands mirror each other; the one under the finger leads.
  const float lead = _solElMi ? left : -right;
  SetLocalX(*settings.solEl, lead);
  SetLocalX(*settings.sagEl, -lead);
  // What the rules call the seat's openness is how much of it is still shut: 100 with the hands in, 0 out.
  const float closed = (kHandsOut - lead) * 100 / kHandsWay;
  settings.koltukMesh->SetWeight(0, 100 - closed);
  SetLiningAlpha(closed / 100);
  if (closed > kOpenWithin) return;
  _section = StageSection::Toplama;
  SetMalColliderState(true);
  settings.stage.malManager->settings.collectTutorial->SetActive(true);
  settings.stage.malManager->StartCollecting(true);
}

void KoltukKesme::SetLiningAlpha(float alpha) { settings.koltukAstar->Slot(0).color.a = alpha; }

}  // namespace kestrow::BorderCheck
