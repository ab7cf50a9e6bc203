#include "minigames/airport/luggage/luggage_records.h"

#include "engine/data/record.h"

namespace kestrow::LuggageAiport {
namespace {

LuggageData ReadBag(const Record& bag) {
  return {.luggageModelID = bag["model"].Int(),
          .luggageWeight = bag["weight"].Int(),
          .owner = bag["owner"].Text(),
          .line = bag["line"].Int()};
}

LuggageLevelDataSO ReadLevel(const Record& bags) {
  LuggageLevelDataSO level{bags.List(ReadBag)};
  if (std::ssize(level.luggages) != kBagsPerLevel) bags.Fail("expected a bag for each marker");
  return level;
}

}  // namespace

LuggageRecords LoadLuggageRecords() {
  const Record file = Record::Load("levels/luggage.json");
  return {.maxLuggageWeight = file["maxWeight"].Int(), .levels = file["levels"].List(ReadLevel)};
}

}  // namespace kestrow::LuggageAiport
