/*
 * Turns an id and its arguments into the text of up to two labels. The setters, enabling and the
 * language event all end in ReLocalize, which builds the text anew: pattern or fallback, then
 * arguments, then case.
 */
#include "core/localization/localized_text.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/events/quor_bus.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "platform/platform.h"

namespace kestrow {
namespace {

using CaseMode = LocalizedText::CaseMode;

std::string ChangeCase(std::string_view text, CaseMode mode) {
  const icu::Locale locale(Platform::Current().device.Locale().language.c_str());
  icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
  std::string bytes;
  return (mode == CaseMode::Upper ? units.toUpper(locale) : units.toLower(locale)).toUTF8String(bytes);
}

/// Tags keep their case, or the label would no longer know them.
std::string InCase(std::string_view text, CaseMode mode) {
  if (mode == CaseMode::None) return std::string(text);
  std::string changed;
  for (size_t close = text.find('>'); close != text.npos; close = text.find('>')) {
    // A '>' with no '<' before it makes rfind give npos; the minimum then sets `open` to `close`,
    // and just the '>' is copied unchanged. With Upper, "a<b>c" becomes "A<b>C".
    const size_t open = std::min(text.rfind('<', close), close);
    changed += ChangeCase(text.substr(0, open), mode);
    changed += text.substr(open, close + 1 - open);
    text.remove_prefix(close + 1);
  }
  return changed + ChangeCase(text, mode);
}

}  // namespace

void LocalizedText::ChangeId(int id) {
  if (id != id_) SetId(id);
}

void LocalizedText::SetId(int id) {
  id_ = id;
  ReLocalize();
}

void LocalizedText::SetArgs(std::vector<TextArgument> values) {
  args_ = std::move(values);
  ReLocalize();
}

void LocalizedText::ClearArgs() {
  if (!args_.empty()) SetArgs({});
}

void LocalizedText::ReLocalize() {
  const bool inTable = id_ >= 0 && Localizator::IsLoaded();
  const std::string pattern = inTable ? Localizator::Localize(id_, fallback) : fallback;
  // Arguments go in before the case changes, or Lower would turn a format such as {0:X} into {0:x}
  // before it is read.
  const std::string text = InCase(WithArguments(pattern, args_), caseMode);
  if (richTarget) richTarget->SetText(text);
  if (legacyTarget) legacyTarget->SetText(text);
}

void LocalizedText::OnAttach() {
  richTarget = GetNode().Get<Label>();
  // Has to be read before the first ReLocalize writes over the label's own wording.
  if (richTarget) fallback = richTarget->Text();
}

void LocalizedText::OnEnable() {
  QuorBus::Subscribe(kReLocalizeEvent, this, &LocalizedText::ReLocalize);
  // Catches up with a change of language that was published while this was disabled and so not
  // subscribed.
  ReLocalize();
}

void LocalizedText::OnDisable() { QuorBus::Unsubscribe(kReLocalizeEvent, this, &LocalizedText::ReLocalize); }

LocalizedText& BindText(Label& label, int id) {
  // A component that is already on the node is used again, so its arguments and case mode carry
  // over to the new id.
  LocalizedText& text = label.GetNode().GetOrAdd<LocalizedText>();
  text.SetId(id);
  return text;
}

}  // namespace kestrow
