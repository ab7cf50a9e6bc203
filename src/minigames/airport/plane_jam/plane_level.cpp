/*
 * Moves a puzzle's planes past the gate and shows one puzzle at a time. Init sets the camera,
 * parks the planes and places the men; from then on ChangePlane drives the procession, with tween
 * callbacks carrying out the later steps. While planes change over, isPlaneReady_ is false;
 * ContinueChangePlane sets it again and has the waiting line look at the plane now at the gate.
 */
#include "minigames/airport/plane_jam/plane_level.h"

#include "core/persistence/data_model.h"
#include "core/util/device/haptics.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/plane_jam/animator_hashes.h"
#include "minigames/airport/plane_jam/plane_jam_manager.h"
#include "services/analytics/first_time.h"

namespace kestrow::PlaneJam {

// Fires `opened` last, so that its listeners find the planes parked and the men in place.
void PlaneLevel::Init() {
  settings.manager->settings.Cam->orthographicSize = settings.CamOrthoSize;
  FindPlane();
  settings.moveController->PutMen();
  settings.moveController->Init();
  opened.Fire();
}

void PlaneLevel::Reset() {
  settings.manager->UnlockUndo();
  isPlaneReady_ = true;
  settings.waitLine->Reset();
  settings.planeController->Reset();
  settings.moveController->Reset();
  GetNode().SetActive(false);
}

void PlaneLevel::FindPlane() {
  const std::vector<Handle<Plane>>& planes = settings.planeController->settings.planes;
  for (int i = 0; i < std::ssize(planes); ++i) settings.planeController->PlaneResetInGame(*planes[i], i);
  // The planes stay parked, and readyPlane_ is left as it is, until the touch brings a second
  // call.
  if (settings.manager->AwaitsFirstTouch()) return;

  readyPlane_ = planes.at(0);
  Plane* next = settings.planeController->FindPlaneByID(readyPlane_->planeID() + 1);
  Taxi(*readyPlane_, AnimatorHashes::Drive, *settings.CurrentPlaneTransform).OnComplete([this, next] {
    Taxi(*next, AnimatorHashes::Idle, *settings.NextPlaneTransform);
  });
}

void PlaneLevel::ChangePlane() {
  Helper::Vibrate(VibrationType::Light);
  isPlaneReady_ = false;
  // Refers to the plane itself, because MoveUp points readyPlane_ at the following one while the
  // callbacks still need this one.
  Plane& completed = *readyPlane_;
  completed.Leave();
  // IDs count from 0: with five planes, completing plane 2 leaves 5 - 2 - 1 = 2 to come.
  const int toCome =
      static_cast<int>(settings.manager->GetLevelData().PlanesData.size()) - completed.planeID() - 1;
  const Tween takeOff = Taxi(completed, AnimatorHashes::Gone, *settings.CompletedPlaneTransform);
  if (toCome > 0) {
    MoveUp(completed);
  } else {
    // The last plane has to finish its flight before the level is won.
    takeOff.OnComplete([this, &completed] {
      completed.Play(AnimatorHashes::Idle);
      Win();
    });
  }
  After(settings.time * 1.5f, [this] { ContinueChangePlane(); });
  planeLeaving.Fire(toCome);
}

void PlaneLevel::MoveUp(Plane& completed) {
  readyPlane_ = settings.planeController->FindPlaneByID(completed.planeID() + 1);
  readyPlane_->CallToGate();
  const Tween toGate = Taxi(*readyPlane_, AnimatorHashes::Drive, *settings.CurrentPlaneTransform);
  Plane* next = settings.planeController->FindPlaneByID(completed.planeID() + 2);
  if (!next) {
    toGate.OnComplete([this, &completed] {
      completed.Play(AnimatorHashes::Idle);
      ContinueChangePlane();
    });
    return;
  }
  Taxi(*next, AnimatorHashes::Idle, *settings.NextPlaneTransform).OnComplete([this, &completed] {
    // The plane that left is used again, three IDs on: with plane 0 gone, 1 at the gate and 2
    // waiting, it becomes plane 3. Its own flight started earlier and takes the same time, so it
    // has ended before it is reset.
    settings.planeController->PlaneResetInGame(completed, completed.planeID() + 3);
    ContinueChangePlane();
  });
}

void PlaneLevel::ContinueChangePlane() {
  isPlaneReady_ = true;
  settings.waitLine->CheckPlane();
}

// Each move takes settings.time whatever its distance, so planes sent off together arrive
// together. The tween is returned for the caller to hang the next step on.
Tween PlaneLevel::Taxi(Plane& plane, std::string_view state, const Node& to) const {
  plane.Play(state);
  return tween::Move(plane.GetNode(), to.Position(), settings.time).SetEase(Ease::InOutSine);
}

void PlaneLevel::Win() { settings.manager->Win(); }
void PlaneLevel::Lose() { settings.manager->Lose(); }

// An index outside levelList throws from at(), by which time the other levels are already hidden.
void PlaneJamLevelManager::InitLevel(int level) {
  DeActivateAllLevel();
  ReportOnce(DataModel::FtuePlanePlay, report::FtueStep::PlaneJamDisplayed);
  levelList.at(level)->GetNode().SetActive(true);
  levelList.at(level)->Init();
}

void PlaneJamLevelManager::DeActivateAllLevel() {
  for (const Handle<PlaneLevel>& level : levelList) level->GetNode().SetActive(false);
}

}  // namespace kestrow::PlaneJam
