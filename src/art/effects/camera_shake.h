#pragma once

namespace kestrow {

class Camera;

/// Rattles the view by up to `degrees`, dying away over real `seconds`: about 1 for a punch and 3 for an
/// explosion. It lies over whatever else aims the camera, a CameraDirector too, and leaves no trace. Of two
/// shakes at once the stronger holds.
void ShakeCamera(Camera& camera, float degrees = 1, float seconds = 0.35f);

}  // namespace kestrow
