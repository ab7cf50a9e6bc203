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
#include "minigames/common/level/level_skeleton.h"
#include "minigames/common/variants.h"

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

// The wearers go round with the mission, not by the boards' ladder; a damaged save's negative counter still
// names one, going round backwards from the last.
int RopeGameManager::GetCurrentCharIndex() const {
  return VariantIndex(std::ssize(settings.chars), BombUIDataModel::BusCurrentMissionIndex);
}

Animator& RopeGameManager::PersonAnimator() const { return Person().Require<Animator>(); }

void RopeGameManager::SetupGame(int defuseTime) {
  const int c = GetCurrentCharIndex();
  if (settings.tutorial) settings.tutorial->SetActive(true);
  if (settings.defuseManager) settings.defuseManager->SetBombDefuse();
  startTimer_ = false;
  settings.cam->SetLocalPosition(settings.camStartPos);
  if (settings.bomEffect) settings.bomEffect->SetActive(false);
  for (const Handle<Node>& piece : settings.confetti) piece->SetActive(false);

  LocalteBomb(*settings.chestBombTarget.at(c));
  settings.gameArea->SetParent(*settings.bombOrjParent);

  SenkHelper::OpenOne(settings.chars, c);
  if (auto* ragdoll = Person().Get<RagdollController>()) ragdoll->ResetRagdoll();
  PersonAnimator().SetEnabled(true);
  CrossFade(&PersonAnimator(), "Scare");
  CrossFade(BoardAnimator(settings.gameArea), "CoverDefault");

  beepTimer_ = 1;
  timer_ = defuseTime <= 10 ? kDefaultTime : static_cast<float>(defuseTime);
  settings.bomb->SetActive(true);
  settings.gameArea->SetActive(true);
  if (settings.uiManager) settings.uiManager->UpdateText(timer_);
  const bool male = c < std::ssize(settings.isMaleOrdered) && settings.isMaleOrdered[c];
  SoundManager::PlayRandom(male ? WhichSound::MaleScreamR : WhichSound::FemaleScreamR);

  for (const Handle<ObjectLayoutManager>& row : settings.arrange) row->ArrangeObjects();
  MoveCamera(settings.camEndPos, kCloseInDelay, &RopeGameManager::OnCloseUp);
}

// The ropes are made a link a frame, which fits the close-in only at a good frame rate: neither the clock nor
// the plugs start before they are all made and posed.
void RopeGameManager::OnCloseUp() { StartRoutine(PlayOnceBuilt()); }

Routine RopeGameManager::PlayOnceBuilt() {
  const Handle<RopeLevelEditor> editor =
      settings.levelManager ? settings.levelManager->settings.editor : nullptr;
  co_await Until([editor] { return !editor || !editor->IsBuilding(); });
  startTimer_ = true;
  CrossFade(&PersonAnimator(), "Idle");
  settings.bomb->SetParent(*settings.bombOrjParent);
  settings.bomb->SetLocalPose({});
  settings.gameArea->SetLocalPose(settings.gameAreaPlayPose);
  SetState(RopeGameState::Play);
}

void RopeGameManager::OnPhysicsStep() {
  if (settings.levelManager && settings.levelManager->settings.isTest) return;
  if ((IsThatState(RopeGameState::Play) || IsThatState(RopeGameState::Defuse)) && startTimer_) CountDown();
  if (!startTimer_) FollowChest();
}

void RopeGameManager::CountDown() {
  // The captain's bubble, which a new player may first meet here, stands over the board until it is tapped
  // away: the clock waits for it.
  if (LevelSkeleton::IsCaptainSpeaking()) return;
  if (timer_ > 0) {
    if (settings.uiManager) settings.uiManager->UpdateText(timer_);
    timer_ -= Time::Delta();
    beepTimer_ -= Time::Delta();
    if (beepTimer_ < 0 && timer_ > 1) {
      beepTimer_ = 1;
      SoundManager::Play(WhichSound::Beep);
    }
  }
  if (timer_ <= 0) GameFailed();
}

void RopeGameManager::FollowChest() {
  if (settings.chestBombTarget.empty() || !settings.gameArea) return;
  const Node& chest = *settings.chestBombTarget.at(GetCurrentCharIndex());
  settings.gameArea->SetPosition(chest.Position() + settings.gameAreaFollowValue);
  settings.gameArea->SetRotation(chest.Rotation());
}

void RopeGameManager::GetDefuseState() {
  SetState(RopeGameState::Defuse);
  CrossFade(BoardAnimator(settings.gameArea), "Rotate");
  if (settings.defuseManager) settings.defuseManager->SetBombDefuse();
  SoundManager::Play(WhichSound::Ufo);
}

// A result stands: the keypad closes, and neither a late code nor the clock can turn it round.
void RopeGameManager::GameFailed() {
  if (HasResult()) return;
  SetState(RopeGameState::Fail);
  if (settings.defuseManager) settings.defuseManager->StopDefuse();
  if (settings.uiManager) settings.uiManager->GameFailed();
  const int c = GetCurrentCharIndex();
  if (c < std::ssize(settings.heads)) CrossFade(settings.heads[c].Get(), "Fail");
  if (settings.tutorial) settings.tutorial->SetActive(false);
  MoveCamera(settings.camStartPos, kBackOutDelayAtLoss, &RopeGameManager::Explode);
}

void RopeGameManager::Explode() {
  if (settings.bomEffect) settings.bomEffect->SetActive(true);
  SoundManager::Play(WhichSound::Explode);
  Helper::Vibrate(VibrationType::Fail);
  if (settings.levelManager) settings.levelManager->CloseRopes();
  PersonAnimator().SetEnabled(false);
  settings.bomb->SetActive(false);
  settings.gameArea->SetActive(false);
  if (auto* ragdoll = Person().Get<RagdollController>())
    ragdoll->ChangeRagdoll(true, settings.explosionForce, kBlastFrom);
  finished.Fire(false);
  if (settings.levelManager) settings.levelManager->End(false);
}

void RopeGameManager::GameFinished() {
  if (HasResult()) return;
  SetState(RopeGameState::Success);
  if (settings.defuseManager) settings.defuseManager->StopDefuse();
  if (settings.tutorial) settings.tutorial->SetActive(false);
  const int c = GetCurrentCharIndex();
  const bool male = c < std::ssize(settings.isMaleOrdered) && settings.isMaleOrdered[c];
  SoundManager::Play(male ? WhichSound::MaleWoho : WhichSound::FemaleWoho);
  Helper::Vibrate(VibrationType::Success);
  StartRoutine(HangDefusedBoard());
}

// The board stays in the close-up a moment, its right code green, where it was hung on the vest in the same
// frame as the last key and the code's answer was never seen; the wearer cheers as it is hung.
Routine RopeGameManager::HangDefusedBoard() {
  co_await Seconds(kRightCodeSeconds);
  const int c = GetCurrentCharIndex();
  LocalteBomb(*settings.chestBombTarget.at(c));
  settings.bomb->SetLocalPosition({});
  settings.gameArea->SetParent(*settings.chestBombTarget.at(c));
  settings.gameArea->SetLocalPose(settings.gameAreaWinPose);
  CrossFade(&PersonAnimator(), "Win");
  if (c < std::ssize(settings.heads)) CrossFade(settings.heads[c].Get(), "Win");
  defusedBoardHung.Fire();
  MoveCamera(settings.camStartPos, 0, &RopeGameManager::Celebrate);
}

void RopeGameManager::Celebrate() {
  SoundManager::Play(WhichSound::Success2);
  for (const Handle<Node>& piece : settings.confetti) piece->SetActive(true);
  finished.Fire(true);
  if (settings.levelManager) settings.levelManager->End(true);
}

void RopeGameManager::LocalteBomb(Node& newParent) {
  settings.bomb->SetParent(newParent);
  settings.bomb->SetLocalPosition({});
  settings.bomb->SetLocalEuler(kBombOnChest);
}

void RopeGameManager::MoveCamera(Vec3 to, float delay, void (RopeGameManager::*arrived)()) {
  tween::MoveLocal(*settings.cam, to, kCameraSeconds)
      .SetDelay(delay)
      .SetEase(Ease::InOutCirc)
      .SetOwner(GetNode())
      .OnComplete([this, arrived] { (this->*arrived)(); });
}

}  // namespace kestrow::BombDefuseLevel
