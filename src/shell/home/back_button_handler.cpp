/*
 * Reads the Back key each frame and offers the press to one step after another until one reports
 * that it took it. Close buttons need no registration: of the active buttons, those with a known
 * node name that a player could see and tap are kept, and the topmost is clicked.
 */
#include "shell/home/back_button_handler.h"

#include "engine/base/log.h"
#include "engine/frame/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/group.h"
#include "engine/ui/ui.h"
#include "platform/platform.h"
#include "services/lasting_instance.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/overlays/popup_manager.h"

namespace kestrow {
namespace {

// A button must bear one of these node names for Back to find it, so renaming its node cuts it
// off.
constexpr std::array<std::string_view, 6> CloseButtonNames = {
    "Button_Close", "CloseButton", "CloseBtn", "Close", "CloseOperationButton", "NoThanksButton"};
constexpr float MinVisibleAlpha = 0.05f;

bool IsFadedOrDisarmed(const Node& button) {
  // Starts at the button itself and goes up to the root, since a group on an ancestor, such as a
  // popup fading out at alpha 0.03, rules out what it holds.
  for (const Node* node = &button; node; node = node->Parent()) {
    const Group* group = node->Get<Group>();
    if (group && (group->alpha < MinVisibleAlpha || !group->blocksTouches)) return true;
  }
  return false;
}

// A button partly outside the screen still counts; one shrunk below a pixel in either direction
// does not.
bool IsOnScreen(const Rect& box) {
  const Vec2 pixels = box.Size() * Screen::PixelsPerUnit();
  return pixels.x >= 1 && pixels.y >= 1 && box.max.x > 0 && box.max.y > 0 && box.min.x < Screen::Size().x &&
         box.min.y < Screen::Size().y;
}

bool IsVisibleCloseButton(const Button& button) {
  const Node& node = button.GetNode();
  if (!AndroidBackButtonHandler::IsCloseName(node.name) || !button.IsInteractable()) return false;
  const Canvas* canvas = node.FindUpwards<Canvas>();
  return canvas && canvas->IsRunning() && !IsFadedOrDisarmed(node) && IsOnScreen(RectOf(node).ScreenRect());
}

// Canvas order is compared first and depth second, so {5, 2} beats {3, 90}. The canvas is not
// tested for null, so pass only buttons that IsVisibleCloseButton has let through.
std::pair<int, int> HeightOf(const Button* button) {
  const Node& node = button->GetNode();
  return {node.FindUpwards<Canvas>()->EffectiveOrder(), Ui::DepthOf(node)};
}

bool TryInvokeTopmostCloseButton() {
  std::vector<Button*> buttons = Ui::ActiveButtons();
  std::erase_if(buttons, [](const Button* button) { return !IsVisibleCloseButton(*button); });
  if (buttons.empty()) return false;
  (*std::ranges::max_element(buttons, {}, HeightOf))->clicked.Fire();
  return true;
}

void MoveAppToBackground() {
  try {
    Platform::Current().device.MoveToBackground();
  } catch (const std::exception& error) {
    Log::Warning("[Back] moveTaskToBack failed: {}", error.what());
  }
}

}  // namespace

void AndroidBackButtonHandler::Install() {
  LastingInstance<AndroidBackButtonHandler>::GetOrCreate("[AndroidBackButtonHandler]");
}

void AndroidBackButtonHandler::OnCreate() { LastingInstance<AndroidBackButtonHandler>::Claim(*this); }

void AndroidBackButtonHandler::OnUpdate() {
  if (Keyboard::WentDown(Key::Back)) HandleBackPress();
}

void AndroidBackButtonHandler::HandleBackPress() {
  if (PopupManager::Exists() && PopupManager::Instance()->TryCloseCurrent()) return;
  if (TryInvokeTopmostCloseButton()) return;
  if (HomeLayoutManager::Exists() && HomeLayoutManager::Instance()->TryReturnToHomeTab()) return;
  MoveAppToBackground();
}

bool AndroidBackButtonHandler::IsCloseName(std::string_view name) {
  return std::ranges::any_of(CloseButtonNames, [name](std::string_view closeName) {
    if (!name.starts_with(closeName)) return false;
    // For "CloseButton" the entry "Close" leaves "Button" and fails, but the entry "CloseButton"
    // leaves nothing and matches. "CloseDoor" matches none.
    const std::string_view rest = name.substr(closeName.size());
    return rest.empty() || (rest.starts_with(" (") && rest.ends_with(')'));
  });
}

}  // namespace kestrow
