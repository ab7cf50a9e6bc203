#pragma once

namespace kestrow {

class Scene;
class Transition;

/// Two shutters edged with police tape, which meet behind the game's badge.
Transition& BuildTransition(Scene& scene);

}  // namespace kestrow
