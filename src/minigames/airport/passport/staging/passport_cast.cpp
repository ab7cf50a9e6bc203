/*
 * Builds a level's passengers into a pool and renders their passport photos. The figure comes from
 * the passenger's characterID and the photo from its own outfit id, so the two can show different
 * people.
 */
#include "minigames/airport/passport/staging/passport_cast.h"

#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "art/people/rigging.h"
#include "minigames/common/take_down_stage.h"

namespace kestrow::Passport {
namespace {

/// Far enough to look up at the officer's raised desk, past a hat's brim.
constexpr float kLookLimit = 60;
/// Passport photos: a plain pale blue, straight on.
const PortraitOptions kIdPhoto{
    .size = 256, .aspect = 0.8f, .yaw = 0, .background = Rgb(0xc9dcef), .kept = false};

PassengerParts AddPassenger(Node& parent, const Character& character, Node& camera) {
  Figure& figure = AddPerson(parent, character.person);
  PrepareForTakeDowns(figure, {{"Walk", "Walk"}, {"Idle", "Idle"}});
  AddLookAt(figure, camera).limit = kLookLimit;
  TwoBoneIk& arm = AddArmIk(figure, BodySide::Right);
  Node& target = figure.GetNode().AddChild("HandTarget");
  arm.target = target;
  // The arm takes no rotation from the target.
  arm.targetRotationWeight = 0;
  Rig& rig = RigOf(figure);
  // At zero weight the rig leaves the animated pose alone until something raises it.
  rig.weight = 0;
  figure.GetNode().SetActive(false);
  return {.character = figure, .animation = figure.BodyAnimator(), .rigTarget = target, .rig = rig};
}

}  // namespace

CharacterManager& BuildPassengers(Node& parent, const PassportRecords& records, const PassportLevel& level,
                                  Node& camera) {
  Node& queue = parent.AddChild("Passengers");
  auto& pool = queue.Add<CharacterManager>();
  CharacterSettings cast;
  // One slot for each character in the records, so that characterID indexes directly: with five
  // characters and a level using 0 and 3, slots 1, 2 and 4 stay empty.
  cast.passengers.resize(records.characters.size());
  for (const PassportLevelData& passenger : level.levelCharData) {
    // The checked access throws on a bad characterID before the unchecked index below uses it.
    PassengerParts& parts = cast.passengers.at(passenger.characterID);
    // A character who comes twice in a level shares one figure.
    if (!parts.character) parts = AddPassenger(queue, records.characters[passenger.characterID], camera);
  }
  pool.Configure(std::move(cast));
  return pool;
}

std::map<std::string, Sprite> PassportPhotos(const PassportLevel& level) {
  std::map<std::string, Sprite> photos;
  for (const PassportLevelData& passenger : level.levelCharData) {
    // Passengers with the same photo id share one rendered portrait.
    if (!photos.contains(passenger.photo))
      photos[passenger.photo] = PortraitOf(OutfitNamed(passenger.photo), kIdPhoto);
  }
  return photos;
}

}  // namespace kestrow::Passport
