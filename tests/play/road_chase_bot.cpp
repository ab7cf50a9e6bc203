#include "minigames/action/car_rush/rush_game_manager.h"
#include "play/road_chase_bots.h"

namespace kestrow::playtest {
namespace {

const bool kRegistered = [] {
  RegisterBot("Chase_Road", [](Node& node) -> Bot& {
    const bool isCarRush = node.GetScene().Top().Find<RushLevel2::RushGameManager>(Among::All) != nullptr;
    return isCarRush ? AddCarRushBot(node) : AddTankBot(node);
  });
  // Each also has a scene of its own, for testers.
  RegisterBot("Chase_CarRush", AddCarRushBot);
  RegisterBot("Chase_Tank", AddTankBot);
  return true;
}();

}  // namespace
}  // namespace kestrow::playtest
