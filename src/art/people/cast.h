#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "art/people/figure.h"

/// Everyone in assets/people. Lookups throw for an index or an id that nobody has.
namespace kestrow {

inline constexpr int kOfficerCount = 17;

/// By the inventory's index. `skin` is the colour chosen at character creation: 0 light, 1 dark, 2 golden. It
/// changes only the two officers that a player starts with, 0 and 7, and any other number counts as 0.
Outfit OfficerOutfit(int index, int skin = 0);
const Outfit& CaptainOutfit();
/// Neighbours in the list look unlike each other, so any run of them makes a good queue.
const std::vector<Outfit>& Civilians();
/// People for a particular part, who would look odd in a queue: "burglar", "prisoner", "pilot".
const std::vector<Outfit>& Extras();
/// Anyone at all, by id.
const Outfit& OutfitNamed(std::string_view id);

inline Figure& AddOfficer(Node& parent, int index, int skin = 0, const Pose& pose = {}) {
  return AddFigure(parent, OfficerOutfit(index, skin), pose);
}
inline Figure& AddCaptain(Node& parent, const Pose& pose = {}) {
  return AddFigure(parent, CaptainOutfit(), pose);
}
inline Figure& AddPerson(Node& parent, std::string_view id, const Pose& pose = {}) {
  return AddFigure(parent, OutfitNamed(id), pose);
}

/// Who wears the bomb, by the bomb squad's mission counter modulo their number: men and women by turns. The
/// level and the ladder's pictures of its missions both go by this list.
inline constexpr std::array<std::string_view, 4> kBombWearers{"tourist", "diva", "banker", "florist"};

/// Any number will do: the list is gone round again.
const Outfit& CivilianOutfit(int number);
inline Figure& AddCivilian(Node& parent, int number, const Pose& pose = {}) {
  return AddFigure(parent, CivilianOutfit(number), pose);
}

}  // namespace kestrow
