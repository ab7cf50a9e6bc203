#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::SnifferDog {

/// A concourse to search by scooter, and out of its sight the customs room where the suitcase is opened.
void BuildSnifferDogScene(Scene& scene);

}  // namespace kestrow::SnifferDog
