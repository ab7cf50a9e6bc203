/*
 * Runs the player's side of the weighing. A weighing counts the label up and arms the buttons, a
 * click publishes one verdict and disarms them, and the judge's answer colours that bag's marker.
 * One flag lets the buttons grow in just once; the other allows a single decision for each
 * weighing.
 */
#include "minigames/airport/luggage/luggage_ui_manager.h"

#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/luggage/luggage_events.h"

namespace kestrow::LuggageAiport {
namespace {

constexpr int kEnglish = 0;
constexpr float kPoundsPerKilogram = 2.2f;
constexpr float kHintSeconds = 3;

Tween GrowIn(Node& node, float seconds) {
  // Scale goes to zero along with the activation, so that the node does not show at full size
  // before the tween starts.
  node.SetActive(true).SetLocalScale(0);
  return tween::Scale(node, 1, seconds).SetEase(Ease::OutCirc);
}

}  // namespace

// Takes kilograms in either language and converts only the text: 35 gives "77.0lbs" in English and
// "35.0kg" otherwise.
std::string FormatWeight(float kilograms) {
  return DataModel::Language == kEnglish ? fmt::format("{:.1f}lbs", kilograms * kPoundsPerKilogram)
                                         : fmt::format("{:.1f}kg", kilograms);
}

void LuggageUIManager::OnStart() {
  WeightWriter(0);
  QuorBus::Subscribe(LuggageEvents::LUGGAGE_WEIGHTED, this, &LuggageUIManager::ChangeWeightLabel);
  QuorBus::Subscribe(LuggageEvents::LUGGAGE_STATE_DECIDED, this, &LuggageUIManager::ChangeGuideColor);
  settings.approveButton->clicked.Add(*this, &LuggageUIManager::OnApproveClicked);
  settings.rejectButton->clicked.Add(*this, &LuggageUIManager::OnRejectClicked);
  QuoteOpenAnimation();
  TutorialAnimation();
}

void LuggageUIManager::ChangeWeightLabel(int weight) {
  // True for the first bag only; later weighings find the buttons already grown in.
  if (std::exchange(isbuttonsClosed_, false)) OpenButtons();
  settings.weightLabel->SetText("0");
  buttonsCanClickable_ = true;
  shownWeight_ = static_cast<float>(weight);
  tween::Value(*this, 0, shownWeight_, 0.8f, [this](float kilograms) { WeightWriter(kilograms); });
}

void LuggageUIManager::EmptyTheScale() {
  // The bag is sent off the pad as the decision is taken: the screen runs down to nothing with it, rather
  // than showing its weight while the next bag comes.
  tween::Value(*this, std::exchange(shownWeight_, 0.0f), 0, 0.6f,
               [this](float kilograms) { WeightWriter(kilograms); });
}

// The root has tallied the bag before it says how the decision went, so it is the last one decided.
void LuggageUIManager::ChangeGuideColor(bool right) {
  // After the first decision the tally holds 1, which gives marker 0.
  settings.quoteSprites->Decide(settings.tally.Decided() - 1, right);
}

void LuggageUIManager::OpenButtons() {
  GrowIn(settings.approveButton->GetNode(), 0.5f);
  GrowIn(settings.rejectButton->GetNode(), 0.5f);
}

void LuggageUIManager::OnApproveClicked() { Decide(LuggageEvents::LUGGAGE_APPROVED); }

void LuggageUIManager::OnRejectClicked() { Decide(LuggageEvents::LUGGAGE_REJECTED); }

void LuggageUIManager::Decide(std::string_view decision) {
  // Disarmed before the verdict goes out, so a second click on the same bag, or one before a
  // weighing, does nothing.
  if (!std::exchange(buttonsCanClickable_, false)) return;
  QuorBus::Publish(decision);
  EmptyTheScale();
}

void LuggageUIManager::QuoteOpenAnimation() {
  // Each marker starts 0.1 s after the one before: of five, the last starts at 0.4 s and is full
  // size at 0.65 s.
  for (int i = 0; i < settings.quoteSprites->Count(); ++i)
    GrowIn(settings.quoteSprites->Marker(i), 0.25f).SetDelay(0.1f * i);
}

void LuggageUIManager::TutorialAnimation() {
  settings.tutorialTransform->SetActive(true);
  After(kHintSeconds, [this] { settings.tutorialTransform->SetActive(false); });
}

}  // namespace kestrow::LuggageAiport
