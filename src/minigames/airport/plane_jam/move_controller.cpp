/*
 * Turns taps on men into walks to the waiting line, and can take the latest walk back. A tapped
 * man gets an empty slot and a path to it, then a routine moves him cell by cell and offers him to
 * the gate plane. The tile map is the shared state: searches and outlines read it, so a man's tile
 * has to change before either runs. PutMen comes before Init, which marks the cells of the men it
 * finds in the list.
 */
#include "minigames/airport/plane_jam/move_controller.h"

#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/plane_jam/animator_hashes.h"
#include "minigames/airport/plane_jam/plane_jam_manager.h"

namespace kestrow::PlaneJam {
namespace {

constexpr std::array<GridCell, 4> kDirections = {{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
constexpr float kManScale = 1.1f;

Tween Step(const StickMan& man, Vec3 to, float seconds) {
  tween::Face(man.GetNode(), to, seconds / 2);
  return tween::Move(man.GetNode(), to, seconds).SetEase(Ease::Linear);
}

void AnswerTap() {
  Helper::Vibrate(VibrationType::Light);
  SoundManager::Play(WhichSound::IslandGiveDia);
}

}  // namespace

WaitingLineController& MoveController::Line() const { return *settings.planeLevel->settings.waitLine; }

PlaneJamManager& MoveController::Manager() const { return *settings.planeLevel->settings.manager; }

// ---- Setting up

void MoveController::Configure(MoveSettings given) {
  settings = std::move(given);
  tilemap_ = settings.tilemap;
}

void MoveController::PutMen() {
  const PlaneJamManager& manager = Manager();
  // Ids follow the order of the records, which is how Undo finds a man's first place and the
  // tutorial knows its men.
  for (int id = 0; const MenLevelData& data : manager.GetLevelData().mens) {
    StickMan& man = manager.settings.manPool->GetObjectFromPool(data.menColor);
    man.Number(id++);
    man.GetNode().SetParent(GetNode());
    man.GetNode().SetLocalPosition(data.menPosition).SetLocalScale(kManScale).SetActive(true);
    menList_.emplace_back(man);
  }
}

void MoveController::Init() {
  pathfinder_ = {DistanceFunc, [this](GridCell cell) { return ConnectionsAndCosts(cell); }};
  CreatMen();
  MovableMen();
  isLevelActive_ = true;
}

void MoveController::CreatMen() {
  for (const Handle<StickMan>& man : menList_) ChangeTile(*man, Tile::Taken);
}

void MoveController::Reset() {
  for (const Handle<StickMan>& man : std::exchange(menList_, {})) {
    Manager().settings.manPool->ResendObjectToPool(*man);
  }
  touchCounter_ = 0;
  lastManTouched_ = {};
}

// ---- The grid

void MoveController::Boarded(const StickMan& man) {
  std::erase_if(menList_, [&man](const Handle<StickMan>& walker) { return walker.Get() == &man; });
}

void MoveController::ChangeTile(const StickMan& man, Tile tile) {
  // The cell comes from where he stands now, so this has to run before he sets off or after he is
  // put back.
  tilemap_[CellOfMan(man.GetNode().LocalPosition())] = tile;
}

void MoveController::ChangeTile(const WaitingPoint& point, Tile tile) {
  tilemap_[WorldToCell(point.position)] = tile;
}

// The square does not exceed the walk's cost while neither offset passes 20 cells: 10 cells in a
// row give 100, and entering them costs at least 200.
float MoveController::DistanceFunc(GridCell a, GridCell b) {
  return static_cast<float>((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

std::vector<Pathfinder::Step> MoveController::ConnectionsAndCosts(GridCell cell) const {
  std::vector<Pathfinder::Step> steps;
  for (const GridCell direction : kDirections) {
    const auto neighbour = tilemap_.find(cell + direction);
    if (neighbour == tilemap_.end()) continue;
    const TileAndMovementCost& tile = settings.tiles.at(static_cast<size_t>(neighbour->second));
    if (tile.movable) steps.push_back({neighbour->first, tile.movementCost});
  }
  return steps;
}

// The tile he stands on does not matter, since ConnectionsAndCosts tests only neighbours: a man on
// a Taken cell can still find a way out.
std::vector<GridCell> MoveController::PathTo(const WaitingPoint& point, const StickMan& man) const {
  return pathfinder_.FindPath(CellOfMan(man.GetNode().LocalPosition()), WorldToCell(point.position));
}

void MoveController::MovableMen() {
  for (const Handle<StickMan>& man : menList_) {
    man->settings.mesh->outline.shown = !man->isGone() && !PathTo(Line().pointList().at(0), *man).empty();
  }
}

// ---- Taps

void MoveController::OnUpdate() {
  if (!isLevelActive_ || !Pointer::WentDown()) return;
  PlaneJamManager& manager = Manager();
  // The tutorial's first touch only starts the play; it picks no man, even if one is under it.
  if (!manager.AwaitsFirstTouch()) return SelectStickMan();
  manager.FirstTouch();
  manager.settings.uiManager->TapToStart(true);
}

void MoveController::SelectStickMan() {
  const Ray ray = Manager().settings.Cam->ScreenRay(Pointer::Position());
  const auto hit = Physics::Raycast(ray, {.layers = MaskOf(kStickManLayer)});
  StickMan* man = hit ? hit->GetNode().FindUpwards<StickMan>() : nullptr;
  if (man && PassesTutorial(*man) && !man->isGone()) SendToLine(*man);
}

bool MoveController::PassesTutorial(const StickMan& man) {
  PlaneJamManager& manager = Manager();
  if (!manager.firstLevelTutorial()) return true;
  if (man.stickManID() != kTutorialMen.at(touchCounter_)) return false;
  ++touchCounter_;
  // With three hints, the tap on man 1 makes the count 1 and shows the second hint; after the
  // third tap the count is 3, which hides them all.
  for (int i = 0; i < std::ssize(settings.Tutorials); ++i)
    settings.Tutorials[i]->SetActive(i == touchCounter_);
  if (touchCounter_ < std::ssize(settings.Tutorials)) return true;
  manager.EndTutorial();
  tutorialEnded.Fire();
  return true;
}

void MoveController::SendToLine(StickMan& man) {
  ChangeTile(man, Tile::Seeker);
  const WaitingPoint* point = Line().NextEmptyPoint();
  std::vector<GridCell> path = point ? PathTo(*point, man) : std::vector<GridCell>{};
  if (path.empty()) {
    ChangeTile(man, Tile::Taken);
    man.refused.Fire();
    // A man who is hemmed in answers with his refusal alone; a full line gives the buzz and the
    // sound as well.
    if (!point) AnswerTap();
    return;
  }
  man.Reserve(point->PointID, std::move(path));
  // The slot is claimed as the walk starts, so that a man tapped meanwhile is not sent to the same
  // one.
  Line().ChangePoint(point->PointID, true, man.colorType());
  // Freed before Move runs, whose MovableMen then counts the gap he leaves.
  ChangeTile(man, Tile::Free);
  StartRoutine(Move(man));
  AnswerTap();
}

// ---- Walking

Routine MoveController::Move(Handle<StickMan> man) {
  man->Leave();
  MovableMen();
  lastManTouched_ = man;
  man->Play(AnimatorHashes::Walk);
  // Each wait lasts as long as its step, so the steps do not overlap: five cells at 0.13 seconds
  // take 0.65.
  while (!man->Path().empty()) {
    Step(*man, CellToWorld(man->TakeStep()), settings.stepTime);
    co_await Seconds(settings.stepTime);
  }
  if (settings.Asymmetric) StepOntoSlot(*man);
  Manager().UnlockUndo();
  MoveToPlane(*man);
}

// Move does not wait for this step, so he may already be boarding when it ends, and then he keeps
// his heading.
void MoveController::StepOntoSlot(StickMan& man) {
  Step(man, Line().pointList().at(man.waitingPointID()).position, settings.stepTime).OnComplete([&man] {
    if (!man.inPlane()) man.FaceFront();
  });
}

void MoveController::MoveToPlane(StickMan& man) {
  Line().Occupy(man);
  // Once he boards, his animation belongs to the plane's routine, and Idle would cut his walk
  // short.
  if (Line().TryBoard(man)) return;
  man.Play(AnimatorHashes::Idle);
  Line().Wait(man);
}

// ---- Undo

bool MoveController::CanUndo() const {
  if (!lastManTouched_ || lastManTouched_->inPlane() || Manager().isUseUndo()) return false;
  // He has no slot once he has been undone, or has flown and gone back to the pool.
  const int slot = lastManTouched_->waitingPointID();
  return slot != StickMan::kNoSlot && Line().pointList().at(slot).isFull;
}

void MoveController::Undo() {
  if (!CanUndo()) return;
  Manager().UseUndo();

  StickMan& man = *lastManTouched_;
  tween::Kill(man.GetNode());  // His last step may still be under way.
  // His place is restored before ChangeTile, which reads the cell from it.
  man.GetNode().SetLocalPosition(settings.ManFeatureList.at(man.stickManID()).menPosition);
  man.FaceFront();
  ChangeTile(man, Tile::Taken);
  Line().Release(man);
  man.BackOnCell();
  MovableMen();
  man.undone.Fire();
}

}  // namespace kestrow::PlaneJam
