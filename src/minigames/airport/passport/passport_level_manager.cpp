/*
 * Runs a level as a queue of passengers, with `characterIndex_` as the one place that says whose
 * turn it is. Starting the level resets every part and, after a delay, lines the passengers up and
 * sends the first. Sending moves the index on and starts a routine that fills the page, walks the
 * passenger to the desk, flies the passport over and opens the buttons. A decision is tallied by
 * `CheckIsGuilty` and followed by another send, until the passengers run out and the level is won,
 * or the wrong decisions lose it.
 */
#include "minigames/airport/passport/passport_level_manager.h"

#include "core/localization/localizator.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/passport/character_manager.h"
#include "minigames/airport/passport/paint_receiver.h"
#include "minigames/airport/passport/painter.h"
#include "minigames/airport/passport/passport_game_manager.h"
#include "minigames/airport/passport/passport_manager.h"
#include "minigames/airport/passport/passport_ui_manager.h"

namespace kestrow::Passport {
namespace {

constexpr float kFillPassport = 0.4f;
constexpr float kToTheDesk = 0.3f;
/// Where the passport shows, in the passenger's raised hand, and where it lands on the player's desk.
const Vec3 kHandedOver{2.527f, 1.972f, 0.162f};
const Pose kOnTheDesk{{2.6f, 4.22f, -3.75f}, {29.075f, 0, 0}};
constexpr float kFlight = 0.5f;
/// The right hand's target, in the passenger's space: at rest, reaching forward, raised to the desk.
const Pose kHandAtRest{{0.08f, 1.164f, 0.22f}, {45, 180, 180}};
const Pose kHandReaching{{0.007f, 1.264f, -0.356f}, {325, 314, 210}};
const Pose kHandRaised{{0.14f, 1.7f, 0.674f}, {317, 105, 68}};
constexpr float kReach = 0.2f;
constexpr float kRaise = 0.4f;
constexpr float kArmWeight = 0.5f;

constexpr float kTurnToLeave = 0.2f;
const Vec3 kFacingTheExit{0, 90, 0};
constexpr float kLeaveAfter = 0.1f;
const Vec3 kExit{5.6f, 0, 0};
constexpr float kLeave = 0.5f;

constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeStrength = 5;

Tween MoveHand(Node& target, const Pose& to, float seconds) {
  tween::RotateLocal(target, to.euler, seconds);
  return tween::MoveLocal(target, to.position, seconds);
}

}  // namespace

void PassportLevelManager::SetLevels(PassportRecords records) {
  records_ = std::move(records);
  // Picks from `records_`, since the parameter has just been moved from.
  currentLevel_ = VariantOf(kPassportTable, records_.levels);
}

bool PassportLevelManager::IsFirstLevel() const { return DataModel::PassportCheckLevelNumber == 0; }

void PassportLevelManager::OnLevelInit() {
  settings.cam->GetNode().SetActive(true);
  ResetGame();
  level_.Begin(kPassengersPerLevel);
  After(settings.levelLoadDelay, [this] { LoadLevel(); });
}

void PassportLevelManager::OnLevelClose() {
  settings.cam->GetNode().SetActive(false);
  level_.Close();
}

void PassportLevelManager::FindAllResetables() { resetables_ = GetNode().FindAll<IResetable>(Among::All); }

void PassportLevelManager::ResetGame() {
  // The search runs only while the list is empty, and the raw pointers are kept from then on. The
  // parts must therefore exist before the first reset and outlive the later ones; a part added
  // afterwards is not reset.
  if (resetables_.empty()) FindAllResetables();
  for (IResetable* part : resetables_) part->Reseting();
  SetPainting(false);
  // One before the first passenger, so that the increment in `SendNewCharacter` lands on 0.
  characterIndex_ = -1;
}

void PassportLevelManager::SetPainting(bool can) {
  for (const Handle<Painter>& painter : settings.painters) painter->CanPaint(can);
}

void PassportLevelManager::LoadLevel() {
  for (int k = 0; k < std::ssize(currentLevel_.levelCharData); ++k) {
    Node& body = settings.charController->GetCharacter(currentLevel_.levelCharData[k].characterID).GetNode();
    // Spot 0 is the desk, so passenger 0 waits at spot 1 and passenger 2 at spot 3.
    const Pose& spot = settings.waitPositions.at(k + 1);
    body.SetPosition(spot.position).SetEuler(spot.euler).SetActive(true);
    settings.charController->PlayAnimation("Idle", currentLevel_.levelCharData[k].characterID);
  }
  SendNewCharacter();
}

void PassportLevelManager::SendNewCharacter() {
  // After the third decision the index becomes 3: no routine starts, and the level is won unless
  // the wrong decisions have already lost it.
  ++characterIndex_;
  for (const Handle<PaintReceiver>& receiver : settings.paintReceivers) receiver->ResetColor();
  if (characterIndex_ < std::ssize(currentLevel_.levelCharData)) StartRoutine(SendNewCharacterCor());
  // The table's share: a third less for the one wrong decision that a win may hold.
  if (characterIndex_ > 2 && WrongDecisions() < kWrongToLose) level_.End(true);
  SetPainting(false);
}

const PassportLevelData& PassportLevelManager::CurrentData() const {
  // Once the last passenger is judged the index is 3, and 3 % 3 = 0 keeps the lookup in range.
  // Before the first, -1 % 3 stays -1 and `at` throws, so nothing may ask for the current
  // passenger until one has been sent.
  return currentLevel_.levelCharData.at(characterIndex_ % std::ssize(currentLevel_.levelCharData));
}

int PassportLevelManager::GetCurrentCharacterIndex() const { return CurrentData().characterID; }

Figure& PassportLevelManager::GetCurrentCharacter() const {
  return settings.charController->GetCharacter(GetCurrentCharacterIndex());
}

// The waits add up to 0.4 + 0.3 + 0.2 + 0.4 + 0.5 = 1.8 seconds from the send to the spoken line.
// `data` refers into `currentLevel_`, which must not be replaced while this runs.
Routine PassportLevelManager::SendNewCharacterCor() {
  const PassportLevelData& data = CurrentData();
  const int id = data.characterID;
  settings.passport->SetPassportData(data);
  co_await Seconds(kFillPassport);

  currentChar_ = GetCurrentCharacter();
  Node& body = currentChar_->GetNode();
  const Pose& desk = settings.waitPositions.at(0);
  settings.charController->PlayAnimation("Walk", id);
  tween::Move(body, desk.position, kToTheDesk).SetEase(Ease::Linear);
  tween::Rotate(body, desk.euler, kToTheDesk);
  settings.talkBubble->talktText->SetText(Localizator::Localize(data.messageLocalID));
  co_await Seconds(kToTheDesk);

  settings.charController->PlayAnimation("Idle", id);
  settings.passportTra->SetActive(true).SetPosition(kHandedOver);
  rigTarget_ = settings.charController->GetRigTargets(id);
  // The target goes to rest before the rig gets its weight, so the arm starts from there and not
  // from where the target last stood.
  rigTarget_->SetLocalPosition(kHandAtRest.position).SetLocalEuler(kHandAtRest.euler);
  settings.charController->SetRigWeight(id, kArmWeight);
  MoveHand(*rigTarget_, kHandReaching, kReach);
  co_await Seconds(kReach);

  MoveHand(*rigTarget_, kHandRaised, kRaise);
  co_await Seconds(kRaise);

  tween::Move(*settings.passportTra, kOnTheDesk.position, kFlight);
  tween::Rotate(*settings.passportTra, kOnTheDesk.euler, kFlight);
  // The hand is back after 0.2 seconds while the passport flies for 0.5, so the arm is at rest by
  // the time its weight drops to 0.
  MoveHand(*rigTarget_, kHandAtRest, kReach);
  co_await Seconds(kFlight);

  settings.talkBubbleTra->SetActive(true);
  settings.talkBubble->OpenBubble(settings.talkBubble->talktText->Text());
  settings.charController->SetRigWeight(id, 0);
  // Cleared for each passenger and set again only for the first two of the first level; the game
  // manager reads them to refuse the button that would spoil the lesson.
  isSusTut_ = false;
  isApproveTut_ = false;
  settings.uiManager->SetSuspiciousPanel(true);
  if (IsFirstLevel() && characterIndex_ == 0) {
    settings.uiManager->ShowButtonTutorial(1);
    isSusTut_ = true;
  } else if (IsFirstLevel() && characterIndex_ == 1) {
    settings.uiManager->ShowButtonTutorial(0);
    isApproveTut_ = true;
  }
  spoke.Fire(data);
}

void PassportLevelManager::CheckIsGuilty(bool isArrestSelected) {
  const PassportLevelData& data = CurrentData();
  // Arresting the guilty and releasing the innocent are both right.
  const bool right = isArrestSelected == data.isGuilty;
  LevelSkeleton::Radio(right);
  // Tallied before `judged` fires and before the check below, as `WrongDecisions` reads this
  // count.
  level_.Tally(right);
  judged.Fire(data, isArrestSelected, right);
  if (WrongDecisions() >= kWrongToLose) level_.End(false);
}

void PassportLevelManager::OnSuspiciousButtonPressed() { settings.gameManager->OnSuspiciousButtonPressed(); }

void PassportLevelManager::SendCharacterToExit() {
  Node& body = GetCurrentCharacter().GetNode();
  // The id is taken now and captured by value: when the callbacks run, `SendNewCharacter` has
  // already moved the index on. The walk out ends after 0.1 + 0.5 = 0.6 seconds, while the next
  // passenger sets off after 0.4, so the two overlap. The captured handle is tested because the
  // manager may be gone by then.
  const int id = GetCurrentCharacterIndex();
  tween::RotateLocal(body, kFacingTheExit, kTurnToLeave);
  tween::Move(body, kExit, kLeave)
      .SetDelay(kLeaveAfter)
      .SetEase(Ease::Linear)
      .OnStart([manager = settings.charController, id] {
        if (manager) manager->PlayAnimation("Walk", id);
      })
      .OnComplete([manager = settings.charController, id] {
        if (manager) manager->PlayAnimation("Idle", id);
      });
  SendNewCharacter();
}

void PassportLevelManager::PlayAnimationOnCurrent(std::string_view name) {
  settings.charController->PlayAnimation(name, GetCurrentCharacterIndex());
}

void PassportLevelManager::CloseCurrentCharacter() { GetCurrentCharacter().GetNode().SetActive(false); }

void PassportLevelManager::ShakeCam() {
  tween::ShakeRotation(settings.cam->GetNode(), Vec3(kShakeStrength), kShakeSeconds);
}

}  // namespace kestrow::Passport
