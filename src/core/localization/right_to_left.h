#pragma once

#include <string>
#include <string_view>

#include "core/localization/languages.h"

namespace kestrow {

// Labels draw strictly from left to right, so these put a text into the order in which it is seen.
//
// A word that holds a tag stays as and where it is, a line feed becomes " <br> ", and each stretch of words
// between them is turned round by itself. Inside a stretch, marks stay with their letters, brackets are
// mirrored, and numbers, Latin words, "XX" markers and {0} placeholders keep their order.

struct HebrewSupport {
  static std::string Fix(std::string_view text);
};

struct ArabicSupport {
  /// Also replaces each letter by the form that joins its neighbours.
  static std::string Fix(std::string_view text);
};

inline bool IsRightToLeft(QuorLanguages language) {
  return language == QuorLanguages::Arabic || language == QuorLanguages::Hebrew;
}

/// Whichever of the two the language needs, if any.
std::string ToVisualOrder(std::string_view text, QuorLanguages language);

}  // namespace kestrow
