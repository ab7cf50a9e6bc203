#pragma once

#include <array>
#include <string_view>

namespace kestrow {

/// The level types, whose numbers make up the level order, and the kinds of item that the roadmap unlocks.
enum class LevelShowItem {
  Level_StreetPeople,
  Level_Pullover,
  Level_BorderCheck,
  Level_AirportAlcohol,
  Level_StreetCar,
  Level_XrayBody,
  Level_XrayBaggage,
  Level_ReadPlate,
  Level_CarCops,
  Level_Pasaport,
  Level_DogDetection,
  Level_PlaneHijack,
  Level_PlanePark,
  Level_AirportBaggage,
  Character = 1000,
  Dog,
  Car,
  Gun,
};

inline constexpr int kLevelTypeCount = static_cast<int>(LevelShowItem::Level_AirportBaggage) + 1;

/// The games of the mission ladders. The first two numbers are their slots in the operation table.
enum class SideGame { SeatPuzzle, BoardingPuzzle, Tribune };

inline constexpr std::array kSideGames = {SideGame::SeatPuzzle, SideGame::BoardingPuzzle, SideGame::Tribune};

constexpr std::string_view SceneNameOf(SideGame game) {
  constexpr std::array<std::string_view, 3> kNames = {"airport_jam", "bus_puzzle", "TribuneCleanup"};
  return kNames.at(static_cast<int>(game));
}

}  // namespace kestrow
