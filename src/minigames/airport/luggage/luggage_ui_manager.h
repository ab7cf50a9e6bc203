#pragma once

#include <string>

#include "art/ui/progress.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow::LuggageAiport {

/// "30.0kg", or in English "66.0lbs".
std::string FormatWeight(float kilograms);

/// The weight on the screen, the two buttons and the row of markers.
class LuggageUIManager final : public Component {
 public:
  Handle<kit::StepMarkers> quoteSprites;
  Handle<Label> weightLabel;
  Handle<Button> approveButton;  ///< Both start hidden.
  Handle<Button> rejectButton;
  Handle<Node> tutorialTransform;
  TallyView tally;  ///< The root's: which marker the next decision colours.

  bool ButtonsCanClickable() const { return buttonsCanClickable_; }

 private:
  void OnStart() override;

  void ChangeWeightLabel(int weight);
  void EmptyTheScale();
  void WeightWriter(float kilograms) { weightLabel->SetText(FormatWeight(kilograms)); }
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
