/*
 * Checks the border day records twice over: once as shipped, through LoadBorderRecords, and once
 * as JSON text handed straight to ParseBorderRecords. The parsing tests start from a small set of
 * two days that is accepted, swap one fragment of its text, and expect an exception. Day builds
 * the whole document around a stage, and Broken edits the seat stage before passing it there, so a
 * new rule needs only another fragment and its fault.
 */
#include "minigames/border/border_check/border_records.h"

#include <gmock/gmock.h>

#include "engine/data/record.h"

namespace kestrow::BorderCheck {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(BorderRecords, TheShippedDaysHoldWhatTheQueueTakesForGranted) {
  const BorderRecords records = LoadBorderRecords();
  EXPECT_GE(records.checkStages.size(), 7u);
  EXPECT_EQ(records.borderCars.size(), 7u) << "a car of each body";
  // A set drops repeats, so its size counts distinct kinds however many days share one.
  std::set<StageKind> kinds;
  bool harmless = false;
  for (const CheckStageRecord& day : records.checkStages) {
    kinds.insert(day.kind);
    harmless |= !day.item.isHarmful;
  }
  EXPECT_EQ(kinds.size(), 4u) << "every kind of close-up is played";
  EXPECT_TRUE(harmless) << "some goods may be let through";
  EXPECT_EQ(records.resisterPatterns.size(), 10u);
  EXPECT_GE(records.positiveLocalID.size(), 8u);
  EXPECT_GE(records.negativeLocalID.size(), 8u);
}

/// One day of three cars, with the pools and cars that it needs; each case breaks one thing.
std::string Day(std::string_view stage, std::string_view quota = "3") {
  // Doubled braces come out of fmt as single ones; the two bare pairs take the quota and the
  // stage. The stage is inserted as it is, so its own braces stay single.
  return fmt::format(R"({{"carQuota": {}, "clueSlots": 2, "resisters": [true],
    "clues": {{"positive": [1, 2], "negative": [3, 4]}},
    "cars": [{{"name": "A", "body": "Sedan", "stopZ": 0, "color": "#ffffff"}},
             {{"name": "B", "body": "Cargo", "stopZ": 0, "color": "#ffffff"}}],
    "stages": [{{"name": "Cargo day", "body": "Cargo", "place": "KapiSaci", "kind": "KanirtmaManager",
                 "item": {{"type": "Mermi", "goods": "bullets", "count": 2, "harmful": true, "glowOrb": [0, 0, 0],
                          "dogStop": 3, "camPosition": [0, 0, 0], "camAngle": [0, 0, 0], "fieldOfView": 40}},
                 "searchTools": ["Detector", "Dog"], "arrivals": ["Sedan", "Cargo", "Sedan"],
                 "crowbar": {{"rotate": "x", "maxAngle": 40, "limit": -10}}}},
               {}]}})",
                     quota, stage);
}

// Valid against Day's defaults: three arrivals for a quota of 3, no body twice running, and both
// bodies among the cars.
constexpr std::string_view kSeatDay =
    R"({"name": "Seat day", "body": "Sedan", "place": "Koltuk", "kind": "KoltukKesme",
        "item": {"type": "Madde", "goods": "pills", "count": 3, "harmful": true, "glowOrb": [0, 0, 0],
                 "dogStop": 3, "camPosition": [0, 0, 0], "camAngle": [0, 0, 0], "fieldOfView": 40},
        "searchTools": ["Flashlight", "Detector", "Dog"], "arrivals": ["Cargo", "Sedan", "Cargo"]})";

std::string Broken(std::string_view from, std::string_view to) {
  std::string stage(kSeatDay);
  // Only the first match changes. If the fragment is absent, find gives npos and replace throws
  // std::out_of_range, so a stale case fails the test instead of passing unbroken.
  stage.replace(stage.find(from), from.size(), to);
  return Day(stage);
}

TEST(BorderRecords, ADayThatWouldPlayWrongIsRefusedWithItsFault) {
  // The unedited day must pass first, or the refusals below would prove nothing about their edits.
  EXPECT_NO_THROW(ParseBorderRecords(Day(kSeatDay), "day.json"));
  struct Case {
    std::string json, fault;
  };
  // The two-Cargo case also repeats a body, yet its message must name the missing car. In the
  // quota 1 case, Sedan arrives second, one past the quota.
  const Case cases[] = {
      {Broken(R"("Cargo", "Sedan", "Cargo")", R"("Cargo", "Cargo", "Sedan")"), "twice in a row"},
      {Broken(R"("Cargo", "Sedan", "Cargo")", R"("Cargo", "Cargo")"), "a car for each of the quota"},
      {Broken(R"("Cargo", "Sedan", "Cargo")", R"("Cargo", "Sedan", "Minivan")"), "no day is of"},
      {Day(R"({"name": "Late", "body": "Sedan", "place": "Koltuk", "kind": "KoltukKesme",
               "item": {"type": "Madde", "goods": "pills", "count": 1, "harmful": true, "glowOrb": [0, 0, 0],
                        "dogStop": 3, "camPosition": [0, 0, 0], "camAngle": [0, 0, 0], "fieldOfView": 40},
               "searchTools": ["Detector", "Dog"], "arrivals": ["Cargo", "Sedan"]})",
           "1"),
       "the suspect comes after the quota"},
      {Broken(R"(["Flashlight", "Detector", "Dog"])", R"(["Flashlight", "Detector"])"), "the dog"},
      {Broken(R"("dogStop": 3)", R"("dogStop": 9.1)"), "9.42"},
      {Broken(R"("dogStop": 3)", R"("dogStop": 15)"), "from 0 to 15"},
      {Broken(R"("kind": "KoltukKesme")", R"("kind": "CanavarManager")"), "the seat is cut"},
      {Broken(R"("goods": "pills")", R"("goods": "unicorn")"), "unicorn"},
      {Broken(R"("count": 3)", R"("count": 0)"), "a piece at least"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // Matching the message ties each refusal to its own rule; any other exception fails the case.
    EXPECT_THAT(
        [&] { ParseBorderRecords(c.json, "day.json"); },
        testing::Throws<std::exception>(testing::Property(&std::exception::what, HasSubstr(c.fault))));
  }
}

TEST(BorderRecords, ACrowbarMustPriseItsCoverAboutXALittleAtATime) {
  const std::string crowbarDay = Day(kSeatDay);
  for (const std::string_view crowbar :
       {R"({"rotate": "y"})", R"({"rotate": "x"})", R"({"rotate": "x", "maxAngle": 40, "limit": 60})"}) {
    std::string json = crowbarDay;
    // The crowbar belongs to the Cargo day that Day always includes. This text must match fmt's
    // output exactly, with single braces.
    const std::string_view authored = R"({"rotate": "x", "maxAngle": 40, "limit": -10})";
    json.replace(json.find(authored), authored.size(), crowbar);
    EXPECT_THROW(ParseBorderRecords(json, "day.json"), RecordError) << crowbar;
  }
}

}  // namespace
}  // namespace kestrow::BorderCheck
