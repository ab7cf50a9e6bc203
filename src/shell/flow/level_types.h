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

/// The scenes after the level types in the table of main levels, for testers' loops and remote orders: no
/// player's order holds them. The chases among them count a win as a level passed; the operations do not.
enum class ExtraLevel {
  CarRush = kLevelTypeCount,
  Tank,
  Helicopter,
  Motorbike,
  RescueShooter,
  BombDefuse,
  RescueTutorial,
};

/// The rows of the table of main levels.
inline constexpr int kMainSceneCount = static_cast<int>(ExtraLevel::RescueTutorial) + 1;

/// Which authored binding of the level manager's scene tables the game plays, as another build of the game
/// would ship another main scene. The tables' names are the same in both; in the second the ladders' two
/// operation slots open the rescue shooter and the bomb defuse, and the chase offer the helicopter and the
/// motorbike.
enum class SceneSet { First, Second };

/// The games of the mission ladders. The first two numbers are their slots in the operation table.
enum class SideGame { SeatPuzzle, BoardingPuzzle, Tribune };

inline constexpr std::array kSideGames = {SideGame::SeatPuzzle, SideGame::BoardingPuzzle, SideGame::Tribune};

constexpr std::string_view SceneNameOf(SideGame game) {
  constexpr std::array<std::string_view, 3> kNames = {"airport_jam", "bus_puzzle", "TribuneCleanup"};
  return kNames.at(static_cast<int>(game));
}

}  // namespace kestrow
