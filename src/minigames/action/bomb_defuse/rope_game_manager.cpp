#include "minigames/action/bomb_defuse/rope_game_manager.h"

#include "core/persistence/side_models.h"
#include "core/util/device/haptics.h"
#include "core/util/motion/ragdoll_controller.h"
#include "core/util/scene/activation.h"
#include "core/util/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/frame/time.h"
#include "engine/tween/tweens.h"
#include "minigames/action/bomb_defuse/bomb_keypad.h"
#include "minigames/action/bomb_defuse/rope_level_editor.h"
#include "minigames/action/bomb_defuse/rope_level_manager.h"

namespace kestrow::BombDefuseLevel {
namespace {

constexpr float kFade = 0.1f;
constexpr float kCameraSeconds = 1;
constexpr float kCloseInDelay = 1.5f;
constexpr float kBackOutDelayAtLoss = 1;
constexpr float kDefaultTime = 40;
const Vec3 kBombOnChest{-3.32f, 180, 0};
/// The explosion's centre, from each body of the person: behind them, away from the camera.
const Vec3 kBlastFrom{0, 0, -2};

void CrossFade(Animator* animator, std::string_view state) {
  if (animator && animator->HasState(state)) animator->CrossFade(state, kFade);
}

Animator* BoardAnimator(const Handle<Node>& gameArea) {
  return gameArea ? gameArea->Get<Animator>() : nullptr;
}

}  // namespace

int RopeGameManager::GetCurrentCharIndex() const {
  return chars.empty() ? 0 : BombUIDataModel::BusCurrentMissionIndex % static_cast<int>(chars.size());
}

Animator& RopeGameManager::PersonAnimator() const { return Person().Require<Animator>(); }

void RopeGameManager::SetupGame(int defuseTime) {
  const int c = GetCurrentCharIndex();
  if (tutorial) tutorial->SetActive(true);
  if (defuseManager) defuseManager->SetBombDefuse();
  startTimer = false;
  cam->SetLocalPosition(camStartPos);
  if (bomEffect) bomEffect->SetActive(false);
  for (const Handle<Node>& piece : confetti) piece->SetActive(false);

  LocalteBomb(*chestBombTarget.at(c));
  gameArea->SetParent(*bombOrjParent);

  SenkHelper::OpenOne(chars, c);
  if (auto* ragdoll = Person().Get<RagdollController>()) ragdoll->ResetRagdoll();
  PersonAnimator().SetEnabled(true);
  CrossFade(&PersonAnimator(), "Scare");
  CrossFade(BoardAnimator(gameArea), "CoverDefault");

  beepTimer = 1;
  timer = defuseTime <= 10 ? kDefaultTime : static_cast<float>(defuseTime);
  bomb->SetActive(true);
  gameArea->SetActive(true);
  if (uiManager) uiManager->UpdateText(timer);
  const bool male = c < std::ssize(isMaleOrdered) && isMaleOrdered[c];
  SoundManager::PlayRandom(male ? WhichSound::MaleScreamR : WhichSound::FemaleScreamR);

  for (const Handle<ObjectLayoutManager>& row : arrange) row->ArrangeObjects();
  MoveCamera(camEndPos, kCloseInDelay, &RopeGameManager::OnCloseUp);
}

void RopeGameManager::OnCloseUp() {
  startTimer = true;
  CrossFade(&PersonAnimator(), "Idle");
  bomb->SetParent(*bombOrjParent);
  bomb->SetLocalPose({});
  gameArea->SetLocalPose(gameAreaPlayPose);
  SetState(RopeGameState::Play);
}

void RopeGameManager::OnPhysicsStep() {
  if (levelManager && levelManager->isTest) return;
  if ((IsThatState(RopeGameState::Play) || IsThatState(RopeGameState::Defuse)) && startTimer) CountDown();
  if (!startTimer) FollowChest();
}

void RopeGameManager::CountDown() {
  if (timer > 0) {
    if (uiManager) uiManager->UpdateText(timer);
    timer -= Time::Delta();
    beepTimer -= Time::Delta();
    if (beepTimer < 0 && timer > 1) {
      beepTimer = 1;
      SoundManager::Play(WhichSound::Beep);
    }
  }
  if (timer <= 0) GameFailed();
}

void RopeGameManager::FollowChest() {
  if (chestBombTarget.empty() || !gameArea) return;
  const Node& chest = *chestBombTarget.at(GetCurrentCharIndex());
  gameArea->SetPosition(chest.Position() + gameAreaFollowValue);
  gameArea->SetRotation(chest.Rotation());
}

void RopeGameManager::GetDefuseState() {
  SetState(RopeGameState::Defuse);
  CrossFade(BoardAnimator(gameArea), "Rotate");
  if (defuseManager) defuseManager->SetBombDefuse();
  SoundManager::Play(WhichSound::Ufo);
}

// A result stands: the keypad closes, and neither a late code nor the clock can turn it round.
void RopeGameManager::GameFailed() {
  if (HasResult()) return;
  SetState(RopeGameState::Fail);
  if (defuseManager) defuseManager->defuseStart = false;
  if (uiManager) uiManager->GameFailed();
  const int c = GetCurrentCharIndex();
  if (c < std::ssize(heads)) CrossFade(heads[c].Get(), "Fail");
  if (tutorial) tutorial->SetActive(false);
  MoveCamera(camStartPos, kBackOutDelayAtLoss, &RopeGameManager::Explode);
}

void RopeGameManager::Explode() {
  if (bomEffect) bomEffect->SetActive(true);
  SoundManager::Play(WhichSound::Explode);
  Helper::Vibrate(VibrationType::Fail);
  if (levelManager) levelManager->CloseRopes();
  PersonAnimator().SetEnabled(false);
  bomb->SetActive(false);
  gameArea->SetActive(false);
  if (auto* ragdoll = Person().Get<RagdollController>())
    ragdoll->ChangeRagdoll(true, explosionForce, kBlastFrom);
  finished.Fire(false);
  if (levelManager) levelManager->End(false);
}

void RopeGameManager::GameFinished() {
  if (HasResult()) return;
  SetState(RopeGameState::Success);
  if (defuseManager) defuseManager->defuseStart = false;
  if (tutorial) tutorial->SetActive(false);
  const int c = GetCurrentCharIndex();
  const bool male = c < std::ssize(isMaleOrdered) && isMaleOrdered[c];
  SoundManager::Play(male ? WhichSound::MaleWoho : WhichSound::FemaleWoho);
  Helper::Vibrate(VibrationType::Success);

  LocalteBomb(*chestBombTarget.at(c));
  bomb->SetLocalPosition({});
  gameArea->SetParent(*chestBombTarget.at(c));
  gameArea->SetLocalPose(gameAreaWinPose);
  CrossFade(&PersonAnimator(), "Win");
  if (c < std::ssize(heads)) CrossFade(heads[c].Get(), "Win");
  MoveCamera(camStartPos, 0, &RopeGameManager::Celebrate);
}

void RopeGameManager::Celebrate() {
  SoundManager::Play(WhichSound::Success2);
  for (const Handle<Node>& piece : confetti) piece->SetActive(true);
  finished.Fire(true);
  if (levelManager) levelManager->End(true);
}

void RopeGameManager::LocalteBomb(Node& newParent) {
  bomb->SetParent(newParent);
  bomb->SetLocalPosition({});
  bomb->SetLocalEuler(kBombOnChest);
}

void RopeGameManager::MoveCamera(Vec3 to, float delay, void (RopeGameManager::*arrived)()) {
  tween::MoveLocal(*cam, to, kCameraSeconds)
      .SetDelay(delay)
      .SetEase(Ease::InOutCirc)
      .SetOwner(GetNode())
      .OnComplete([this, arrived] { (this->*arrived)(); });
}

}  // namespace kestrow::BombDefuseLevel
