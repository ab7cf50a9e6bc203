/*
 * Loads the text table of the chosen language and looks texts up in it by id.
 * InitializeLocalizator takes the language from DataModel::Language or the phone, and ReadTableOf
 * reads its file, turning to English if that fails. The language settled on is stored back,
 * because Localize, Sentence and InCapitals follow it. The table, the ids not found and the loaded
 * flag live in one shared State.
 */
#include "core/localization/localizator.h"

#include <unicode/locid.h>

#include "core/localization/right_to_left.h"
#include "core/localization/text_table.h"
#include "core/persistence/data_model.h"
#include "core/util/text/text_helpers.h"
#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/data/record.h"
#include "platform/platform.h"

namespace kestrow {
namespace {

constexpr int kEnglish = static_cast<int>(QuorLanguages::English);

struct State {
  TextTable localizationData;
  std::set<int> missingIds;
  bool isLoaded = false;
};

State& Current() { return RunState<State>(); }

std::optional<std::string> ReadEnglishInstead(int key, const TextResources& resources) {
  Log::Warning("[Localizator] Falling back to English from {}",
               IsLanguageNumber(key) ? std::string(LanguageMap[key].name) : std::to_string(key));
  try {
    std::optional<std::string> json = resources(LanguageMap[kEnglish].table);
    // Stored only once the read has returned, so if it throws, the language stays the one that
    // ReadTableOf stored.
    DataModel::Language = kEnglish;
    return json;
  } catch (const std::exception& error) {
    Log::Error("[Localizator] English fallback also failed: {}", error.what());
    return {};
  }
}

/// Also stores the number of the language that it settles on.
std::optional<std::string> ReadTableOf(int key, const TextResources& resources) {
  const int language = IsLanguageNumber(key) ? key : kEnglish;
  const std::string_view path = LanguageMap[language].table;
  DataModel::Language = language;
  try {
    if (std::optional<std::string> json = resources(path)) return json;
  } catch (const std::exception& error) {
    Log::Error("[Localizator] Failed to load {}: {}", path, error.what());
  }
  // For English itself, a second try would only read the same table again.
  return key == kEnglish ? std::nullopt : ReadEnglishInstead(key, resources);
}

std::optional<LocalizationDataArray> ParseTable(const std::optional<std::string>& json) {
  if (!json) {
    Log::Error("[Localizator] Localization file not found.");
    return {};
  }
  try {
    // ReadTableOf has already stored a valid number, so `at` finds its entry; the -1 for following
    // the phone would make it throw.
    const std::string_view source = LanguageMap.at(DataModel::Language).table;
    if (auto file = LocalizationDataArray::Parse(*json, std::string(source))) return file;
    Log::Error("[Localizator] Failed to parse JSON data.");
  } catch (const RecordError& error) {
    Log::Error("[Localizator] JSON parse error: {}", error.what());
  }
  return {};
}

}  // namespace

std::optional<std::string> ReadPackagedText(std::string_view path) {
  // The .json file wins when both exist.
  for (const char* extension : {".json", ".txt"}) {
    const std::string name = std::string(path) + extension;
    if (assets::Exists(name)) return assets::Read(name);
  }
  return {};
}

void Localizator::InitializeLocalizator(const TextResources& resources) {
  State& state = Current();
  // Ids looked up before the flag is set again are not counted as missing.
  state.isLoaded = false;
  const int stored = DataModel::Language;
  const int key = stored == kFollowPhoneLanguage ? GetSystemLanguageIndex() : stored;
  const std::optional<LocalizationDataArray> file = ParseTable(ReadTableOf(key, resources));
  TextTable& table = state.localizationData;
  // Without a file the former table stays, and the next line blanks its id 0.
  if (file) table = file->ToDictionary();
  // Id 0, which a LabelBinding has by default, gets the first entry's text, whatever that entry's
  // own id.
  if (!table.IsEmpty()) table.Set(0, file ? file->localizationEntries.front().value : "");
  state.isLoaded = true;
}

bool Localizator::IsLoaded() { return Current().isLoaded; }

// The default comes back as it is, without being put into visual order.
std::string Localizator::Localize(int id, std::string_view defaultStr) {
  const std::string* text = Find(id);
  return text ? ToVisualOrder(*text, static_cast<QuorLanguages>(DataModel::Language.Value()))
              : std::string(defaultStr);
}

std::string Localizator::InReadingOrder(int id, std::string_view defaultStr) {
  const std::string* text = Find(id);
  return std::string(text ? std::string_view(*text) : defaultStr);
}

const std::string* Localizator::Find(int id) {
  State& state = Current();
  if (const std::string* text = state.localizationData.Find(id)) return text;
  if (state.isLoaded) state.missingIds.insert(id);
  Log::Error("Localization key not found: {}", id);
  return nullptr;
}

std::string Localizator::Sentence(std::vector<std::string> parts) {
  // In a right-to-left language the parts follow each other from the right: "A", "B", "C" become
  // "CBA". Nothing is put between them, so spaces have to be in the parts.
  if (IsRightToLeft(static_cast<QuorLanguages>(DataModel::Language.Value()))) std::ranges::reverse(parts);
  return Helper::Join(parts, "");
}

std::string Localizator::InCapitals(std::string_view text) {
  const int language = DataModel::Language;
  // Capitals depend on the language: Turkish makes "İ" of "i".
  return Helper::ToUpperCase(text, IsLanguageNumber(language) ? LanguageMap[language].phoneCode : "en");
}

// Gives -1 when no entry has that text.
int Localizator::GetKeyByValue(std::string_view value) {
  const std::optional<int> id = Current().localizationData.IdOf(value);
  if (!id) Log::Warning("Localization value not found: {}", value);
  return id.value_or(-1);
}

const std::set<int>& Localizator::MissingIds() { return Current().missingIds; }

// A phone set to German gives "de", then "deu", and so 8; a language that is not in LanguageMap
// gives English.
int Localizator::GetSystemLanguageIndex() {
  // The canonical form knows the older codes that some systems still report: "iw", "in", "tl".
  const std::string language = Platform::Current().device.Locale().language;
  const std::string_view code = icu::Locale::createCanonical(language.c_str()).getISO3Language();
  const auto found = std::ranges::find(LanguageMap, code, &LanguageInfo::phoneCode);
  return found == LanguageMap.end() ? kEnglish : static_cast<int>(found - LanguageMap.begin());
}

}  // namespace kestrow
