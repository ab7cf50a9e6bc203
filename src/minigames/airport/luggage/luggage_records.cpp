/*
 * Loads the luggage levels and the weight limit from JSON, refusing a file that breaks what the
 * HUD, the queue and the scale's screen take for granted.
 */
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
  // The HUD's markers and the owners' queue are both built for exactly this many bags.
  if (std::ssize(level.luggages) != kBagsPerLevel) bags.Fail("expected a bag for each marker");
  return level;
}

int ReadLimit(const Record& limit) {
  const int kilograms = limit.Int();
  // A limit of 36 would let the judge pass a 36 kg bag that the screen tints as too heavy.
  if (kilograms != kScreenThreshold - 1) {
    limit.Fail(fmt::format("the screen shows bags under {} kg as light enough", kScreenThreshold));
  }
  return kilograms;
}

}  // namespace

LuggageRecords LoadLuggageRecords() {
  const Record file = Record::Load("levels/luggage.json");
  return {.maxLuggageWeight = ReadLimit(file["maxWeight"]), .levels = file["levels"].List(ReadLevel)};
}

}  // namespace kestrow::LuggageAiport
