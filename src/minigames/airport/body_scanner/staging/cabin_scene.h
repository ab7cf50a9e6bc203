/*
 * Adds the body scanner level to a scene and wires its parts together.
 */
#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::XrayKabin {

void BuildBodyScannerScene(Scene& scene);

}  // namespace kestrow::XrayKabin
