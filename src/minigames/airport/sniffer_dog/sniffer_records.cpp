/*
 * Turns the level file into typed records: the variants with their suspects, and the travellers
 * who fill the hall. Each list entry goes through one reader, and both kinds share the reader for
 * places. The number of variants is checked at the end, since the level counter relies on it.
 */
#include "minigames/airport/sniffer_dog/sniffer_records.h"

#include "art/model/palette.h"
#include "engine/data/record.h"

namespace kestrow::SnifferDog {
namespace {

// The file gives a place as x and z, so 3 and 12 become (3, 0, 12) on the floor. Without a facing
// the person is turned 180 degrees, towards -z and the entrance.
Pose ReadSpot(const Record& person) {
  const Vec2 at = person["at"].Vector2();
  return {.position = {at.x, 0, at.y}, .euler = {0, person["facing"].Float(180), 0}};
}

Contents ReadContents(const Record& name) {
  using enum Contents;
  return name.Choice<Contents>({{"dynamite", Dynamite},
                                {"sausages", Sausages},
                                {"bullion", Bullion},
                                {"crownJewels", CrownJewels},
                                {"rubberDucks", RubberDucks},
                                {"pistols", Pistols},
                                {"socks", Socks}});
}

Variant ReadVariant(const Record& level) {
  // The take-down's numbers must keep the parity that the arrest counter uses: even for the kick,
  // odd for the knee.
  return {.type = level["guilty"].Bool() ? DetectionDogLevelType::Arrest : DetectionDogLevelType::Innocent,
          .suspect = level["suspect"].Text(),
          .spot = ReadSpot(level),
          .suitcase = palette::Read(level["suitcase"]),
          .contents = ReadContents(level["contents"]),
          .bagText = level["label"].Int(),
          .line = level["line"].Int(),
          .arrestCounter = level["takeDown"].Choice<int>({{"kick", 0}, {"knee", 1}})};
}

TravellerData ReadTraveller(const Record& traveller) {
  return {.person = traveller["person"].Text(),
          .spot = ReadSpot(traveller),
          .clip = traveller["clip"].Text("Idle"),
          .stroll = traveller["stroll"].Float(0),
          .luggage = traveller["luggage"].Text("")};
}

}  // namespace

SnifferRecords LoadSnifferRecords() {
  const Record file = Record::Load("levels/sniffer_dog.json");
  SnifferRecords records{file["levels"].List(ReadVariant), file["travellers"].List(ReadTraveller)};
  // The counter wraps at kVariantCount, so a shorter list would leave some of its values without a
  // variant.
  if (std::ssize(records.levels) != kVariantCount) file["levels"].Fail("expected one for each counter value");
  return records;
}

}  // namespace kestrow::SnifferDog
