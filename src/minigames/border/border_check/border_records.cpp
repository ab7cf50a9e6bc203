/*
 * Turns the border check's JSON into BorderRecords and refuses days that the level could not play.
 * Read fills the fields in turn, and each stage goes through ReadStage, which checks the day by
 * itself with CheckPlace and CheckTools. What depends on the whole set, such as whether an
 * arriving body has a car and a day of its own, waits for CheckArrivals, once cars and stages are
 * all read. A failure is raised on the Record that holds the value concerned, so the checks take
 * the Record along with the parsed day.
 */
#include "minigames/border/border_check/border_records.h"

#include <algorithm>
#include <cmath>

#include "art/items/items.h"
#include "engine/data/record.h"

namespace kestrow::BorderCheck {
namespace {

/// The walk must take a second of holding, at two units a second, before it can find anything.
constexpr float kLeastWalkToTheFind = 2;
/// A crowbar's cover that must turn further than this is read at its first frame.
constexpr float kMostCoverTurn = 90;

// One set of words serves the suspect, the arrivals and the cars of the queue, which CheckArrivals
// later compares as AracTipi values. A body added to the enum needs its word here before the file
// can name it.
AracTipi ReadBody(const Record& body) {
  return body.Choice<AracTipi>({{"Crossover", AracTipi::Crossover},
                                {"Cargo", AracTipi::Cargo},
                                {"Hatchback", AracTipi::Hatchback},
                                {"LuxuryCar", AracTipi::LuxuryCar},
                                {"Minivan", AracTipi::Minivan},
                                {"Sedan", AracTipi::Sedan},
                                {"Stationwagon", AracTipi::Stationwagon}});
}

// Koltuk and Vites are each tied by CheckPlace to one kind of close-up; the other places go with
// either CanavarManager or KanirtmaManager.
HidePoint ReadPlace(const Record& place) {
  return place.Choice<HidePoint>({{"KapiSaci", HidePoint::KapiSaci},
                                  {"AynaKapagi", HidePoint::AynaKapagi},
                                  {"Lastik", HidePoint::Lastik},
                                  {"Kaput", HidePoint::Kaput},
                                  {"Camurluk", HidePoint::Camurluk},
                                  {"Gogus", HidePoint::Gogus},
                                  {"Vites", HidePoint::Vites},
                                  {"Direksiyon", HidePoint::Direksiyon},
                                  {"ArkaHavalandirma", HidePoint::ArkaHavalandirma},
                                  {"Koltuk", HidePoint::Koltuk},
                                  {"Egzos", HidePoint::Egzos}});
}

FoundItemType ReadGoods(const Record& goods) {
  return goods.Choice<FoundItemType>({{"Madde", FoundItemType::Madde},
                                      {"BottleWater", FoundItemType::BottleWater},
                                      {"Money", FoundItemType::Money},
                                      {"Toy", FoundItemType::Toy},
                                      {"Diamond", FoundItemType::Diamond},
                                      {"Mermi", FoundItemType::Mermi},
                                      {"Multeci", FoundItemType::Multeci},
                                      {"Sugar", FoundItemType::Sugar},
                                      {"Stone", FoundItemType::Stone}});
}

StageKind ReadKind(const Record& kind) {
  return kind.Choice<StageKind>({{"KoltukKesme", StageKind::KoltukKesme},
                                 {"VitesAcma", StageKind::VitesAcma},
                                 {"CanavarManager", StageKind::CanavarManager},
                                 {"KanirtmaManager", StageKind::KanirtmaManager}});
}

/// Each close-up opens its place with one tool.
ToolType ToolOf(StageKind kind) {
  // Two kinds share the crowbar, so a kind cannot be told from its tool. The file therefore gives
  // the kind, and the tool follows from it.
  switch (kind) {
    case StageKind::KoltukKesme: return ToolType::Falcata;
    case StageKind::CanavarManager: return ToolType::Canavar;
    case StageKind::VitesAcma:
    case StageKind::KanirtmaManager: return ToolType::Kanirtma;
  }
  // Reached just by a value outside the enumerators, all of which the switch names; without it the
  // function would run off its end.
  return ToolType::Kanirtma;
}

SearchTool ReadSearchTool(const Record& tool) {
  return tool.Choice<SearchTool>({{"SearchMirror", SearchTool::SearchMirror},
                                  {"Flashlight", SearchTool::Flashlight},
                                  {"Detector", SearchTool::Detector},
                                  {"Dog", SearchTool::Dog}});
}

CrowbarSettings ReadCrowbar(const Record& crowbar) {
  const CrowbarSettings defaults;
  // A day without a crowbar record gets the defaults, which turn about y up to 360 - 10 = 350
  // degrees. CheckPlace refuses those for a KanirtmaManager day, so such a day must bring a
  // crowbar of its own.
  if (!crowbar.Exists()) return defaults;
  // Once there is a crowbar record, its axis is read with no fallback, while each number below
  // falls back on its default.
  const RotateDirection direction = crowbar["rotate"].Choice<RotateDirection>(
      {{"x", RotateDirection::x}, {"y", RotateDirection::y}, {"z", RotateDirection::z}});
  return {.rotateDirection = direction,
          .artisAmountFactors = crowbar["factors"].Vector2(defaults.artisAmountFactors),
          .maxAngleEk = crowbar["maxAngle"].Float(defaults.maxAngleEk),
          .kanirtmaOriginAngle = crowbar["origin"].Float(defaults.kanirtmaOriginAngle),
          .kanirtmaMiktari = crowbar["swing"].Float(defaults.kanirtmaMiktari),
          .kapakMaxAngleMiktari = crowbar["limit"].Float(defaults.kapakMaxAngleMiktari)};
}

// The tool is taken from the day's kind and not from the item's record, so the two cannot
// disagree. The caller must have read the kind first.
FoundItem ReadItem(const Record& item, StageKind kind) {
  return {.itemType = ReadGoods(item["type"]),
          .toolType = ToolOf(kind),
          .isHarmful = item["harmful"].Bool(),
          .glowOrbPosition = item["glowOrb"].Vector3(),
          .dogStopPoint = item["dogStop"].Float(),
          .camAngle = item["camAngle"].Vector3(),
          .camPosition = item["camPosition"].Vector3(),
          .fieldOfView = item["fieldOfView"].Float()};
}

/// Along the walk, which only ever goes back, from its start to the near edge of the find window.
float WalkToTheFind(float dogStopPoint) {
  // std::fmod keeps the sign of its first argument, so -5.578104 stays negative until one loop is
  // added, which gives 9.42.
  const float start = std::fmod(kWalkStart, kWalkLoop) + kWalkLoop;
  // As the walk counts down, the edge it meets first is the window's upper one, at the place plus
  // 0.2. The added loop keeps the difference positive for places beyond the start: 12 gives 9.42 -
  // 12.2 + 15 = 12.22, while 5 gives 19.22, which wraps to 4.22.
  return std::fmod(start - (dogStopPoint + kFindWindow) + kWalkLoop, kWalkLoop);
}

void CheckPlace(const Record& stage, const CheckStageRecord& day) {
  const Record item = stage["item"];
  // Zero is allowed and 15 is not, since on the loop they are the same spot.
  if (day.item.dogStopPoint < 0 || day.item.dogStopPoint >= kWalkLoop)
    item["dogStop"].Fail("expected a place along the walk, from 0 to 15");
  // A place at 7.3 lies 1.92 along the walk and is refused; one at 7.2 lies 2.02 along it and
  // passes.
  if (WalkToTheFind(day.item.dogStopPoint) < kLeastWalkToTheFind)
    item["dogStop"].Fail("found as the walk starts: keep it away from 9.42");
  // Each comparison works both ways: a seat with another kind fails, and so does KoltukKesme at
  // another place. The same holds for the gear lever and VitesAcma.
  if ((day.hidePoint == HidePoint::Koltuk) != (day.kind == StageKind::KoltukKesme) ||
      (day.hidePoint == HidePoint::Vites) != (day.kind == StageKind::VitesAcma))
    stage["kind"].Fail("the seat is cut and the gear lever unscrewed, and nothing else is");
  if (day.kind == StageKind::KanirtmaManager) {
    const CrowbarSettings& crowbar = day.crowbar;
    // The angle at which the cover comes off, as a sum of both settings: a maxAngle of 40 with the
    // default limit of -10 gives 30 degrees. At zero or less the cover would count as off before
    // it had turned.
    const float turn = crowbar.maxAngleEk + crowbar.kapakMaxAngleMiktari;
    if (crowbar.rotateDirection != RotateDirection::x || turn <= 0 || turn > kMostCoverTurn)
      stage["crowbar"].Fail("expected a crowbar that turns its cover about x, a little at a time");
  }
}

void CheckTools(const Record& stage, const std::vector<SearchTool>& tools) {
  for (const SearchTool paid : {SearchTool::Detector, SearchTool::Dog}) {
    // Both paid tools must be listed; the mirror and the flashlight may be left out, which makes
    // the place one that they do not find.
    if (std::ranges::find(tools, paid) == tools.end())
      stage["searchTools"].Fail("the detector and the dog, which are paid for, find every hiding place");
  }
}

CheckStageRecord ReadStage(const Record& stage) {
  CheckStageRecord day{.name = stage["name"].Text(),
                       .aracTipi = ReadBody(stage["body"]),
                       .hidePoint = ReadPlace(stage["place"]),
                       .kind = ReadKind(stage["kind"])};
  // Follows the kind, from which ReadItem derives the tool.
  day.item = ReadItem(stage["item"], day.kind);
  day.goods = stage["item"]["goods"].Text();
  items::ItemNamed(day.goods);
  day.goodsCount = stage["item"]["count"].Int();
  if (day.goodsCount < 1) stage["item"]["count"].Fail("expected a piece at least");
  day.searchTools = stage["searchTools"].List(ReadSearchTool);
  day.gelenAraclar = stage["arrivals"].List(ReadBody);
  day.crowbar = ReadCrowbar(stage["crowbar"]);
  // A day may leave out the shift and the side: the place then stays on the car's own spot, on the
  // right.
  day.shift = stage["shift"].Vector3(Vec3(0));
  day.leftSide = stage["leftSide"].Bool(false);
  // The checks come last because they compare fields with one another, such as the place with the
  // kind and the crowbar.
  CheckPlace(stage, day);
  CheckTools(stage, day.searchTools);
  return day;
}

BorderCarRecord ReadCar(const Record& car) {
  return {.name = car["name"].Text(),
          .aracTipi = ReadBody(car["body"]),
          .stopPosZ = car["stopZ"].Float(),
          .color = car["color"].Colour()};
}

/// What the queue takes for granted of each day: it plays the arrivals up to the quota.
void CheckArrivals(const Record& stage, const CheckStageRecord& day, const BorderRecords& records) {
  const Record arrivals = stage["arrivals"];
  // The length has to be settled before the iterators below are formed, as a step of carQuota past
  // the end of a shorter list is undefined.
  if (std::ssize(day.gelenAraclar) < records.carQuota) arrivals.Fail("expected a car for each of the quota");
  const auto first = day.gelenAraclar.begin(), quota = first + records.carQuota;
  // The range ends at the quota, so with a quota of 3 a suspect who is fourth in the list counts
  // as not found.
  if (std::find(first, quota, day.aracTipi) == quota) arrivals.Fail("the suspect comes after the quota");
  // Neighbours are compared within the quota alone; a repeat further down the list is let through.
  if (std::adjacent_find(first, quota) != quota) arrivals.Fail("one body twice in a row");
  // Unlike the two checks above, this covers the whole list, cars beyond the quota included. The
  // day itself is among the stages searched, so its own body passes the first test.
  for (const AracTipi body : day.gelenAraclar) {
    if (std::ranges::none_of(records.checkStages, [&](const auto& other) { return other.aracTipi == body; }))
      arrivals.Fail("a body comes that no day is of");
    if (std::ranges::none_of(records.borderCars, [&](const auto& car) { return car.aracTipi == body; }))
      arrivals.Fail("a body comes that no car has");
  }
}

BorderRecords Read(const Record& file) {
  BorderRecords records{.carQuota = file["carQuota"].Int(),
                        .clueSlots = file["clueSlots"].Int(),
                        .resisterPatterns = file["resisters"].List([](const Record& r) { return r.Bool(); }),
                        .positiveLocalID = file["clues"]["positive"].Ints(),
                        .negativeLocalID = file["clues"]["negative"].Ints(),
                        .borderCars = file["cars"].List(ReadCar),
                        .checkStages = file["stages"].List(ReadStage)};
  // CheckArrivals steps its iterators by this number, so it is checked before any day's arrivals
  // are.
  if (records.carQuota < 1) file["carQuota"].Fail("expected a car a day at least");
  if (records.resisterPatterns.empty()) file["resisters"].Fail("expected a pattern at least");
  // Each pool must fill all the slots by itself: with 3 slots, 5 positive clues do not make up for
  // 2 negative ones.
  for (const std::string_view pool : {"positive", "negative"}) {
    if (std::ssize(file["clues"][pool].Ints()) < records.clueSlots)
      file["clues"][pool].Fail("expected as many clues as there are slots");
  }
  if (records.checkStages.empty()) file["stages"].Fail("expected a day at least");
  // A second pass, because a day's arrivals may name bodies whose stages stand later in the file.
  // The index pairs each parsed day with its Record, so both must keep the same order.
  for (int i = 0; i < std::ssize(records.checkStages); ++i)
    CheckArrivals(file["stages"][i], records.checkStages[i], records);
  return records;
}

}  // namespace

// Goes through the same Read as ParseBorderRecords, so the level's own file is held to the same
// checks.
BorderRecords LoadBorderRecords() { return Read(Record::Load("levels/border_check.json")); }

BorderRecords ParseBorderRecords(std::string_view json, std::string source) {
  return Read(Record::Parse(json, std::move(source)));
}

}  // namespace kestrow::BorderCheck
