/*
 * Runs a close-up's collection from the cover coming off to the verdict. Init loads the goods and
 * the camera pose, and StartCollecting arms the tap, directly or once CoverOff's camera flight has
 * ended. One tap then sends a HUD picture for each piece still showing, and each landing goes
 * through CountPieceIn, which opens the analysis and starts the camera's flight to the verdict.
 * Two flags gate this: _canDown lets a tap in, and _startCollecting lets the analysis open once.
 */
#include "minigames/border/border_check/mal_manager.h"

#include <algorithm>
#include <memory>

#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/input/input.h"
#include "engine/spline/spline.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "minigames/border/border_check/border_measures.h"
#include "minigames/border/border_check/border_ui.h"
#include "minigames/common/level/level_skeleton.h"
#include "minigames/common/level_hud.h"
#include "shell/needs/quests.h"

namespace kestrow::BorderCheck {
namespace {

// One tap sends all the pieces within a single frame, so sound and vibration are gated rather than
// fired per piece.
constexpr float kCollectSoundGate = 0.15f, kCollectHapticGate = 0.3f;
constexpr float kFlightSeconds = 1;
constexpr float kKararSeconds = 1;
/// Round the car, which takes longer than the straight flight; the verdict's buttons come 2 s after the
/// analysis opens, as the camera has settled.
constexpr float kKararRoundSeconds = 1.7f;

}  // namespace

void MalManager::Init(const std::vector<Handle<MalEvent>>& mallar, Vec3 toplamaPosition,
                      Vec3 toplamaRotation) {
  _startCollecting = false;
  _mallar = mallar;
  _malLen = static_cast<int>(mallar.size());
  settings.collectTutorial->SetActive(false);
  _camToplamaPosition = toplamaPosition;
  _camToplamaRotation = toplamaRotation;
  settings.malNumberText->SetText("0");
  _totalMalNumber = 0;
  // Each tween shares its index with the picture it moves, so SendPiece can tell whether a picture
  // is still in flight.
  _malSpriteTweens.assign(settings.malSpritePool.size(), Tween{});
  for (const Handle<RectTransform>& sprite : settings.malSpritePool) sprite->GetNode().SetActive(false);
  settings.malCountParent->SetActive(true);
}

void MalManager::StartCollecting(bool start) {
  SoundManager::Play(WhichSound::FindItem);
  _startCollecting = start;
  _canDown = start;
}

void MalManager::SetCamToToplama(Action done) {
  Node& camera = settings.cam->GetNode();
  tween::Kill(camera);
  tween::Move(camera, _camToplamaPosition, kToCollection);
  tween::Rotate(camera, _camToplamaRotation, kToCollection).OnComplete(std::move(done));
}

void MalManager::CoverOff(BorderStage& stage, Node& cover, Vec3 coverTarget, bool harmful) {
  stage.SetMalActiveState(true);
  tween::MoveLocal(cover, coverTarget, kCoverOff);
  stage.SetSection(StageSection::Toplama);
  settings.collectTutorial->SetActive(true);
  // The colliders and the tap wait for the camera to arrive. The stage is held by handle and
  // checked because it may be gone by then.
  SetCamToToplama([this, opened = Handle(stage)] {
    if (!opened) return;
    opened->SetMalColliderState(true);
    StartCollecting(true);
  });
  if (harmful) LogQuest(QuestEnum::QuestID_16);
}

void MalManager::OnUpdate() {
  if (!_canDown) return;
  if (_startCollecting && Pointer::WentDown()) {
    for (const Handle<MalEvent>& piece : _mallar) {
      if (!piece->GetNode().IsActive()) continue;
      // The piece is hidden only after it is sent: SendPiece reads its position, and a count made
      // inside that call must still find a piece showing, or the analysis could open before the
      // loop is through.
      SendPiece(piece->GetNode());
      piece->GetNode().SetActive(false);
    }
    _canDown = false;
  } else if (!_startCollecting && _totalMalNumber < _malLen) {
    _startCollecting = true;
  }
}

void MalManager::SendPiece(Node& piece) {
  settings.collectTutorial->SetActive(false);
  SoundManager::PlaySeries(WhichSound::CollectMal, kCollectSoundGate);
  Helper::VibrateSeries(VibrationType::Light, kCollectHapticGate);
  const int slot = _malSpriteSira;
  // With more pieces than pictures the slots wrap: given 3 pictures and 5 pieces, the fourth piece
  // takes slot 0 back in mid-flight. Killing that flight means its landing won't count, so its
  // piece is counted here instead.
  if (_malSpriteTweens[slot].IsActive()) {
    _malSpriteTweens[slot].Kill();
    CountPieceIn();
  }
  RectTransform& sprite = *settings.malSpritePool[slot];
  sprite.GetNode().SetActive(true);
  sprite.SetAnchoredPosition(HudPointOf(*settings.cam, piece.Position()));
  _malSpriteTweens[slot] =
      tween::MoveAnchored(sprite, settings.malSpriteEndPoint->AnchoredPosition(), kFlightSeconds)
          .SetEase(Ease::InOutExpo)
          .OnComplete([this, &sprite] {
            sprite.GetNode().SetActive(false);
            CountPieceIn();
          });
  _malSpriteSira = (slot + 1) % static_cast<int>(settings.malSpritePool.size());
}

void MalManager::CountPieceIn() {
  ++_totalMalNumber;
  settings.malNumberText->SetText(std::to_string(_totalMalNumber));
  const bool noneShown =
      std::ranges::none_of(_mallar, [](const auto& piece) { return piece->GetNode().IsActive(); });
  // After a tap no piece shows, so the first landing already passes this test; later ones still
  // raise the number.
  if (_totalMalNumber >= _malLen || noneShown) ShowAnalyzePanel();
}

void MalManager::ShowAnalyzePanel() {
  // Later landings stop here, as the first one clears the flag; so do landings after OnDisable.
  if (!_startCollecting) return;
  Node& camera = settings.cam->GetNode();
  tween::Kill(camera);
  _startCollecting = false;
  LevelSkeleton::Radio(RadioFeedback::Positive);
  settings.borderUI->ShowAnalyzePanel();
  FlyToKarar();
}

void MalManager::FlyToKarar() {
  Node& camera = settings.cam->GetNode();
  if (!settings.wayToKarar) {
    tween::Move(camera, settings._camKararPosition, kKararSeconds);
    tween::Rotate(camera, settings._camKararRotation, kKararSeconds);
    tween::Field(*settings.cam, &Camera::fieldOfView, settings.kararFieldOfView, kKararSeconds);
    return;
  }
  const KararWay round = settings.wayToKarar(camera.Position(), settings._camKararPosition);
  // Shared with the tween's callback, which outlives this call.
  const auto way = std::make_shared<const Spline>(round.way);
  const Quat from = camera.Rotation(), to = FromEuler(settings._camKararRotation);
  // It turns from the close-up onto the car as it leaves, keeps the car in view on the way and turns into
  // the verdict's own view as it arrives.
  tween::Value(camera, 0, 1, kKararRoundSeconds, [&camera, way, from, to, at = round.lookAt](float t) {
    const Vec3 here = way->PointAt(t * way->Length());
    const Quat onTheCar = LookRotation(at - here);
    camera.SetPosition(here);
    // The turn onto the car ends at t = 0.3 and the turn to the verdict starts at 0.65. Both
    // branches therefore give onTheCar at 0.5, and the switch doesn't jump.
    camera.SetRotation(t < 0.5f ? Slerp(from, onTheCar, SmoothStep(0, 0.3f, t))
                                : Slerp(onTheCar, to, SmoothStep(0.65f, 1, t)));
  }).SetEase(Ease::InOutSine);
  tween::Field(*settings.cam, &Camera::fieldOfView, settings.kararFieldOfView, kKararRoundSeconds);
}

void MalManager::OnDisable() {
  _startCollecting = false;
  _canDown = false;
}

void MalManager::OnDestroy() {
  if (settings.malCountParent) settings.malCountParent->SetActive(false);
}

}  // namespace kestrow::BorderCheck
