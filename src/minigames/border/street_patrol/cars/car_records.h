#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/texture.h"

namespace kestrow {
class Record;
}

namespace kestrow::CarTicket {

/// A line of a registration card: a fault, marked red, or in order, marked green.
struct BoolString {
  bool isItemRED = false;
  std::string itemText;
};

/// What a car's registration card says.
struct CarIDCardData {
  Sprite carPhoto;
  std::string licencePlateNumber;
  std::array<BoolString, 3> carInfo;
};

/// The text ids of a card's three lines, whose words are put on the card as the variant starts.
struct CarInfoData {
  std::array<int, 3> info{};
};

/// What a guilty car shows of its offence, from the pavement.
enum class Offence {
  None,
  Hydrant,    ///< In front of a fire hydrant.
  Crossing,   ///< Left on the zebra crossing.
  NoParking,  ///< Under a no-parking sign, on the yellow lines.
  Kerb,       ///< Two wheels up on the pavement.
};

struct CarLine {
  int text = 0;
  bool red = false;
};

struct ParkedCarRecord {
  int car = 0;  ///< Of the road cars.
  float z = 0;  ///< Along the street; the cars stand at its left kerb, facing the way the officer walks.
  std::string plate;
  std::array<CarLine, 3> lines;
  bool tow = false;  ///< Parked where it must not be: a ticket or the tow is right for it.
  Offence offence = Offence::None;
  std::string driver;  ///< A person, who sits at the wheel; empty for a car left alone.
  int bribe = 0;       ///< The text of the driver's own offer; 0 for a car left alone.
  bool isVIDEO = false;
};

/// Its street is the street patrol's road of the same number, round and round.
struct CarVariantRecord {
  std::vector<ParkedCarRecord> cars;  ///< In the order in which the officer meets them.
};

/// Refuses a guilty car that shows nothing wrong, and a card whose red lines contradict its verdict.
std::vector<CarVariantRecord> LoadCarTicketRecords();
ParkedCarRecord ReadParkedCar(const Record& car);

}  // namespace kestrow::CarTicket
