#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/languages.h"

namespace kestrow {

/// Gives the contents of a resource such as "Localization/00English", or nothing when there is none.
using TextResources = std::function<std::optional<std::string>(std::string_view path)>;

/// From the assets that ship with the game.
std::optional<std::string> ReadPackagedText(std::string_view path);

/// The texts of the current language, by id (see docs/texts.md).
class Localizator {
 public:
  /// Loads the table of `DataModel::Language`, which the first run takes from the phone. A missing table
  /// changes the language to English; an unreadable one is logged and leaves the old table in place.
  static void InitializeLocalizator(const TextResources& resources = ReadPackagedText);
  /// True once a load has ended, well or badly.
  static bool IsLoaded();

  /// Ready for a label: Arabic and Hebrew come in visual order. A missing id logs an error and gives
  /// `defaultStr`.
  static std::string Localize(int id, std::string_view defaultStr = "");
  /// As stored, in the order in which it is read, for whoever breaks it into lines before it is shown: break
  /// it, then put it into visual order with `ToVisualOrder`, which turns each line round by itself.
  static std::string InReadingOrder(int id, std::string_view defaultStr = "");
  /// Joins localized texts and numbers, given in reading order: from the right in Arabic and Hebrew.
  static std::string Sentence(std::vector<std::string> parts);
  /// In capitals by the rules of the game's language, tags kept.
  static std::string InCapitals(std::string_view text);
  /// The first id whose stored text is exactly this, or -1.
  static int GetKeyByValue(std::string_view value);
  /// The ids that a loaded table was asked for in vain during this run: each is a text still to be written.
  static const std::set<int>& MissingIds();

  /// The phone's language number; English for one that the game does not speak.
  static int GetSystemLanguageIndex();

 private:
  /// The stored text, or null after noting the id as missing.
  static const std::string* Find(int id);
};

/// A component that composes its own texts, and does so again when the language has changed.
class ILocalizator {
 public:
  virtual void ReLocalize() = 0;

 protected:
  ~ILocalizator() = default;
};

/// The bus key that is published after a change of language.
inline constexpr char kReLocalizeEvent[] = "ReLocalize";

}  // namespace kestrow
