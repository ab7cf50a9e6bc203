/*
 * Turns the X-ray's level file into the plain structs the game works from. LoadXrayRecords opens
 * the file and hands each list to a reader, one record at a time. Bags and queues are read twice,
 * once for each half of their data, so the resulting vectors stay parallel by index.
 */
#include "minigames/airport/xray_baggage/xray_records.h"

#include "engine/data/record.h"
#include "minigames/common/wanted_records.h"

namespace kestrow::XrayBaggage {
namespace {

sets::LuggageKind ReadKind(const Record& name) { return sets::LuggageKindNamed(name.Text()); }

sets::LuggageOptions ReadBag(const Record& bag) {
  return {ReadKind(bag["kind"]), palette::Read(bag["color"])};
}

RigPosses ReadWrist(const Record& wrist) { return {wrist["at"].Vector3(), wrist["turn"].Vector3({})}; }

BaggagePosses ReadHandling(const Record& bag) {
  // A bag that gives no turn in the hand gets 0, 90, 0; one that gives no turn on the belt gets
  // zeros.
  return {.carrying = ReadWrist(bag["carrying"]),
          .puttingDown = ReadWrist(bag["puttingDown"]),
          .startPos = bag["inHand"].Vector3(),
          .startRot = bag["turnInHand"].Vector3({0, 90, 0}),
          .targetRot = bag["turnOnBelt"].Vector3({})};
}

XrayPictureData ReadPicture(const Record& picture) {
  return {ReadKind(picture["bag"]), picture["contents"].Ints()};
}

XrayCharacters ReadCharacter(const Record& passenger) {
  const std::optional<WantedPersonEnum> wanted = ReadWanted(passenger["wanted"]);
  // The optional is split into a flag and a value. With nobody wanted the enum still holds its
  // zero value, so it means something only while isWanted is true.
  return {.isGuilty = passenger["guilty"].Bool(false),
          .isWanted = wanted.has_value(),
          .wantedPersonEnum = wanted.value_or(WantedPersonEnum{}),
          .characterIndex = passenger["person"].Int(),
          .line = passenger["line"].Int()};
}

XrayLevelItems ReadItem(const Record& passenger) {
  return {passenger["bag"].Int(), passenger["picture"].Int()};
}

XrayBaggageLevels ReadLevel(const Record& queue) {
  if (std::ssize(queue.Items()) != kPassengersPerLevel) queue.Fail("expected a passenger for each marker");
  return {queue.List(ReadCharacter), queue.List(ReadItem)};
}

}  // namespace

XrayRecords LoadXrayRecords() {
  const Record file = Record::Load("levels/xray_baggage.json");
  // Entry 2 of the file's bags becomes both bags[2], its look, and baggagesPosses[2], its
  // handling.
  return {.people = file["people"].Texts(),
          .bags = file["bags"].List(ReadBag),
          .baggagesPosses = file["bags"].List(ReadHandling),
          .pictures = file["pictures"].List(ReadPicture),
          .levels = file["levels"].List(ReadLevel)};
}

}  // namespace kestrow::XrayBaggage
