/*
 * Reads the wanted persons from their JSON list and makes each one's portrait from a named outfit
 * and expression.
 */
#include "progression/wanted/wanted_person.h"

#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "engine/data/record.h"

namespace kestrow {
namespace {

Sprite ReadMugshot(const Record& person) {
  const std::optional<Expression> face = ExpressionNamed(person["face"].Text());
  // Checked first because the next line dereferences face.
  if (!face) person["face"].Fail("there is no such expression");
  return PortraitOf(OutfitNamed(person["person"].Text()), {.expression = *face, .yaw = 6});
}

}  // namespace

std::vector<WantedPerson> LoadWantedPeople() {
  // Ids follow the order of the list, starting at 0. The save is indexed by them, so reordering
  // the list would give people each other's saved states.
  int id = 0;
  return Record::Load("progression/wanted.json")["people"].List([&id](const Record& person) {
    return WantedPerson{ReadMugshot(person), person["name"].Text(), person["bounty"].Int(), id++};
  });
}

}  // namespace kestrow
