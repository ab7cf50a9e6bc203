#include "minigames/airport/plane_jam/plane_level.h"

#include "core/persistence/data_model.h"
#include "core/util/device/haptics.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/plane_jam/animator_hashes.h"
#include "minigames/airport/plane_jam/plane_jam_manager.h"
#include "services/analytics/first_time.h"

namespace kestrow::PlaneJam {

void PlaneLevel::Init() {
  manager->Cam->orthographicSize = CamOrthoSize;
  FindPlane();
  moveController->PutMen();
  moveController->Init();
  opened.Fire();
}

void PlaneLevel::Reset() {
  manager->isUseUndo = false;
  isPlaneReady = true;
  waitLine->Reset();
  planeController->Reset();
  moveController->Reset();
  GetNode().SetActive(false);
}

void PlaneLevel::FindPlane() {
  const std::vector<Handle<Plane>>& planes = planeController->planes;
  for (int i = 0; i < std::ssize(planes); ++i) planeController->PlaneResetInGame(*planes[i], i);
  if (manager->AwaitsFirstTouch()) return;

  readyPlane = planes.at(0);
  Plane* next = planeController->FindPlaneByID(readyPlane->planeID + 1);
  Taxi(*readyPlane, AnimatorHashes::Drive, *CurrentPlaneTransform).OnComplete([this, next] {
    Taxi(*next, AnimatorHashes::Idle, *NextPlaneTransform);
  });
}

void PlaneLevel::ChangePlane() {
  Helper::Vibrate(VibrationType::Light);
  isPlaneReady = false;
  Plane& completed = *readyPlane;
  completed.isGone = true;
  const int toCome = static_cast<int>(manager->GetLevelData().PlanesData.size()) - completed.planeID - 1;
  const Tween takeOff = Taxi(completed, AnimatorHashes::Gone, *CompletedPlaneTransform);
  if (toCome > 0) {
    MoveUp(completed);
  } else {
    takeOff.OnComplete([this, &completed] {
      completed.Play(AnimatorHashes::Idle);
      Win();
    });
  }
  After(time * 1.5f, [this] { ContinueChangePlane(); });
  planeLeaving.Fire(toCome);
}

void PlaneLevel::MoveUp(Plane& completed) {
  readyPlane = planeController->FindPlaneByID(completed.planeID + 1);
  readyPlane->isReady = true;
  const Tween toGate = Taxi(*readyPlane, AnimatorHashes::Drive, *CurrentPlaneTransform);
  Plane* next = planeController->FindPlaneByID(completed.planeID + 2);
  if (!next) {
    toGate.OnComplete([this, &completed] {
      completed.Play(AnimatorHashes::Idle);
      ContinueChangePlane();
    });
    return;
  }
  Taxi(*next, AnimatorHashes::Idle, *NextPlaneTransform).OnComplete([this, &completed] {
    planeController->PlaneResetInGame(completed, completed.planeID + 3);
    ContinueChangePlane();
  });
}

void PlaneLevel::ContinueChangePlane() {
  isPlaneReady = true;
  waitLine->CheckPlane();
}

Tween PlaneLevel::Taxi(Plane& plane, std::string_view state, const Node& to) const {
  plane.Play(state);
  return tween::Move(plane.GetNode(), to.Position(), time).SetEase(Ease::InOutSine);
}

void PlaneLevel::Win() { manager->Win(); }
void PlaneLevel::Lose() { manager->Lose(); }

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
