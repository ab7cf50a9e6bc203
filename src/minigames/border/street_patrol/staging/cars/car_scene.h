#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::CopPatrol {

/// The same street on another day: a row of parked cars to let go, ticket or have towed.
void BuildCarTicketScene(Scene& scene);

}  // namespace kestrow::CopPatrol
