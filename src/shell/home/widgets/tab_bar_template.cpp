/*
 * Three independent tab controllers that switch nodes by index. HomeScreen sets up its buttons
 * from the matching data, then opens the start tab; opening one switches panels and animators,
 * slides the selector and clears that tab's badge. UIPanelSelection finds its panels among each
 * parent's children at creation, so its other methods depend on that having run.
 */
#include "shell/home/widgets/tab_bar_template.h"

#include "core/util/scene/activation.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"

namespace kestrow::tab_template {
namespace {

void SlideUnder(Node& selector, const Node& button) {
  tween::Move(selector, Axis::X, button.Position().x, 0.2f);
}

}  // namespace

void HomeScreen::OnCreate() {
  // The loop below uses one index for both lists, so a mismatch ends the set-up here and no panel
  // is opened.
  if (buttons.size() != datas.size()) return Log::Error("Panels not equal datas");
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttons[i].icon->SetActive(!datas[i].isLocked);
    buttons[i].soonImage->SetActive(datas[i].isLocked);
    buttons[i].badge->SetActive(false);
    if (!datas[i].panelName.empty()) buttons[i].label->SetText(datas[i].panelName);
  }
  OpenUI(startPanelIndex);
}

void HomeScreen::OpenUI(int value) {
  // Returning before anything is switched leaves the current tab open when a locked one is tapped.
  if (datas.at(value).isLocked) return ShowComingSoon();
  for (int i = 0; i < std::ssize(buttons); ++i) {
    buttons[i].animator->SetBool("isOpen", i == value);
    datas.at(i).panel->SetActive(i == value);
  }
  SlideUnder(*selector, buttons.at(value).animator->GetNode());
  SendNotification(value, false);
}

void HomeScreen::ShowComingSoon() const {
  if (comingSoon.animator) return comingSoon.animator->SetTrigger("Open");
  Log::Warning("ComingSoonNotification Not Attached. But Don't Worry Your Game Work Fine.");
}

void UIPanels::ChangePanel(int value) {
  SlideUnder(*focus, *tabButtons.at(value));
  SenkHelper::OpenOne(scrollAreas, value);
}

void UIPanelSelection::OnCreate() {
  for (PanelData& entry : panelDatas) {
    // The order of the children is fixed: unlocked panel, locked panel, selection mark.
    entry.unlockedPanel = entry.parent->Child(0);
    entry.lockedPanel = entry.parent->Child(1);
    entry.selectionMark = entry.parent->Child(2);
  }
  if (!panelDatas.empty()) panelDatas.front().selectionMark->SetActive(true);
}

void UIPanelSelection::OpenObject(int value) {
  panelDatas.at(value).unlockedPanel->SetActive(true);
  panelDatas.at(value).lockedPanel->SetActive(false);
}

void UIPanelSelection::ChangeSelection(int value) {
  for (int i = 0; i < std::ssize(panelDatas); ++i) panelDatas[i].selectionMark->SetActive(i == value);
}

}  // namespace kestrow::tab_template
