#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace kestrow {

struct WantedPerson {
  Sprite personSprite;
  std::string personName;       ///< The same in every language.
  int personCapturedMoney = 0;  ///< The bounty, in gold.
  int dataID = 0;               ///< Their WantedPersonEnum, and their place on the board and in the save.
};

std::vector<WantedPerson> LoadWantedPeople();

}  // namespace kestrow
