#pragma once

#include "engine/render/particle_effect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"

namespace kestrow::Hijack {

class SpeecText;

/// Where the call's screen splits: the caller's camera below this share of the screen's height, the
/// officer's above.
inline constexpr float kSplitAt = 0.56f;

/// The screens of the hijack, over both cameras.
struct HijackHud {
  Node& hud;
  /// The split's line and the call's two bubbles: shown as the call starts, hidden as the plane lands.
  Node& callScreen;
  SpeecText& officerSpeech;
  SpeecText& callerSpeech;
  Button& calm;  ///< The first answer, whichever place it takes.
  Button& harsh;
  Label& calmText;
  Label& harshText;
  std::array<Vec2, 2> answerSlots;  ///< Upper and lower.
  /// What first-timers read while the answers wait: "Talk him down".
  Node& answerHint;
  Label& titleText;
  // The intro's alarm, over the flying plane.
  Node& emergency;
  Node& emergencyPulse;
  Label& emergencyText;
  Label& emergencyInfoText;
  // The emergency line ringing, as the screen splits.
  Node& incomingCall;
  Label& nine11Text;
  Label& callerTextInStart;
  // The landing.
  Node& saved;
  Label& savedText;
  ParticleEffect& confetti;
  // The runway's tools.
  Node& arrestMenu;
  Button& baton;
  Button& taser;
  Button& pepper;
};

HijackHud BuildHud(Node& root);

}  // namespace kestrow::Hijack
