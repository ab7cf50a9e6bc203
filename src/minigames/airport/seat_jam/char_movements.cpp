/*
 * Walks one character along a path on the grid and shows how they take it. A click selects them,
 * `SetTargetPosition` looks for a path, `SetOff` starts the run, `OnUpdate` follows the waypoints,
 * and `StopMoving` compares the cell with the booked seat and lets the mission check its status.
 * The cell they stand on is kept unwalkable and is freed only as they set off. `Book` must come
 * before `Init` and any click, since the grid and the selection are reached through the mission.
 */
#include "minigames/airport/seat_jam/char_movements.h"

#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "minigames/airport/seat_jam/jam_events.h"
#include "minigames/airport/seat_jam/jam_sub_level.h"

namespace kestrow::AirportJam {
namespace {

constexpr float kSettleSeconds = 0.1f;
constexpr float kArrivalDistance = 0.1f;
constexpr float kFootStepSeconds = 0.15f;
const Vec3 kFacingTheNose{0, 180, 0};

}  // namespace

void CharMovements::OnEnable() { Hub::MoveConfirm.Add(*this, &CharMovements::MoveConfirm); }
void CharMovements::OnDisable() { Hub::Leave(*this); }

// They may have been taken off the last mission in the middle of anything.
void CharMovements::OnObjectSpawn(Node& pooledParent) {
  AirportJamIPoolObjects::OnObjectSpawn(pooledParent);
  pathVectorList_.clear();
  isInitted_ = isCorrect_ = false;
  tutorialSelector_ = {};
  settings.renderer->Slot(0) = settings.unselected;
}

void CharMovements::Book(AirportJamSubLevel& mission, GridCell seat) {
  subLevelManager_ = mission;
  target_ = seat;
}

void CharMovements::Init() {
  // Until `Settle` has run, `isInitted_` is false and clicks are ignored.
  After(kSettleSeconds, [this] { Settle(); });
}

void CharMovements::Settle() {
  settings.model->SetLocalEuler(kFacingTheNose);
  // Works out `isCorrect_`, which the next lines depend on, so it has to come first.
  ResetColor();
  if (isCorrect_ || settings.reactions->CanSit()) settings.reactions->Play(state::kSit);
  if (isCorrect_) settings.reactions->PlayCelebrateAnimation();
  SetWalkable(GetPosition(), false);
  isInitted_ = true;
}

void CharMovements::OnMouseOver() {
  if (isInitted_) Selection().SetIsConfirmOverlapChar(true);
}

void CharMovements::OnMouseExit() { Selection().SetIsConfirmOverlapChar(false); }

void CharMovements::OnMouseDown() {
  // While the tutorial runs, only a character that its selector accepts can be clicked.
  if (!isInitted_ || (IsGated() && !tutorialSelector_->Check(*this))) return;
  IsGated() ? tutorialSelector_->TutorClick(*this) : Select();
  SoundManager::Play(WhichSound::StadiumSelect);
}

void CharMovements::Select() {
  Selection().SelectChar(*this);
  settings.renderer->Slot(0) = settings.selected;
}

void CharMovements::ResetColor() {
  // The one place where `isCorrect_` can become true. Without pathfinding it is false, and the
  // cell is not compared.
  isCorrect_ = Paths() && GetXYPosition() == target_;
  settings.renderer->Slot(0) = isCorrect_ ? settings.correct : settings.unselected;
}

void CharMovements::SetTargetPosition(Vec3 worldPosition) {
  // With no moves left the request is dropped silently, without the signs of a refusal.
  if (subLevelManager_->MoveCount() <= 0) return;
  std::vector<Vec3> path = Paths()->FindPath(GetPosition(), worldPosition);
  if (IsGated()) return StartTutorialMove(std::move(path));
  if (!path.empty()) return StartMove(std::move(path));
  // With no way there, `StopMoving` restores the pose, the colour and the blocked cell. It also
  // plays an expression according to the seat, so the unhappy one must come after it. `SetOff` is
  // not reached, so the mission's move count is left alone.
  StopMoving();
  settings.reactions->PlayExperission(/*happy=*/false, /*delay=*/0.5f);
  settings.reactions->Play(state::kIdle);
  refused.Fire();
}

void CharMovements::StartTutorialMove(std::vector<Vec3> path) {
  // A tutorial move counts only if it ends on the booked seat; any other is ignored. The test for
  // an empty path comes first, as `back` needs an element.
  if (path.empty() || Paths()->GetGrid().GetXY(path.back()) != target_) return;
  tutorialSelector_->TutorClickEnd();
  SetOff(std::move(path));
}

void CharMovements::StartMove(std::vector<Vec3> path) {
  SetOff(std::move(path));
  // Claims the last cell at once, so that nobody else is sent there during the walk. It must
  // follow `SetOff`, which frees the old cell: if both are the same cell, the reverse order would
  // leave it walkable. `path` has been moved from, hence the member.
  SetWalkable(pathVectorList_.back(), false);
  Hub::MoveConfirm.Fire(*this);
  Selection().ResetSelected();
}

void CharMovements::SetOff(std::vector<Vec3> path) {
  SetWalkable(GetPosition(), true);
  pathVectorList_ = std::move(path);
  // The first point is the cell they stand on, so a path of four points starts at index 1. A path
  // of one point has only index 0.
  currentPathIndex_ = pathVectorList_.size() > 1 ? 1 : 0;
  footSteps_ = 0;
  settings.reactions->Commit(state::kRun);
  subLevelManager_->SetMoveCount();
}

void CharMovements::OnUpdate() {
  if (!IsMoving()) return;
  const Vec3 waypoint = pathVectorList_[currentPathIndex_];
  if (Distance(GetPosition(), waypoint) > kArrivalDistance) return StepTowards(waypoint);
  // With four points, reaching index 3 raises the index to 4 and ends the walk. Earlier waypoints
  // count as reached within `kArrivalDistance`, without a snap.
  if (++currentPathIndex_ < pathVectorList_.size()) return;
  // Puts them exactly on the last point before `StopMoving`, which reads the position to block the
  // cell and judge the seat.
  GetNode().SetPosition(waypoint);
  StopMoving();
  arrived.Fire();
}

// A long frame's step ends at the waypoint, or it could cross it to and fro for ever.
void CharMovements::StepTowards(Vec3 waypoint) {
  // Only the model turns, not the node. The direction is never zero, as this runs only beyond
  // `kArrivalDistance`.
  settings.model->SetLocalRotation(LookRotation(waypoint - GetPosition()));
  GetNode().SetPosition(MoveTowards(GetPosition(), waypoint, speed * Time::Delta()));
  footSteps_ += Time::Delta();
  // At 0.06 seconds a frame the sum passes 0.15 on the third frame, at 0.18. The sound plays and
  // the count starts again from 0, dropping the remainder.
  if (footSteps_ <= kFootStepSeconds) return;
  footSteps_ = 0;
  Hub::PlaySoundRandomPitch.Fire("FootStep");
}

void CharMovements::StopMoving() {
  settings.model->SetLocalEuler(kFacingTheNose);
  settings.reactions->Rest();
  pathVectorList_.clear();
  SetWalkable(GetPosition(), false);
  ResetColor();
  settings.reactions->PlayExperission(/*happy=*/isCorrect_, /*delay=*/isCorrect_ ? 0.5f : 1);
  if (isCorrect_) settings.reactions->PlayCelebrateAnimation();
  isCorrect_ ? SoundManager::Play(WhichSound::FindItem) : SoundManager::PlayRandom(WhichSound::Ugh);
  // Comes last, when the path is cleared, the cell blocked and `isCorrect_` up to date.
  subLevelManager_->CheckStatus();
}

// One who is on their way keeps running, or they would glide on, seated.
void CharMovements::MoveConfirm(const CharMovements& mover) {
  if (&mover == this || IsMoving()) return;
  settings.reactions->Rest();
  if (settings.reactions->CanSit()) settings.reactions->PlayCelebrateAnimation();
}

void CharMovements::SetWalkable(Vec3 worldPosition, bool isWalkable) const {
  // The position must lie on the grid, as the cell found there is used directly.
  Paths()->GetGrid().GetGridObject(worldPosition)->SetIsWalkable(isWalkable);
}

bool CharMovements::IsSelected() const { return Selection().SelectedCharMovements() == this; }
// Once the tutorial is complete the gate is open, even though the selector is still set.
bool CharMovements::IsGated() const { return tutorialSelector_ && !tutorialSelector_->IsComplete(); }
Vorn_Pathfinding* CharMovements::Paths() const {
  return subLevelManager_->settings.pathfindingManager->PathFinding();
}
SelectiveManager& CharMovements::Selection() const { return *subLevelManager_->settings.selectiveManager; }

}  // namespace kestrow::AirportJam
