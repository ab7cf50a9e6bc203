#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "minigames/border/border_check/border_stage.h"

namespace kestrow::BorderCheck {

class MalManager;

/// A person hides behind a van's panel in place of goods: the outfit's id, for the card and the scene.
inline constexpr const char* kStowaway = "stowaway";

/// The stowaway, huddled in the hollow behind the panel at `place`, whose floor is `floorY` in its frame;
/// +z of the frame is out of the van's side. The tap that collects him is answered by his climbing out to
/// stand by the car, scared, while his driver is judged; the officers take him in once the driver is
/// arrested. The piece that the collector takes is only his collider, so that he stays in view.
std::vector<Handle<MalEvent>> AddStowaway(Node& place, float floorY, MalManager& collector);

/// His face, frightened, for the card of the analysis and the pictures that fly to the counter.
Sprite StowawayPicture();

}  // namespace kestrow::BorderCheck
