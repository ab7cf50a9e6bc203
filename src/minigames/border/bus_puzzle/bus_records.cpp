/*
 * Reads the puzzle's layouts from JSON and checks that each can seat its queue. LoadBusLayouts
 * passes the seats per bus down to ReadLayout, which reads the buses and the queue and then
 * compares seats with people, colour by colour. A file without layouts is refused as well.
 */
#include "minigames/border/bus_puzzle/bus_records.h"

#include <array>

#include "engine/data/record.h"

namespace kestrow::BusPuzzle {
namespace {

PuzzleColor ReadColor(const Record& color) {
  using enum PuzzleColor;
  return color.Choice<PuzzleColor>({{"blue", Blue},
                                    {"red", Red},
                                    {"green", Green},
                                    {"yellow", Yellow},
                                    {"purple", Purple},
                                    {"turquoise", Turquoise}});
}

ParkedBus ReadBus(const Record& bus) {
  return {.color = ReadColor(bus["color"]), .at = bus["at"].Vector2(), .yaw = bus["yaw"].Float(0)};
}

PeopleColorsAndCounts ReadPeople(const Record& people) {
  return {.ColorID = static_cast<int>(ReadColor(people["color"])), .PeopleCount = people["count"].Int()};
}

BusLayout ReadLayout(const Record& layout, int seatsPerBus) {
  BusLayout read{.buses = layout["buses"].List(ReadBus), .queue = layout["queue"].List(ReadPeople)};
  // Both tallies are indexed by the colour's enum value, the same number that ReadPeople stores as
  // ColorID.
  std::array<int, kPuzzleColors> seats{}, wanted{};
  for (const ParkedBus& bus : read.buses) seats[static_cast<int>(bus.color)] += seatsPerBus;
  for (const PeopleColorsAndCounts& people : read.queue) wanted[people.ColorID] += people.PeopleCount;
  for (int color = 0; color < kPuzzleColors; ++color) {
    // With 4 seats a bus, two red buses give 8: 8 red people pass, 9 are refused, and spare seats
    // are allowed.
    if (wanted[color] > seats[color])
      layout["queue"].Fail("expected no more people of a colour than its seats");
  }
  return read;
}

}  // namespace

std::vector<BusLayout> LoadBusLayouts(int seatsPerBus) {
  const Record file = Record::Load("levels/bus_puzzle.json");
  std::vector<BusLayout> layouts =
      file["layouts"].List([seatsPerBus](const Record& layout) { return ReadLayout(layout, seatsPerBus); });
  if (layouts.empty()) file["layouts"].Fail("expected a layout at least");
  return layouts;
}

}  // namespace kestrow::BusPuzzle
