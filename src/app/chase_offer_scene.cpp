/*
 * Builds whichever chase the index names and keeps that choice in a cell shared by all copies of
 * the returned builder.
 */
#include "app/chase_offer_scene.h"

#include <memory>

#include "core/persistence/data_model.h"

namespace kestrow {

SceneBuilder ChaseOfTheOffer(std::map<int, SceneBuilder> chases, int first) {
  return [chases = std::move(chases), last = std::make_shared<int>(first)](Scene& scene) {
    if (chases.contains(DataModel::ChaseLevelIndex)) *last = DataModel::ChaseLevelIndex;
    chases.at (*last)(scene);
  };
}

}  // namespace kestrow
