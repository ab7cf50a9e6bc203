/*
 * Focus listens to a button, opens the overlay and brings the home tab forward. While the overlay
 * is open, each late update places the hand and the info text by the button again. The click
 * closes everything and, unless deferred, advances the home queue.
 */
#include "shell/tutorials/tutorial_focuser.h"

#include "art/ui/attention.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/label.h"
#include "services/lasting_instance.h"
#include "shell/captain/captain_controller.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/overlays/main_page_organizator.h"

namespace kestrow {
namespace {

/// In the order of InfoPosition.
Vec2 SideOf(TutorialFocuser::InfoPosition position) {
  // RightTop, for example, is 3 and gives {1, 1}: right of the button and above it.
  static const std::array<Vec2, 8> kSides = {
      {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {0, 1}, {0, -1}, {-1, -1}, {1, -1}}};
  return kSides.at(static_cast<int>(position));
}

}  // namespace

void TutorialFocuser::OnCreate() {
  if (LastingInstance<TutorialFocuser>::Claim(*this)) instance = this;
}

void TutorialFocuser::Focus(Button& button, const Options& options) {
  // A deferral left from an earlier step would otherwise hold up the queue after this one.
  deferQueueAdvance_ = false;
  button_ = button;
  unmask->hole = RectOf(button);
  // The captain's comes first, or this one's would remove it unheard.
  if (const auto captain = CaptainController::Instance()) {
    button.clicked.Add(*captain, &CaptainController::SkipCaptainWhenTutorial);
  }
  button.clicked.Add(*this, &TutorialFocuser::OnButtonClick);

  parentObj->SetActive(true);
  hand->Play(options.clickType == ClickType::Double ? kit::HandMove::DoubleTap : kit::HandMove::Tap);
  options_ = options;
  FollowButton();
  infoTxt->SetText("");

  HomeLayoutManager& layout = *HomeLayoutManager::Instance();
  layout.SetLockPanel(false);
  layout.SelectTab(HomeLayoutManager::HomeTabIndex);
}

bool TutorialFocuser::IsActive() const { return parentObj->IsActiveSelf(); }

void TutorialFocuser::ForceClose() {
  parentObj->SetActive(false);
  if (button_) button_->clicked.RemoveAllOf(*this);
}

void TutorialFocuser::OnButtonClick() {
  ForceClose();
  if (const auto captain = CaptainController::Instance()) {
    button_->clicked.RemoveAllOf(*captain);
    // The crime board's step sent the captain two messages, so this skip comes on top of the one
    // from the captain's own click listener.
    if (options_.localID == kCrimeBoardText) captain->SkipCaptainWhenTutorial();
  }
  // Reading the flag also clears it, so a deferral lasts for one tap. PopupIsOpen then stays set
  // as well.
  if (std::exchange(deferQueueAdvance_, false)) return;
  HomeLayoutManager::PopupIsOpen = false;
  MainPageOrganizator::Instance()->OnActivePopupEnded();
}

void TutorialFocuser::OnLateUpdate() {
  if (IsActive() && button_) FollowButton();
}

void TutorialFocuser::FollowButton() {
  Node& holder = *hand->GetNode().Parent();
  // Starting from the button's position each time keeps the offset below from adding up frame
  // after frame. An offset of {-30, 20} shifts the holder by {30, -20} in all.
  holder.SetPosition(button_->GetNode().Position()).SetLocalEuler({0, 0, options_.rotation});
  RectOf(holder).SetAnchoredPosition(RectOf(holder).AnchoredPosition() + Vec2(60, -40) + options_.offset);

  RectTransform& info = infoTxt->GetRect();
  const Rect hole = RectOf(*button_).RectIn(*infoTxt->GetNode().Parent());
  // Half of both sizes plus the padding leaves exactly the padding between the edges. For a 200x40
  // text, a 300x100 hole and padding 25 this is {275, 95}.
  const Vec2 reach = options_.padding + (info.Size() + hole.Size()) / 2.0f;
  info.CenterOn(hole.Center() + SideOf(options_.infoPosition) * reach);
}

}  // namespace kestrow
