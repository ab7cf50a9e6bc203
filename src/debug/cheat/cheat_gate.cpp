/*
 * Counts taps of a hidden button, opens the password prompt or the panel at set counts, and checks
 * the password. Each tap resets a timer that the physics step advances, and too long a pause
 * clears the count there. A correct password sets a flag that lets the shorter count open the
 * panel from then on.
 */
#include "debug/cheat/cheat_gate.h"

#include "art/ui/motion.h"
#include "core/persistence/data_model.h"
#include "debug/cheat/cheat_actions.h"
#include "engine/frame/time.h"
#include "engine/ui/controls/input_field.h"
#include "shell/toasts/in_game_noti_manager.h"

namespace kestrow::cheat {
namespace {

constexpr int kTapsForPrompt = 8;
constexpr int kTapsToReopen = 2;
constexpr float kLongestPause = 0.9f;

}  // namespace

void CheatGate::OpenCheatPanel() {
  if (DataModel::CheatPanel) return;
  ++clickCounter_;
  timer_ = 0;
  if (clickCounter_ >= kTapsForPrompt) {
    passwordPanel->SetActive(true);
    passwordInput->Focus();
  }
  if (cheatPanelActivated_ && clickCounter_ >= kTapsToReopen) panel->SetActive(true);
}

void CheatGate::OnPhysicsStep() {
  if (timer_ > kLongestPause) clickCounter_ = 0;
  // The timer stops growing once it reaches 1, which is still above the 0.9 limit, so the count
  // stays at 0 until the next tap.
  if (timer_ < 1) timer_ += Time::PhysicsStep();
}

void CheatGate::OnSubmitPasswordButtonClicked() {
  if (!DataModel::CheatPassword.Matches(passwordInput->Value())) {
    passwordInput->SetValue("");
    kit::Refuse(passwordInput->GetNode());
    return InGameNotiManager::instance->ShowMessage("Password Wrong");
  }
  ClosePasswordPanel();
  InGameNotiManager::instance->HideMessages();  // An earlier "Password Wrong" would cover a row.
  panel->SetActive(true);
  cheatPanelActivated_ = true;
  OnShow();
}

void CheatGate::ClosePasswordPanel() {
  passwordInput->SetValue("");
  passwordPanel->SetActive(false);
}

void CheatGate::Succeed() {
  // The level is ended first, while the panel is still up, and the panel and console are then
  // hidden.
  CheatActions::WinLevel();
  HideWithConsole();
}

void CheatGate::Fail() {
  CheatActions::LoseLevel();
  HideWithConsole();
}

void CheatGate::HideWithConsole() {
  panel->SetActive(false);
  ingamedebug->SetActive(false);
}

}  // namespace kestrow::cheat
