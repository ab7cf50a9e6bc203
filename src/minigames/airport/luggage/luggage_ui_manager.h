#pragma once

#include <string>

#include "art/ui/progress.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow::LuggageAiport {

/// "30.0kg", or in English "66.0lbs".
std::string FormatWeight(float kilograms);

/// What the HUD gives the screen, once, as it builds it. The HUD builds and owns every node named here, but
/// for the weight's label, which is on the scale's screen in the world.
struct LuggageUISettings {
  Handle<kit::StepMarkers> quoteSprites;  ///< One marker a bag, in belt order.
  Handle<Label> weightLabel;
  Handle<Button> approveButton;  ///< Both hidden; they grow in as the first bag is weighed.
  Handle<Button> rejectButton;
  Handle<Node> tutorialTransform;  ///< The hint, shown for the first 3 s.
  TallyView tally;                 ///< The root's: which marker a decision colours.
};

/// The weight on the screen, the two buttons and the row of markers.
class LuggageUIManager final : public Component {
 public:
  void Configure(LuggageUISettings given) { settings = std::move(given); }
  LuggageUISettings settings;

  bool ButtonsCanClickable() const { return buttonsCanClickable_; }

 private:
  void OnStart() override;

  void ChangeWeightLabel(int weight);
  void EmptyTheScale();
  void WeightWriter(float kilograms) { settings.weightLabel->SetText(FormatWeight(kilograms)); }
  void ChangeGuideColor(bool right);

  void OpenButtons();
  void OnApproveClicked();
  void OnRejectClicked();
  void Decide(std::string_view decision);

  void QuoteOpenAnimation();
  void TutorialAnimation();

  bool buttonsCanClickable_ = false;
  bool isbuttonsClosed_ = true;
  float shownWeight_ = 0;  ///< What the screen counts up to for the bag on the pad.
};

}  // namespace kestrow::LuggageAiport
