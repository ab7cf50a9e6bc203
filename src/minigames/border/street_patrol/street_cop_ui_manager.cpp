/*
 * Turns the rules' calls into panels shown or hidden, and passes the player's presses back to the
 * rules or out through events. The finder's marker and bar give way to a check's panels when a
 * suspect is found, and come back when the suspect is let go. No record is kept of which panel is
 * open: CloseCheck hides them all, and the active flags of the nodes serve as state where a method
 * needs it.
 */
#include "minigames/border/street_patrol/street_cop_ui_manager.h"

#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "minigames/border/street_patrol/suspects/id_cart_controller.h"
#include "minigames/border/street_patrol/suspects/npc_controller_base.h"
#include "minigames/border/street_patrol/suspects/npc_dialog_controller.h"
#include "minigames/common/arrest/tool_offer.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow::CopPatrol {
namespace {

constexpr Color kGuiltyItem{0.9528302f, 0.1483179f, 0.1483179f, 1};
constexpr Color kInnocentItem{0.09901208f, 0.8396226f, 0.1258125f, 1};

}  // namespace

void StreetCop_UIManager::OnLevelInit() {
  CloseCheck();
  SetHitRadar(true);
  HideContrabandBar();
  SetDragDirTutorial(false);
  // The button and the hand take turns. While the button waits, the hand is hidden, so OnUpdate
  // ignores presses and the walk can't start until Button_OnUndercover has shown the hand.
  if (settings.underCoverButtonObject)
    settings.underCoverButtonObject->SetActive(settings.isUnderCoverTutorial);
  settings.handTutorialOBJ->SetActive(!settings.isUnderCoverTutorial);
}

void StreetCop_UIManager::OnLevelReset() {
  SetHitRadar(false);
  CloseCheck();
}

void StreetCop_UIManager::OnUpdate() {
  // The hand's own active flag means that the walk is still to start. Hiding it below keeps later
  // presses from firing firstPress again.
  if (!settings.handTutorialOBJ->IsActiveSelf() || LevelSkeleton::IsCaptainSpeaking() || !Pointer::WentDown())
    return;
  settings.handTutorialOBJ->SetActive(false);
  firstPress.Fire();
}

void StreetCop_UIManager::Button_OnUndercover() {
  LevelSkeleton::ButtonClick();
  settings.underCoverButtonObject->SetActive(false);
  undercover.Fire();
  settings.handTutorialOBJ->SetActive(true);
}

void StreetCop_UIManager::SetHitRadar(bool shown) {
  settings.holderHitMarker->SetActive(shown);
  if (!shown) return;
  // The fill and the image each keep an amount, and only Fill copies one to the other, so both are
  // zeroed here.
  hitFill_.Empty();
  settings.hitFillBarImage->fillAmount = 0;
  settings.hitmarker->SetActive(true);
  settings.hitFillBar->SetActive(false);
}

// The fill isn't emptied here: it goes on from where it stood since the last SetHitRadar(true).
void StreetCop_UIManager::OpenHitFillBar() {
  settings.holderHitMarker->SetActive(true);
  settings.hitFillBar->SetActive(true);
  settings.hitmarker->SetActive(false);
}

// Grows by the frame's time, so how long a bar takes doesn't hang on the frame rate. Returns true
// once the fill reports itself full.
bool StreetCop_UIManager::Fill(Graphic& bar, HandSearch::HeldFill& fill) {
  const bool full = fill.Grow(Time::Delta());
  bar.fillAmount = fill.amount;
  return full;
}

bool StreetCop_UIManager::UpFillBarAmount() { return Fill(*settings.hitFillBarImage, hitFill_); }

void StreetCop_UIManager::OnFound(NpcControllerBase& /*npc*/) { SetHitRadar(false); }

void StreetCop_UIManager::ShowContrabandBar(const std::string& itemName) {
  settings.holderContraband->SetActive(true);
  for (const Handle<Label>& label : settings.contrabandNameTexts) {
    label->SetText(itemName);
    // The colour follows the suspect's guilt and not the item, so the same thing can be red on one
    // suspect and green on another.
    label->color = settings.rules->IsGuilty() ? kGuiltyItem : kInnocentItem;
  }
}

void StreetCop_UIManager::HideContrabandBar() {
  // Without a search there is no holder, and no fill image to reset either, so this returns before
  // touching it.
  if (!settings.holderContraband) return;
  settings.holderContraband->SetActive(false);
  contrabandFill_.Empty();
  settings.contrabandFillBarImage->fillAmount = 0;
}

bool StreetCop_UIManager::UpContrabandFillBar() {
  // The sound goes with each call that finds the bar full, so a caller should stop at the first
  // true.
  if (!Fill(*settings.contrabandFillBarImage, contrabandFill_)) return false;
  SoundManager::Play(WhichSound::FindItem);
  return true;
}

void StreetCop_UIManager::SetSelections(bool isActive) { settings.selectionsHolder->SetActive(isActive); }

void StreetCop_UIManager::SetSearchContrabandSelections() { settings.contrabandSelections->SetActive(true); }

void StreetCop_UIManager::CloseCheck() {
  SetSelections(false);
  settings.holderVideoUI->SetActive(false);
  // A row of cars has none of the next three, and OnLevelInit calls this there too, hence the
  // tests.
  if (settings.contrabandSelections) settings.contrabandSelections->SetActive(false);
  if (settings.idCartController) settings.idCartController->CloseIDCard();
  if (settings.dialogController) settings.dialogController->SetConversationHolder(false);
}

void StreetCop_UIManager::OnOffered(Offer offer) {
  switch (offer) {
    case Offer::Video: SetVipUI(); break;
    case Offer::Talk: SetRemainingVipTalk(); break;
    case Offer::Verdict: SetSelections(true); break;
  }
}

void StreetCop_UIManager::OpenTalk() {
  settings.idCartController->CloseIDCard();
  // Opening the dialogue reads its current step, so the suspect's lines must already be loaded, as
  // NpcController does in OnCamFocused.
  settings.dialogController->SetConversationHolder(true);
  settings.rules->Suspect()->OnStartTalk();
}

void StreetCop_UIManager::Button_OnOpenTalk() {
  SetSelections(false);
  OpenTalk();
  LevelSkeleton::ButtonClick();
}

void StreetCop_UIManager::SetRemainingVipTalk() { OpenTalk(); }

void StreetCop_UIManager::SetVipUI() { settings.holderVideoUI->SetActive(true); }

void StreetCop_UIManager::Button_OnPressedNOVideo() {
  settings.rules->VideoDeclined();
  settings.vidIcon->SetActive(false);
}

void StreetCop_UIManager::Button_OnPressedWatchVideo() {
  // The answer comes after the ad, when the screen may be gone, so the callback holds a handle and
  // tests it. An ad not watched leaves the offer open.
  ShowRewardedFor(report::AdReason::VipTalk, [self = Handle(this)](bool watched) {
    if (self && watched) self->OnVideoWatched();
  });
  settings.vidIcon->SetActive(false);
}

void StreetCop_UIManager::OnVideoWatched() {
  // An open panel means that the offer still stands. If CloseCheck hid it while the ad ran, the
  // late answer is dropped, and hiding it before the rules are told keeps a second answer from
  // counting.
  if (!settings.holderVideoUI->IsActiveSelf()) return;
  settings.holderVideoUI->SetActive(false);
  settings.rules->VideoWatched();
}

void StreetCop_UIManager::SetDragDirTutorial(bool shown, SwiperDir dir) {
  if (!settings.dragTutorialHolder) return;
  settings.dragTutorialHolder->SetActive(shown);
  // Only the arrow for dir is lit: for up, the left and right ones go dark. A direction without an
  // arrow darkens them all.
  for (const auto& [arrowDir, arrow] : settings.dragDirArrows) arrow->SetActive(arrowDir == dir);
}

void StreetCop_UIManager::OnLettingGo(bool pressed) {
  CloseCheck();
  // Showing the radar also empties its bar, so the next suspect starts from nothing.
  SetHitRadar(true);
  if (pressed) LevelSkeleton::ButtonClick();
}

void StreetCop_UIManager::OnArresting() {
  CloseCheck();
  SetHitRadar(false);
}

}  // namespace kestrow::CopPatrol
