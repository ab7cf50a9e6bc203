#pragma once

#include "minigames/airport/passport/character_manager.h"
#include "minigames/airport/passport/passport_records.h"

namespace kestrow::Passport {

/// The passengers of `level` under `parent`, hidden, in the pool by their character index; each looks at
/// `camera` and reaches up with its right hand to hand a passport over.
CharacterManager& BuildPassengers(Node& parent, const PassportRecords& records, const PassportLevel& level,
                                  Node& camera);

/// The face of each passport of the level, as its photo.
std::map<std::string, Sprite> PassportPhotos(const PassportLevel& level);

}  // namespace kestrow::Passport
