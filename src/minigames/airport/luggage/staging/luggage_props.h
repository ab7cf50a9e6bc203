#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace kestrow {
class Model;
}

namespace kestrow::LuggageAiport {

/// Of the belts and the scale's plate, where bags stand.
inline constexpr float kDeckHeight = 0.6f;
inline const Vec2 kScreenSize{1.34f, 0.62f};

/// A plate on a pedestal, standing on its origin.
void Scale(Model& m);
/// The housing of the scale's screen, which is read looking along +z.
void ScreenHousing(Model& m);
/// White, to be tinted.
void ScreenGlass(Model& m);

/// Each makes a bag at `from`, with its LuggageObject.
std::vector<NodeTemplate> BagTemplates(Vec3 from);

}  // namespace kestrow::LuggageAiport
