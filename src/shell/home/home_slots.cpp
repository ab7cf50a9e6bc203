/*
 * Passes a feature's popups, tutorial buttons and panels on to the managers that use them, so
 * `popups`, `tutorials` and `queue` must be set before these methods are called.
 */
#include "shell/home/home_slots.h"

#include "engine/ui/controls/button.h"
#include "shell/home/overlays/main_page_organizator.h"
#include "shell/home/overlays/popup_manager.h"
#include "shell/tutorials/main_page_tutorials.h"

namespace kestrow {

void HomeSlots::RegisterPopup(PopupType type, Node& popup) const {
  popups->popups.push_back({.popupObject = popup, .popupType = type});
}

void HomeSlots::SetTutorialButton(TutorialTypes type, Button& button) const {
  tutorials->Step(type).tutorialButton = button;
}

void HomeSlots::CloseBeforeOverlays(Node& panel) const { queue->closeBefore.emplace_back(panel); }

}  // namespace kestrow
