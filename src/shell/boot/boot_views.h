#pragma once

namespace kestrow {

class Scene;
class SplashScreen;

void BuildBootScene(Scene& scene);

/// The caller wires what it may open.
SplashScreen& BuildSplash(Scene& mainScene);

}  // namespace kestrow
