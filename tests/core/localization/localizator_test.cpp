/*
 * Checks which table Localizator loads, what its lookups return and which lines it logs. The
 * fixture keeps a Platform on a temporary folder and gathers log lines in `logged`. A test sets
 * the stored language or the device locale first and then initialises Localizator, because the
 * language is picked during that call. Many tests pass a reader function, so that a made-up JSON
 * text or an exception stands in for a packaged table.
 */
#include "core/localization/localizator.h"

#include <random>

#include <gmock/gmock.h>

#include "core/localization/text_table.h"
#include "core/persistence/data_model.h"
#include "engine/base/log.h"
#include "engine/text/font_set.h"
#include "platform/platform.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

std::string Table(std::string_view entries) {
  return fmt::format(R"({{"localizationEntries": [{}]}})", entries);
}

/// Every language has a table, whose one text is its own path.
std::optional<std::string> PathTables(std::string_view path) {
  return Table(fmt::format(R"({{"id": 1, "value": "{}"}})", path));
}

class LocalizatorTest : public testing::Test {
 protected:
  // May be called again within a test: emplace destroys the old Platform before it builds the new
  // one on the same folder, so the next start finds what the earlier one stored.
  void StartOnPhoneIn(std::string language) {
    platform_.emplace(PlatformOptions{.dataFolder = folder_.Path(), .desktop = {.locale = {language}}});
  }

  void SetUp() override { StartOnPhoneIn("en"); }

  // The reader ignores the path, so whichever language is set gets the same JSON; an empty
  // optional stands for an absent table.
  void Load(std::optional<std::string> json) {
    logged.clear();
    Localizator::InitializeLocalizator([&](std::string_view) { return json; });
  }

  std::vector<std::string> logged;

 private:
  LogListener listener_{[this](LogLevel, std::string_view line) { logged.emplace_back(line); }};
  TemporaryFolder folder_;
  std::optional<Platform> platform_;
};

// German is number 8. On the second pass the phone says French, but the folder already holds the
// first choice, which wins. SetUp's English start leaves no choice behind, since it does not
// initialise Localizator.
TEST_F(LocalizatorTest, OnlyTheFirstRunAsksThePhone) {
  for (const char* phone : {"de", "fr"}) {
    StartOnPhoneIn(phone);
    Localizator::InitializeLocalizator(PathTables);
    EXPECT_EQ(DataModel::Language, 8);
    EXPECT_EQ(Localizator::Localize(1), "Localization/08German");
  }
}

TEST_F(LocalizatorTest, KnowsEveryLanguageByTheDesktopsCode) {
  // A code's position is its language number, and the loop below reads the array up to
  // kLanguageCount, so a new language needs its code here too.
  const char* codes[] = {"en", "tr", "fr", "es", "pt", "ko", "ja", "ru", "de", "it",  "pl", "nl", "hu", "cs",
                         "ar", "ro", "vi", "sv", "id", "uk", "th", "hi", "kk", "fil", "ms", "uz", "he", "az"};
  // Unsupported codes give 0, English; the older codes iw and tl lead to the numbers of he and
  // fil.
  std::map<std::string, int> numbers{{"el", 0}, {"", 0}, {"C", 0}, {"iw", 26}, {"tl", 23}};
  for (int number = 0; number < kLanguageCount; ++number) numbers[codes[number]] = number;
  for (const auto& [code, number] : numbers) {
    StartOnPhoneIn(code);
    EXPECT_EQ(Localizator::GetSystemLanguageIndex(), number) << code;
  }
}

TEST_F(LocalizatorTest, LoadsTheStoredLanguageOrElseEnglish) {
  // File numbers are not language numbers: 7 is 05Russian and 5 is 06Korean. Numbers off either
  // end, 40 and -2, are replaced by 0 in DataModel::Language too, without a log line.
  const std::tuple<int, int, std::string> cases[] = {
      {7, 7, "05Russian"}, {5, 5, "06Korean"}, {40, 0, "00English"}, {-2, 0, "00English"}};
  for (const auto& [stored, kept, file] : cases) {
    DataModel::Language = stored;
    Localizator::InitializeLocalizator(PathTables);
    EXPECT_EQ(DataModel::Language, kept);
    EXPECT_EQ(Localizator::Localize(1), "Localization/" + file);
  }
  EXPECT_THAT(logged, IsEmpty());
}

TEST_F(LocalizatorTest, AMissingTableFallsBackToEnglish) {
  Load({});
  EXPECT_THAT(logged, ElementsAre("[Localizator] Localization file not found."));
  EXPECT_EQ(Localizator::Localize(0, "none"), "none");

  logged.clear();
  DataModel::Language = 5;
  Localizator::InitializeLocalizator([](auto) -> std::string { throw std::runtime_error("bad disk"); });
  EXPECT_THAT(logged, ElementsAre("[Localizator] Failed to load Localization/06Korean: bad disk",
                                  "[Localizator] Falling back to English from Korean",
                                  "[Localizator] English fallback also failed: bad disk",
                                  "[Localizator] Localization file not found."));
  // Both attempts failed, so the choice of Korean stays. It becomes 0 below, where the English
  // table does load.
  EXPECT_EQ(DataModel::Language, 5);

  Localizator::InitializeLocalizator(
      [](std::string_view path) { return path.ends_with("English") ? PathTables(path) : std::nullopt; });
  EXPECT_EQ(DataModel::Language, 0);
  EXPECT_EQ(Localizator::Localize(1), "Localization/00English");
}

TEST_F(LocalizatorTest, AnUnreadableTableLeavesTheOldOneWithAnEmptyFirstText) {
  const std::pair<std::string, const char*> cases[] = {
      {Table(""), "[Localizator] JSON parse error: "},
      {Table(R"({"id": "one"})"), "[Localizator] JSON parse error: "},
      {"{", "[Localizator] JSON parse error: "},
      {"{}", "[Localizator] Failed to parse JSON data."}};
  for (const auto& [json, error] : cases) {
    Load(Table(R"({"id": 1, "value": "old"})"));
    Load(json);
    EXPECT_THAT(logged, ElementsAre(StartsWith(error)));
    EXPECT_TRUE(Localizator::IsLoaded());
    EXPECT_EQ(Localizator::Localize(1), "old");
    // The old table has no id 0, yet after a failed load this lookup finds an empty text instead
    // of giving the default.
    EXPECT_EQ(Localizator::Localize(0, "missing"), "");
  }
}

TEST_F(LocalizatorTest, LooksUpBothWaysAndRemembersWhatIsMissing) {
  // The first entry, T, answers id 0 as well as its own 5, and the entry without an id does not
  // displace it. A repeated id keeps its last text, so 12 is "late". An entry without a value
  // counts as found, with an empty text.
  Load(Table(R"({"id": 5, "value": "T"}, {"id": 12, "value": "early"}, {"id": 3, "value": "late", "note": 1},
                {"value": "zero"}, {"id": 12, "value": "late"}, {"id": 4})"));
  EXPECT_EQ(Localizator::Localize(0), "T");
  EXPECT_EQ(Localizator::Localize(12), "late");
  EXPECT_EQ(Localizator::Localize(4, "unused"), "");
  EXPECT_EQ(Localizator::GetKeyByValue("T"), 5);
  EXPECT_EQ(Localizator::GetKeyByValue("late"), 12);

  EXPECT_EQ(Localizator::GetKeyByValue("t"), -1);
  EXPECT_EQ(Localizator::Localize(99999, "OK"), "OK");
  EXPECT_THAT(logged, ElementsAre("Localization value not found: t", "Localization key not found: 99999"));
  EXPECT_THAT(Localizator::MissingIds(), ElementsAre(99999));
}

// Hebrew, 26, comes out reversed, and Arabic, 14, in joined forms as well. The search by value
// takes the text as the table has it, so the fix must not touch the stored copy.
TEST_F(LocalizatorTest, RightToLeftTextsAreFixedOnTheWayOutOnly) {
  for (const auto& [language, seen] :
       {std::pair{26, "\u0645\u0628"}, {14, "\ufee2\ufe91"}, {0, "\u0628\u0645"}}) {
    DataModel::Language = language;
    Load(Table(R"({"id": 1, "value": "\u0628\u0645"})"));
    EXPECT_EQ(Localizator::Localize(1), seen);
    EXPECT_EQ(Localizator::GetKeyByValue("\u0628\u0645"), 1);
    EXPECT_EQ(Localizator::Sentence({"day", " ", "12"}), language == 0 ? "day 12" : "12 day");
  }
}

TEST_F(LocalizatorTest, SurvivesMangledTables) {
  const std::string sound =
      Table("{\"id\": 1, \"value\": \"\u0644\u0627 {0} <br> \u05d0\\n🎁\"}, {\"id\": 2}");
  std::minstd_rand random;
  for (int round = 0; round < 400; ++round) {
    std::string json = sound;
    // Takes out up to three bytes and puts in up to two copies of a random one, which can also cut
    // a multi-byte letter in half.
    json.replace(random() % json.size(), random() % 4, random() % 3, static_cast<char>(random()));
    Load(json);
    ASSERT_TRUE(Localizator::IsLoaded());
    ASSERT_LE(logged.size(), 1u) << json;
  }
}

// Texts are checked as Localize returns them, so for Arabic the fonts need the joined forms. An
// English id absent from another table logs a line, and `logged` is not cleared between languages,
// so the last check covers them all.
TEST_F(LocalizatorTest, EveryShippedTableHasEveryEnglishIdAndOnlyCharactersThatTheFontsHave) {
  const auto english = LocalizationDataArray::Parse(*ReadPackagedText(LanguageMap[0].table), "English");
  for (int language = 0; language < kLanguageCount; ++language) {
    DataModel::Language = language;
    Localizator::InitializeLocalizator();
    std::string all;
    for (const LocalizationData& entry : english->localizationEntries)
      all += Localizator::Localize(entry.id) + ' ';
    EXPECT_THAT(MissingCharacters(all), IsEmpty()) << LanguageMap[language].name;
  }
  EXPECT_THAT(logged, IsEmpty());
}

}  // namespace
}  // namespace kestrow
