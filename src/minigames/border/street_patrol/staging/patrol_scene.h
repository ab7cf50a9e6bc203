#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::CopPatrol {

/// A shopping street on market day, with a few people in it who have something to explain.
void BuildStreetPatrolScene(Scene& scene);

}  // namespace kestrow::CopPatrol
