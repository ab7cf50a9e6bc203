/*
 * Edits UTF-8 text by whole characters. The caret counts characters but the string is cut at
 * bytes, so OffsetOf translates by decoding and splitting the text. Edits finish with MoveCaret,
 * which keeps the caret within the new length.
 */
#include "engine/text/editable_line.h"

#include "engine/text/unicode.h"

namespace kestrow {
namespace {

int LengthOf(std::string_view text) { return static_cast<int>(SplitCharacters(DecodeUtf8(text)).size()); }

}  // namespace

int EditableLine::Length() const { return LengthOf(text_); }

void EditableLine::SetText(std::string_view text) {
  text_ = EncodeUtf8(DecodeUtf8(text));  // Offsets rely on valid UTF-8.
  MoveCaret(caret_);
}

void EditableLine::MoveCaret(int place) { caret_ = std::clamp(place, 0, Length()); }

void EditableLine::Insert(std::string_view typed, int limit) {
  std::string before = text_.substr(0, OffsetOf(caret_));
  const std::string after = text_.substr(before.size());
  const std::u32string codes = DecodeUtf8(typed);
  for (const std::u32string_view character : SplitCharacters(codes)) {
    if (character.front() < U' ' || character.front() == U'\x7f') continue;
    // Counted afresh, since a mark joins the letter before it and takes no room.
    const std::string longer = before + EncodeUtf8(character);
    // Measured together with the text after the caret, which counts towards the limit too. The
    // rest of the input is dropped.
    if (limit > 0 && LengthOf(longer + after) > limit) break;
    before = longer;
  }
  text_ = before + after;
  // Counted again, since a typed mark may have joined the character before the caret.
  MoveCaret(LengthOf(before));
}

void EditableLine::Press(Key key) {
  switch (key) {
    // At the start this passes -1, which Erase ignores.
    case Key::Backspace: return Erase(caret_ - 1);
    case Key::Delete: return Erase(caret_);
    case Key::Left: return MoveCaret(caret_ - 1);
    case Key::Right: return MoveCaret(caret_ + 1);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(Length());
    default: return;
  }
}

size_t EditableLine::OffsetOf(int place) const {
  const std::u32string codes = DecodeUtf8(text_);
  const std::vector<std::u32string_view> characters = SplitCharacters(codes);
  if (place >= std::ssize(characters)) return text_.size();
  // The characters are views into `codes`, so this range holds the codes before `place`. In "éa"
  // with a single-code é, place 1 is byte 2.
  return EncodeUtf8({codes.data(), characters.at(place).data()}).size();
}

void EditableLine::Erase(int place) {
  if (place < 0) return;
  // At the end of the text both offsets are equal, so Delete removes nothing.
  text_.erase(OffsetOf(place), OffsetOf(place + 1) - OffsetOf(place));
  MoveCaret(place);
}

}  // namespace kestrow
