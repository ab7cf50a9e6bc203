#include "minigames/airport/hijack/speec_text.h"

#include "core/localization/localizator.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"

namespace kestrow::Hijack {
namespace {

constexpr float kFadeIn = 0.2f;

}  // namespace

void SpeecText::Init(const std::string& line, std::function<void()> continuation, float delay) {
  if (Group* fade = Fade(); fade && fade->alpha != 1) tween::Field(*fade, &Group::alpha, 1.0f, kFadeIn);
  speech_ = line;
  afterSpeech_ = std::move(continuation);
  settings.text->SetText(line);
  settings.text->visibleCharacters = 0;
  settings.nameText->SetText(Localizator::Localize(settings.isMe ? kTextOfficerName : kTextCallerName));
  delay_ = delay;
  typing_.Stop();
  typing_ = StartRoutine(Type());
}

// One more character every `timeBtwnChars`; the whole line then stands for `delay_` before the call goes on.
// Only a finger that goes down after the line began hurries it: the tap that ended the line before, and so
// began this one, would otherwise skip it too.
Routine SpeecText::Type() {
  const std::int64_t begun = Time::Frame();
  const auto hurried = [begun] { return Pointer::WentDown() && Time::Frame() != begun; };
  Label& text = *settings.text;
  const int total = text.CharacterCount();
  double typed = 0;
  for (int shown = 0; shown < total && !hurried(); shown = int(typed / settings.timeBtwnChars)) {
    text.visibleCharacters = shown;
    co_await NextFrame();
    typed += Time::Delta();
  }
  text.visibleCharacters = total;
  co_await NextFrame();
  for (float stood = 0; stood < delay_ && !hurried(); stood += Time::Delta()) co_await NextFrame();
  if (auto then = std::exchange(afterSpeech_, nullptr)) then();
}

void SpeecText::Reset() {
  typing_.Stop();
  if (Group* fade = Fade()) {
    tween::Kill(*fade);  // a fade-in still under way would show the blank bubble again
    fade->alpha = 0;
  }
  speech_.clear();
  afterSpeech_ = nullptr;
  settings.text->SetText("");
  settings.text->visibleCharacters = 0;
}

}  // namespace kestrow::Hijack
