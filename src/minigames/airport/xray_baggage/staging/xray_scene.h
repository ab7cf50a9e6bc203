/*
 * Declares the single call that builds the baggage check into a scene.
 */
#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::XrayBaggage {

void BuildXrayBaggageScene(Scene& scene);

}  // namespace kestrow::XrayBaggage
