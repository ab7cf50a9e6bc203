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
  tutorialSelector = {};
  renderer->Slot(0) = unselected;
}

void CharMovements::Init() {
  After(kSettleSeconds, [this] { Settle(); });
}

void CharMovements::Settle() {
  model->SetLocalEuler(kFacingTheNose);
  ResetColor();
  if (isCorrect_ || reactions->CanSit()) reactions->Play(state::kSit);
  if (isCorrect_) reactions->PlayCelebrateAnimation();
  SetWalkable(GetPosition(), false);
  isInitted_ = true;
}

void CharMovements::OnMouseOver() {
  if (isInitted_) Selection().isConfirmOverlapChar = true;
}

void CharMovements::OnMouseExit() { Selection().isConfirmOverlapChar = false; }

void CharMovements::OnMouseDown() {
  if (!isInitted_ || (IsGated() && !tutorialSelector->Check(*this))) return;
  IsGated() ? tutorialSelector->TutorClick(*this) : Select();
  SoundManager::Play(WhichSound::StadiumSelect);
}

void CharMovements::Select() {
  Selection().SelectChar(*this);
  renderer->Slot(0) = selected;
}

void CharMovements::ResetColor() {
  isCorrect_ = Paths() && GetXYPosition() == target;
  renderer->Slot(0) = isCorrect_ ? correct : unselected;
}

void CharMovements::SetTargetPosition(Vec3 worldPosition) {
  if (subLevelManager->MoveCount() <= 0) return;
  std::vector<Vec3> path = Paths()->FindPath(GetPosition(), worldPosition);
  if (IsGated()) return StartTutorialMove(std::move(path));
  if (!path.empty()) return StartMove(std::move(path));
  StopMoving();
  reactions->PlayExperission(/*happy=*/false, /*delay=*/0.5f);
  reactions->Play(state::kIdle);
  refused.Fire();
}

void CharMovements::StartTutorialMove(std::vector<Vec3> path) {
  if (path.empty() || Paths()->GetGrid().GetXY(path.back()) != target) return;
  tutorialSelector->TutorClickEnd();
  SetOff(std::move(path));
}

void CharMovements::StartMove(std::vector<Vec3> path) {
  SetOff(std::move(path));
  SetWalkable(pathVectorList_.back(), false);
  Hub::MoveConfirm.Fire(*this);
  Selection().ResetSelected();
}

void CharMovements::SetOff(std::vector<Vec3> path) {
  SetWalkable(GetPosition(), true);
  pathVectorList_ = std::move(path);
  currentPathIndex_ = pathVectorList_.size() > 1 ? 1 : 0;
  footSteps_ = 0;
  reactions->Commit(state::kRun);
  subLevelManager->SetMoveCount();
}

void CharMovements::OnUpdate() {
  if (!IsMoving()) return;
  const Vec3 waypoint = pathVectorList_[currentPathIndex_];
  if (Distance(GetPosition(), waypoint) > kArrivalDistance) return StepTowards(waypoint);
  if (++currentPathIndex_ < pathVectorList_.size()) return;
  GetNode().SetPosition(waypoint);
  StopMoving();
  arrived.Fire();
}

// A long frame's step ends at the waypoint, or it could cross it to and fro for ever.
void CharMovements::StepTowards(Vec3 waypoint) {
  model->SetLocalRotation(LookRotation(waypoint - GetPosition()));
  GetNode().SetPosition(MoveTowards(GetPosition(), waypoint, speed * Time::Delta()));
  footSteps_ += Time::Delta();
  if (footSteps_ <= kFootStepSeconds) return;
  footSteps_ = 0;
  Hub::PlaySoundRandomPitch.Fire("FootStep");
}

void CharMovements::StopMoving() {
  model->SetLocalEuler(kFacingTheNose);
  reactions->Rest();
  pathVectorList_.clear();
  SetWalkable(GetPosition(), false);
  ResetColor();
  reactions->PlayExperission(/*happy=*/isCorrect_, /*delay=*/isCorrect_ ? 0.5f : 1);
  if (isCorrect_) reactions->PlayCelebrateAnimation();
  isCorrect_ ? SoundManager::Play(WhichSound::FindItem) : SoundManager::PlayRandom(WhichSound::Ugh);
  subLevelManager->CheckStatus();
}

// One who is on their way keeps running, or they would glide on, seated.
void CharMovements::MoveConfirm(const CharMovements& mover) {
  if (&mover == this || IsMoving()) return;
  reactions->Rest();
  if (reactions->CanSit()) reactions->PlayCelebrateAnimation();
}

void CharMovements::SetWalkable(Vec3 worldPosition, bool isWalkable) const {
  Paths()->GetGrid().GetGridObject(worldPosition)->SetIsWalkable(isWalkable);
}

bool CharMovements::IsSelected() const { return Selection().SelectedCharMovements() == this; }
bool CharMovements::IsGated() const { return tutorialSelector && !tutorialSelector->IsComplete(); }
Vorn_Pathfinding* CharMovements::Paths() const {
  return subLevelManager->settings.pathfindingManager->PathFinding();
}
SelectiveManager& CharMovements::Selection() const { return *subLevelManager->settings.selectiveManager; }

}  // namespace kestrow::AirportJam
