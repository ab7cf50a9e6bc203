#pragma once

namespace kestrow {
class Scene;
}

namespace kestrow::Rescue {

inline constexpr char kRescueSceneName[] = "RescueShooter";
inline constexpr char kRescueTutorialSceneName[] = "RescueTutorial";

/// The level that the mission counter picks, in its place, with the gun offer before the start.
void BuildRescueScene(Scene& scene);
/// The practice stand: three targets to knock down.
void BuildRescueTutorialScene(Scene& scene);

}  // namespace kestrow::Rescue
