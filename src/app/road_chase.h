#pragma once

namespace kestrow {

class Scene;

/// The scene that the chase offer opens: whichever chase `DataModel::ChaseLevelIndex` names.
void BuildRoadChase(Scene& scene);

}  // namespace kestrow
