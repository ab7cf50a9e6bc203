#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::Passport {

/// A passport control in the main scene's terminal, seen from the officer's raised desk along +z: the
/// passengers queue beyond the counter, and each passport lands on the desk under the camera.
void BuildPassportScene(Scene& scene);

}  // namespace kestrow::Passport
