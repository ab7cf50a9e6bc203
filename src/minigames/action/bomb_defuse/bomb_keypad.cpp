/*
 * Runs the keypad's code entry and the countdown's display. A tap goes from OnUpdate's ray through
 * Press to KeyPressed, and the fourth digit or Enter on to CheckPasswordCorrect, which tells
 * RopeGameManager of the win or the loss; the manager then stops the taps. SetBombDefuse has to
 * come first, as no tap counts until it has run. BombUIManager stands apart from this and shows
 * the time it is given.
 */
#include "minigames/action/bomb_defuse/bomb_keypad.h"

#include <cmath>

#include <fmt/core.h>

#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "core/util/text/text_helpers.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "minigames/action/bomb_defuse/rope_game_manager.h"

namespace kestrow::BombDefuseLevel {
namespace {

constexpr float kKeyRay = 200;
constexpr float kKeyScale = 100;
constexpr float kPressedScale = 90;
constexpr float kPressSeconds = 0.15f;
constexpr int kTries = 4;
const Color kWrong = Rgb(0xf0483e);
const Color kRight = Rgb(0x4cd964);

}  // namespace

// RopeGameManager calls it at setup and again as the Defuse state begins, so the count of wrong
// codes starts over and a code is drawn anew each time.
void BombDefuseManager::SetBombDefuse() {
  if (settings.bgText) settings.bgText->SetText("");
  if (!settings.passwords.empty()) {
    const std::string& code = Random().Pick(settings.passwords);
    // A code needs four characters: with three, the last place would be empty and no key could
    // match it.
    for (std::size_t i = 0; i < currentPassword.size(); ++i) currentPassword[i] = code.substr(i, 1);
    if (settings.passwordText) settings.passwordText->SetText(code);
  }
  enteredPassword.fill("*");
  UpdateFront();
  if (settings.frontText) settings.frontText->color = kWhite;
  currentCounter = wrongCount = 0;
  defuseStart = true;
}

void BombDefuseManager::OnUpdate() {
  if (!defuseStart || !Pointer::WentDown() || !settings.gameCamera) return;
  const auto hit =
      Physics::Raycast(settings.gameCamera->ScreenRay(Pointer::Position()), {kKeyRay, settings.keyLayers});
  if (hit && hit->collider->HasTag("Button")) Press(hit->GetNode());
}

void BombDefuseManager::Press(Node& key) {
  BombButton* button = key.FindUpwards<BombButton>();
  if (!button) return;
  KeyPressed(button->id);
  Node& pressed = button->GetNode();
  tween::Scale(pressed, kPressedScale, kPressSeconds).OnComplete([key = Handle<Node>(pressed)] {
    if (key) tween::Scale(*key, kKeyScale, kPressSeconds);
  });
}

void BombDefuseManager::KeyPressed(int id) {
  SoundManager::Play(WhichSound::BombButton);
  Helper::Vibrate(VibrationType::Light);
  if (id == BombButton::kDelete) {
    if (currentCounter == 0) return;
    enteredPassword[--currentCounter] = "*";
    return UpdateFront();
  }
  if (id == BombButton::kEnter) return CheckPasswordCorrect();
  // The counter rests at 4 only after a right code, as a wrong one sets it back to 0; a digit that
  // came then would run past the array.
  if (currentCounter >= std::ssize(enteredPassword)) return;
  enteredPassword[currentCounter++] = std::to_string(id);
  // A wrong code resets the counter but leaves the digits, so the redraw after the check still
  // shows the fourth.
  if (currentCounter == std::ssize(enteredPassword)) CheckPasswordCorrect();
  UpdateFront();
}

// A wrong code stays on the display in red, and the next digits overwrite it from the first place.
void BombDefuseManager::CheckPasswordCorrect() {
  if (enteredPassword != currentPassword) {
    if (settings.frontAnimator && settings.frontAnimator->HasState("Shake"))
      settings.frontAnimator->CrossFade("Shake", 0.1f);
    if (settings.frontText) settings.frontText->color = kWrong;
    currentCounter = 0;
    if (++wrongCount == kTries && settings.ropeGameManager) settings.ropeGameManager->GameFailed();
    return;
  }
  if (settings.frontText) settings.frontText->color = kRight;
  if (settings.ropeGameManager) settings.ropeGameManager->GameFinished();
}

void BombDefuseManager::UpdateFront() {
  if (settings.frontText)
    settings.frontText->SetText(fmt::format("{}{}{}{}", enteredPassword[0], enteredPassword[1],
                                            enteredPassword[2], enteredPassword[3]));
}

std::string BombUIManager::Format(float seconds) {
  return Helper::MinutesAndSeconds(static_cast<int>(std::floor(seconds)));
}

void BombUIManager::UpdateText(float seconds) {
  if (!settings.timer) return;
  settings.timer->SetText(Format(seconds));
  // Tests the time before it is rounded down: at 6.4 s the text stands for 6 s and the colour is
  // still the normal one.
  settings.timer->color = seconds <= 6 ? settings.lateColor : settings.normalColor;
}

Routine BombUIManager::FailCor() {
  float remaining = 1.5f, step = 0.1f;
  bool visible = false;
  while (true) {
    remaining -= step;
    co_await Seconds(step);
    // The shorter step counts from the next round: about ten switches 0.1 s apart, then about ten
    // 0.05 s apart, some 1.5 s in all.
    if (remaining <= 0.5f) step = 0.05f;
    if (settings.timer) settings.timer->GetNode().SetActive(visible);
    SoundManager::PlaySeries(WhichSound::Beep, 0);
    Helper::Vibrate(VibrationType::Light);
    visible = !visible;
    if (remaining <= 0) break;
  }
  SoundManager::Stop(WhichSound::Beep);
}

}  // namespace kestrow::BombDefuseLevel
