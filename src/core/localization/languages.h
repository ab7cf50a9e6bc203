/*
 * Ties each language number to its code, text table and own name. QuorLanguages gives the number,
 * and the same number is the index into LanguageMap, so the two lists must keep one order. A
 * stored number needs IsLanguageNumber before it is used as an index, since it may also be
 * kFollowPhoneLanguage.
 */
#pragma once

#include <array>
#include <string_view>

namespace kestrow {

/// The numbers are stored in `DataModel::Language`. Indian is Hindi; Azerice is Turkish for Azerbaijani.
enum class QuorLanguages {
  English,
  Turkish,
  French,
  Spanish,
  Portuguese,
  Korean,
  Japanese,
  Russian,
  German,
  Italian,
  Polish,
  Dutch,
  Hungarian,
  Czech,
  Arabic,
  Romanian,
  Vietnamese,
  Swedish,
  Indonesian,
  Ukrainian,
  Thai,
  Indian,
  Kazakh,
  Filipino,
  Malaysian,
  Uzbek,
  Hebrew,
  // The last number, 27. New languages go after it, since inserting one earlier would shift the
  // meaning of numbers already stored.
  Azerice,
};

// Has to grow together with the enum and LanguageMap: with too large a count, LanguageMap would
// end in blank entries.
inline constexpr int kLanguageCount = 28;
/// What `DataModel::Language` holds until the first run has asked the phone.
inline constexpr int kFollowPhoneLanguage = -1;

// True for 0 to 27; -1 and 28 are refused.
constexpr bool IsLanguageNumber(int number) { return number >= 0 && number < kLanguageCount; }

struct LanguageInfo {
  std::string_view name;
  // Compared with what ICU's getISO3Language returns, so German has to be "deu" and not "ger".
  std::string_view phoneCode;  ///< ISO 639-2.
  // Korean, number 5, has table 06, while Russian, number 7, has table 05.
  std::string_view table;      ///< An asset, without ".json". Its number is not always the language's.
  // LanguageCaptions puts it into visual order for the dropdown.
  std::string_view ownName;    ///< In its own script, in reading order.
};

/// By language number.
inline constexpr std::array<LanguageInfo, kLanguageCount> LanguageMap{{
    {"English", "eng", "Localization/00English", "English"},
    {"Turkish", "tur", "Localization/01Turkish", "Türkçe"},
    {"French", "fra", "Localization/02French", "Français"},
    {"Spanish", "spa", "Localization/03Spanish", "Español"},
    {"Portuguese", "por", "Localization/04Portuguese", "Português"},
    {"Korean", "kor", "Localization/06Korean", "한국어"},
    {"Japanese", "jpn", "Localization/07Japanese", "日本語"},
    {"Russian", "rus", "Localization/05Russian", "Русский"},
    {"German", "deu", "Localization/08German", "Deutsch"},
    {"Italian", "ita", "Localization/09Italian", "Italiano"},
    {"Polish", "pol", "Localization/10Polish", "Polski"},
    {"Dutch", "nld", "Localization/11Dutch", "Nederlands"},
    {"Hungarian", "hun", "Localization/12Hungarian", "Magyar"},
    {"Czech", "ces", "Localization/13Czech", "Čeština"},
    {"Arabic", "ara", "Localization/14Arabic", "العربية"},
    {"Romanian", "ron", "Localization/15Romanian", "Română"},
    {"Vietnamese", "vie", "Localization/16Vietnamese", "Tiếng Việt"},
    {"Swedish", "swe", "Localization/17Swedish", "Svenska"},
    {"Indonesian", "ind", "Localization/18Indonesia", "Bahasa Indonesia"},
    {"Ukrainian", "ukr", "Localization/19Ukrainian", "Українська"},
    {"Thai", "tha", "Localization/20Thai", "ไทย"},
    {"Indian", "hin", "Localization/21Indian", "हिन्दी"},
    {"Kazakh", "kaz", "Localization/22Kazakh", "Қазақша"},
    {"Filipino", "fil", "Localization/23Filipino", "Filipino"},
    {"Malaysian", "msa", "Localization/24Malaysian", "Bahasa Melayu"},
    {"Uzbek", "uzb", "Localization/25Uzbek", "Oʻzbekcha"},
    {"Hebrew", "heb", "Localization/26Hebrew", "עברית"},
    {"Azerice", "aze", "Localization/27Azerice", "Azərbaycanca"},
}};

}  // namespace kestrow
