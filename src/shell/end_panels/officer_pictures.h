#pragma once

#include <string>

#include "art/people/face.h"
#include "engine/render/model_picture.h"

namespace kestrow {

struct OfficerShot {
  std::string clip;   ///< Of the library,
  float seconds = 0;  ///< and the moment of it.
  Expression expression = Expression::Natural;
  PictureOptions picture;
};

/// Makes the image on `node` show the player's own officer, as chosen at the time of each showing.
void ShowPlayersOfficer(Node& node, const OfficerShot& shot);

/// The same picture, of the officer as chosen now.
Sprite PlayersOfficerPicture(const OfficerShot& shot);

}  // namespace kestrow
