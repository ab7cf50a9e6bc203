/*
 * Places the two answer buttons during the call and runs the menu of arrest tools on the runway.
 * The answer event reshuffles the answers while the component is enabled, but the tool buttons are
 * joined in Init and left in DeInit, so those two calls belong in pairs. The chosen tool is
 * started on the hijacker at the current level index.
 */
#include "minigames/airport/hijack/hijack_ui.h"

#include "engine/math/random.h"
#include "engine/ui/rect_transform.h"
#include "minigames/airport/hijack/hijack_events.h"
#include "minigames/airport/hijack/hijack_game_controller.h"
#include "minigames/common/arrest/baton_manager.h"
#include "minigames/common/arrest/pepper_gas_manager.h"
#include "minigames/common/arrest/tazer_manager.h"
#include "minigames/common/arrest/tool_offer.h"

namespace kestrow::Hijack {
namespace {

/// The calm answer goes below when the roll is at most this, of 0 to 99.
constexpr int kBelowUpTo = 50;

}  // namespace

void HijackUI::OnEnable() { HijackEvents::ChooseConfirmed.Add(*this, &HijackUI::RandomizeChoose); }

void HijackUI::OnDisable() { HijackEvents::ChooseConfirmed.RemoveAllOf(*this); }

void HijackUI::Init() {
  Settings& s = settings;
  s.arrestTypeObject->SetActive(false);
  s.batonButton->clicked.Add(*this, [this] { DoArrest(0); });
  s.tazerButton->clicked.Add(*this, [this] { DoArrest(1); });
  s.pepperButton->clicked.Add(*this, [this] { DoArrest(2); });
  // The level opens with the calm answer above; shuffling starts once an answer is given.
  calmSlot_ = 0;
  PlaceAnswers();
}

void HijackUI::DeInit() {
  Settings& s = settings;
  s.arrestTypeObject->SetActive(false);
  s.batonButton->clicked.RemoveAllOf(*this);
  s.tazerButton->clicked.RemoveAllOf(*this);
  s.pepperButton->clicked.RemoveAllOf(*this);
}

void HijackUI::ArrestMenu() { settings.arrestTypeObject->SetActive(true); }

void HijackUI::CheckMen() {
  for (const Handle<Animator>& man : settings.menAnims) {
    if (man) man->GetNode().SetActive(false);
  }
  Hijacker().GetNode().SetActive(true);
}

Animator& HijackUI::Hijacker() const { return *settings.menAnims.at(HijackGameController::Level()); }

void HijackUI::DoArrest(int kind) {
  LevelSkeleton::ButtonClick();
  if (kind == 0) {
    settings.batonManager->Init(Hijacker());
    settings.arrestTypeObject->SetActive(false);
    return;
  }
  const RewardedTool tool = AlwaysByAd(kind == 1 ? kTazerOffer : kPepperGasOffer);
  // The menu stays up until the offer calls back. The component may be gone by then, hence the
  // handle and its test.
  OfferRewardedTool(tool, [self = Handle(this), kind] {
    if (!self) return;
    self->settings.arrestTypeObject->SetActive(false);
    if (kind == 1) return self->settings.tazerManager->Init(self->Hijacker());
    // Any kind other than 0 and 1 ends here.
    self->settings.pepperGasManager->Init(self->Hijacker());
  });
}

void HijackUI::RandomizeChoose(bool) {
  // A roll of 50 gives slot 1, so the calm answer goes below; 51 gives slot 0 and it goes above.
  calmSlot_ = Random().Range(0, 100) <= kBelowUpTo ? 1 : 0;
  PlaceAnswers();
}

void HijackUI::PlaceAnswers() {
  settings.option0->Require<RectTransform>().SetAnchoredPosition(settings.answerSlots[calmSlot_]);
  // Taking 1 - calmSlot_ keeps the two buttons from ever sharing a slot.
  settings.option1->Require<RectTransform>().SetAnchoredPosition(settings.answerSlots[1 - calmSlot_]);
}

}  // namespace kestrow::Hijack
