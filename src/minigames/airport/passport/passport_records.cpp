/*
 * Reads the passport levels from JSON and holds them to the rules of the game. The characters come
 * first, because each passenger is resolved to an index among them and then compared with that
 * character. `ShownMismatch` is the test of guilt: the record's verdict must agree with what the
 * page shows, so the player can always decide from what is visible. Loading and parsing differ
 * only in where the JSON comes from and share the same checks.
 */
#include "minigames/airport/passport/passport_records.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/data/record.h"
#include "minigames/airport/passport/passport_table.h"

namespace kestrow::Passport {
namespace {

const PassportInfo* LineOf(const PassportLevelData& passenger, PassportInfoType type) {
  // The first line of the type counts and a later duplicate is ignored. The pointer leads into
  // `passenger` and lasts only as long as its lines do.
  const auto line = std::ranges::find(passenger.passPortInfo, type, &PassportInfo::type);
  return line == passenger.passPortInfo.end() ? nullptr : &*line;
}

std::optional<int> NumberIn(const std::string& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be the number: "34" passes, "34a" stops before the end, and an empty text,
  // a leading space or an overflow reports an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

PassportInfo ReadInfo(const Record& line) {
  const auto type = line["type"].Choice<PassportInfoType>({{"None", PassportInfoType::None},
                                                           {"Name", PassportInfoType::Name},
                                                           {"Nationality", PassportInfoType::Nationality},
                                                           {"Age", PassportInfoType::Age}});
  // A missing text id reads as -1, which only a nationality line refuses, since the other types
  // are shown from `data`.
  PassportInfo info{.type = type, .data = line["data"].Text(""), .dataID = line["text"].Int(-1)};
  if (type == PassportInfoType::Nationality && info.dataID < 0) line.Fail("a nationality is a text id");
  if (type == PassportInfoType::Age && !NumberIn(info.data)) line["data"].Fail("an age is a whole number");
  return info;
}

Claims ReadClaims(const Record& says) {
  Claims claims;
  // A claim stays empty unless the record makes it, and an empty claim is not compared with the
  // page.
  if (says["nationality"].Exists()) claims.nationality = says["nationality"].Int();
  if (says["name"].Exists()) claims.name = says["name"].Text();
  return claims;
}

Character ReadCharacter(const Record& character) {
  const std::vector<int> ages = character["looks"].Ints();
  // Two ages, both inclusive; equal ones are allowed and accept that single age.
  if (ages.size() != 2 || ages[0] > ages[1]) character["looks"].Fail("expected the youngest and oldest age");
  return {.person = character["person"].Text(), .youngest = ages[0], .oldest = ages[1]};
}

int CharacterIndex(const std::vector<Character>& characters, const Record& person) {
  const auto found = std::ranges::find(characters, person.Text(), &Character::person);
  if (found == characters.end()) person.Fail("is not one of the characters");
  // This position becomes `characterID`, which also indexes the pool of passengers, so the pool
  // must follow the order of the characters in the records.
  return static_cast<int>(found - characters.begin());
}

PassportLevel ReadLevel(const PassportRecords& records, const Record& level) {
  PassportLevel read{.name = level["name"].Text("")};
  for (const Record& passenger : level["passengers"].Items()) {
    // The photo falls back to the person's own id, so it matches unless the record names another.
    PassportLevelData data{.name = passenger["name"].Text(""),
                           .isGuilty = passenger["guilty"].Bool(),
                           .characterID = CharacterIndex(records.characters, passenger["person"]),
                           .messageLocalID = passenger["line"].Int(),
                           .photo = passenger["photo"].Text(passenger["person"].Text()),
                           .passPortInfo = passenger["info"].List(ReadInfo),
                           .says = ReadClaims(passenger["says"])};
    if (std::ssize(data.passPortInfo) > kPassportLines) passenger["info"].Fail("the page holds three lines");
    // Checked both ways: guilt needs a visible mismatch, and innocence must have none.
    const bool showsWhy = ShownMismatch(records, data).has_value();
    if (data.isGuilty && !showsWhy) passenger.Fail("a guilty passenger's passport must show what is wrong");
    if (!data.isGuilty && showsWhy) passenger.Fail("an innocent passenger's passport shows a mismatch");
    read.levelCharData.push_back(std::move(data));
  }
  if (std::ssize(read.levelCharData) != kPassengersPerLevel) level.Fail("expected three passengers");
  return read;
}

}  // namespace

// Tests the photo, the age, the nationality and then the name, and gives the first mismatch it
// finds, or nothing when the passport fits.
std::optional<std::string> ShownMismatch(const PassportRecords& records, const PassportLevelData& passenger) {
  const Character& standing = records.characters.at(passenger.characterID);
  if (passenger.photo != standing.person) return fmt::format("the photo is {}'s", passenger.photo);
  if (const PassportInfo* age = LineOf(passenger, PassportInfoType::Age)) {
    // For a character who looks 30 to 40, an age of 40 passes and 41 does not. Text that is no
    // number counts as 0; records read here have had such ages refused already.
    const int years = NumberIn(age->data).value_or(0);
    if (years < standing.youngest || years > standing.oldest)
      return fmt::format("{} cannot pass for {}", standing.person, years);
  }
  const PassportInfo* nationality = LineOf(passenger, PassportInfoType::Nationality);
  // A claim that the page has no line for is a mismatch too, not just one that differs from its
  // line.
  if (passenger.says.nationality && (!nationality || nationality->dataID != *passenger.says.nationality))
    return "the line names another nationality";
  const PassportInfo* name = LineOf(passenger, PassportInfoType::Name);
  if (passenger.says.name && (!name || name->data != *passenger.says.name))
    return "the line gives another name";
  return std::nullopt;
}

namespace {

PassportRecords Read(const Record& file) {
  PassportRecords records{.characters = file["characters"].List(ReadCharacter)};
  for (const Record& level : file["levels"].Items()) records.levels.push_back(ReadLevel(records, level));
  if (records.levels.empty()) file["levels"].Fail("expected a level at least");
  const std::vector<PassportLevelData>& tutorial = records.levels.front().levelCharData;
  // Indexing the first two is in range because `ReadLevel` demands a full set of passengers. The
  // order matches the level manager's hints, which block Release for the first passenger and
  // Arrest for the second.
  if (!tutorial[0].isGuilty || tutorial[1].isGuilty)
    file["levels"][0].Fail("the tutorial marks the first passenger and approves the second");
  return records;
}

}  // namespace

PassportRecords LoadPassportRecords() { return Read(Record::Load("levels/passport.json")); }

PassportRecords ParsePassportRecords(std::string_view json, std::string source) {
  return Read(Record::Parse(json, std::move(source)));
}

}  // namespace kestrow::Passport
