#pragma once

#include <array>
#include <vector>

#include "art/ui/plate.h"
#include "core/util/scene/resetable.h"
#include "engine/ui/label.h"

namespace kestrow::Passport {

class PassportGameManager;
class PassportLevelManager;

inline constexpr int kTextSuspicious = 1000;
inline constexpr int kTextApprove = 1001;

/// What the HUD and the scene give the screen, once: the HUD starts it with its panels and buttons, and the
/// scene completes it with the rules and the parts in the world that close with a decision.
struct PassportUISettings {
  Handle<Node> arrestPanel;                   ///< Arrest and Release, shown once the passport is marked.
  Handle<Node> suspiciousPanel;               ///< Suspicious and Approve, shown as the passenger has spoken.
  Handle<Node> passport;                      ///< The passport on the desk, hidden as a decision is taken.
  Handle<Node> talkBubble;                    ///< The bubble's canvas, hidden with it.
  std::array<Handle<Label>, 4> buttonTexts;   ///< [0], [1] on the first panel, [2], [3] on the second.
  std::array<Handle<Node>, 2> tutorials;      ///< By the button that is greyed.
  std::array<Handle<kit::Plate>, 3> buttons;  ///< Suspicious, Approve, Release.
  kit::Tone inactive = kit::kSlate;           ///< A button that the tutorial locks.
  kit::Tone goodButton = kit::kGreen;
  kit::Tone badButton = kit::kRed;
  Handle<PassportGameManager> gameManager;  ///< Whose buttons' targets take the decisions.
  Handle<PassportLevelManager> levelManager;
};

/// The two choices at the desk. The first panel: Suspicious (button 0) or Approve (button 1); once the
/// passport is marked, the second: Arrest or Release (button 2). A greyed button is ignored, and the
/// tutorial's pointer of that index points at the other one.
class PassportUIManager final : public Component, public IResetable {
 public:
  void Configure(PassportUISettings given) { settings = std::move(given); }
  PassportUISettings settings;

  /// Arrest, or Release, which the first panel's Approve is too.
  void ArrestButtonClicked(bool isArrest);
  void SetSuspiciousPanel(bool shown);
  void SetArrestPanel(bool shown);
  void ShowButtonTutorial(int index);
  void CloseUIWhenDecisionEnded();
  void Reseting() override;

  bool SuspiciousPanelShown() const { return settings.suspiciousPanel->IsActive(); }
  bool ArrestPanelShown() const { return settings.arrestPanel->IsActive(); }

 private:
  void Tint(int button, const kit::Tone& tone);
};

}  // namespace kestrow::Passport
