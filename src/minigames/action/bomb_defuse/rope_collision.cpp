#include "minigames/action/bomb_defuse/rope_collision.h"

#include "engine/frame/time.h"
#include "minigames/action/bomb_defuse/rope_game_manager.h"
#include "minigames/action/bomb_defuse/rope_level_manager.h"

namespace kestrow::BombDefuseLevel {

void RopeCollisionCalculator::Reseting() {
  anySelected_ = false;
  std::erase_if(checks_, [](const Handle<RopeCollisionCheck>& check) { return !check; });
  collidingRopeCount_ = 0;
  for (const Handle<RopeCollisionCheck>& check : checks_) collidingRopeCount_ += check->Touches();
  nothingCollidedTimer_ = settings.collideEndedTime;
}

void RopeCollisionCalculator::OnUpdate() {
  if (!settings.gameManager || !settings.gameManager->IsThatState(RopeGameState::Play)) return;
  const Handle<RopeLevelManager>& root = settings.gameManager->settings.levelManager;
  if (root && root->settings.isLevelCreate) return;
  if (collidingRopeCount_ != 0) {
    nothingCollidedTimer_ = settings.collideEndedTime;
  } else if (!anySelected_) {
    nothingCollidedTimer_ -= Time::Delta();
    if (nothingCollidedTimer_ <= 0) settings.gameManager->GetDefuseState();
  }
}

// Links are "Untagged", as every collider is that nobody has named: the board's parts all carry names of
// their own, so a link can only be counted against a link.
bool RopeCollisionCheck::IsOtherRope(const Collider& other) const {
  return other.HasTag("Untagged") && other.GetNode().Parent() != GetNode().Parent();
}

// Once it has been wired, which its builder does after adding it, and before the first contact that it can
// hear.
void RopeCollisionCheck::OnStart() {
  if (calculator) calculator->checks_.emplace_back(*this);
}

void RopeCollisionCheck::OnContactEnter(const Contact& contact) {
  if (!IsOtherRope(contact.other) || !calculator) return;
  touching_.emplace_back(contact.other);
  calculator->CollidersContacted();
}

void RopeCollisionCheck::OnContactExit(const Contact& contact) {
  const auto found = std::ranges::find(touching_, Handle<Collider>(contact.other));
  if (found != touching_.end()) Release(found - touching_.begin());
}

void RopeCollisionCheck::OnPhysicsStep() {
  for (std::size_t i = touching_.size(); i-- > 0;) {
    if (!touching_[i] || !touching_[i]->IsRunning()) Release(i);
  }
}

void RopeCollisionCheck::OnDisable() {
  while (!touching_.empty()) Release(touching_.size() - 1);
}

void RopeCollisionCheck::Release(std::size_t index) {
  touching_.erase(touching_.begin() + static_cast<std::ptrdiff_t>(index));
  if (calculator) calculator->CollidersUnContacted();
}

}  // namespace kestrow::BombDefuseLevel
