#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::Hijack {

/// The plane hijack: the flying plane, its cabin where the hijacker calls, the police's call room that
/// answers him, and the airfield where the plane lands and he is arrested. The call splits the screen, the
/// officer above and the caller below.
void BuildPlaneHijackScene(Scene& scene);

}  // namespace kestrow::Hijack
