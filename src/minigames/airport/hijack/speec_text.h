#pragma once

#include <functional>

#include "engine/ui/group.h"
#include "engine/ui/label.h"

namespace kestrow::Hijack {

inline constexpr int kTextOfficerName = 1376;
inline constexpr int kTextCallerName = 1377;

/// What the call's screen gives a bubble, once, when it has made it. The screen builds and owns its parts.
struct SpeecTextSettings {
  Handle<Label> text;      ///< The line.
  Handle<Label> nameText;  ///< The tag with the speaker's name.
  bool isMe = false;       ///< The officer's bubble, rather than the caller's.
  /// Seconds for each character, above 0: quick enough that the call reaches its first question within
  /// seconds; a tap is quicker still.
  float timeBtwnChars = 0.04f;
  Handle<Group> canvasGroup;  ///< Fades the bubble in and out; the bubble's node's own when none is given.
};

/// One speech bubble of the phone call: its line is typed out a character at a time, and once the whole line
/// has stood for `delay` the continuation runs. A tap hurries it: one while the line is typed shows it whole,
/// one while it stands goes on at once. Misspelt, as the call's other parts name it.
class SpeecText final : public Component {
 public:
  void Configure(SpeecTextSettings given) { settings = std::move(given); }
  SpeecTextSettings settings;

  /// Types `line`, and after the last character and `delay` seconds calls `continuation` once.
  void Init(const std::string& line, std::function<void()> continuation, float delay);
  /// Blank and faded out; a continuation still pending is dropped.
  void Reset();

  const std::string& Speech() const { return speech_; }
  bool IsTyping() const { return typing_.IsRunning(); }

 private:
  Routine Type();
  Group* Fade() { return settings.canvasGroup ? settings.canvasGroup.Get() : GetNode().Get<Group>(); }

  std::string speech_;
  std::function<void()> afterSpeech_;
  float delay_ = 0;
  RoutineHandle typing_;
};

}  // namespace kestrow::Hijack
