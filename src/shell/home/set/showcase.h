#pragma once

#include <vector>

#include "engine/base/handle.h"

namespace kestrow {

class Camera;
class Figure;
class MainPageManager;
class Node;

/// The home page's world. Its models are MainPageManager's `cops`, `dogs` and `cars`, one node for each item.
struct Showcase {
  Handle<Camera> camera;  ///< The main camera. Whoever moves it puts it back.
  Handle<Node> scenery;   ///< The square and the station's front.
  Handle<Node> stage;     ///< Holds the three platforms, round the origin.
  Handle<Node> officerPlatform, dogPlatform, carPlatform;
  std::vector<Handle<Figure>> officers;  ///< By the inventory's index.
};

/// Puts the three platforms and their models on `showcase.stage`, and hands them to the page.
void BuildPlatforms(Showcase& showcase, MainPageManager& page);

}  // namespace kestrow
