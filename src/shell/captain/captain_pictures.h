#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace kestrow {

/// One square picture for each CaptainPose, from the waist up, posed by assets/people/captain_poses.json.
std::vector<Sprite> CaptainPictures();

}  // namespace kestrow
