#pragma once

#include <string>
#include <string_view>

#include "engine/input/input.h"

namespace kestrow {

/// One line of text with a caret. Places and lengths count whole characters (see SplitCharacters).
class EditableLine {
 public:
  const std::string& Text() const { return text_; }
  int Length() const;
  int Caret() const { return caret_; }

  /// The caret stays where it is, if the new text is long enough.
  void SetText(std::string_view text);
  /// Clamped to the text.
  void MoveCaret(int place);

  /// At the caret, leaving out control codes and whatever would exceed `limit` characters (0 for no limit).
  void Insert(std::string_view typed, int limit);
  /// Does what Backspace, Delete, Left, Right, Home and End do.
  void Press(Key key);

 private:
  /// The bytes before a place.
  size_t OffsetOf(int place) const;
  void Erase(int place);

  std::string text_;
  int caret_ = 0;
};

}  // namespace kestrow
