/*
 * Turns the level records into missions, and refuses a faulty one at load. The seat line gives the
 * cabin's width and the column of each letter, and the rows are then read against both, each
 * ticket becoming a booking with a start and a seat.
 */
#include "minigames/airport/seat_jam/jam_records.h"

#include <sstream>

namespace kestrow::AirportJam {
namespace {

constexpr char kAisle = '-';
constexpr std::string_view kEmpty = "..";
constexpr std::string_view kLetters = "ABCDEFG";

std::vector<int> ReadSeatColumns(const Record& seats) {
  std::vector<int> columns;
  for (int x = 0; const char letter : seats.Text()) {
    // A letter's place in the alphabet must equal the seats found so far. "AB-C" gives columns 0,
    // 1 and 3, because the aisle takes up an x but no letter.
    if (letter != kAisle && kLetters.find(letter) != columns.size()) seats.Fail("expected A to G in order");
    if (letter != kAisle) columns.push_back(x);
    ++x;
  }
  return columns;
}

void Book(Mission& mission, const std::string& ticket, GridCell start, const Record& row) {
  // "2B" gives y = 1 and letter 1, whose x comes from `seatColumns`; with "AB-C" that is 1, and
  // "2C" would be 3.
  const int y = ticket.front() - '1';
  const size_t letter = kLetters.find(ticket.back());
  // An unknown letter is npos, which the last test catches too, so the lookup below stays in
  // range.
  if (ticket.size() != 2 || y < 0 || y >= mission.gridSize.y || letter >= mission.seatColumns.size())
    row.Fail("there is no seat " + ticket);
  if (std::ranges::count(mission.passengers, ticket, &Booking::ticket)) row.Fail(ticket + " is booked twice");
  mission.passengers.push_back({ticket, start, {mission.seatColumns[letter], y}});
}

void ReadRow(Mission& mission, const Record& row, int y) {
  std::istringstream cells(row.Text());
  int x = 0;
  for (std::string cell; cells >> cell; ++x) {
    if (cell != kEmpty) Book(mission, cell, {x, y}, row);
  }
  // Aisle cells count as well, so "AB-C" needs four entries in every row.
  if (x != mission.gridSize.x) row.Fail("the row is not as wide as the cabin");
}

}  // namespace

Mission ReadMission(const Record& record) {
  const std::vector<Record> rows = record["cabin"].Items();
  Mission mission{
      .gridSize = {static_cast<int>(record["seats"].Text().size()), static_cast<int>(rows.size())},
      .seatColumns = ReadSeatColumns(record["seats"]),
      .moveCount = record["moves"].Int(),
      .successMove = record["spare"].Int(),
      .tutorialNumber = record["tutorial"].Int(0),
      .camOrthoSize = record["camera"].Float(),
      .tip = record["tip"].Int(0)};
  // The rows are written as the screen shows them, the last first.
  for (int y = mission.gridSize.y; const Record& row : rows) ReadRow(mission, row, --y);
  // Checked last, because the rows fill the passenger list. With five passengers, 4 passes and 5
  // is refused.
  if (mission.tutorialNumber >= std::ssize(mission.passengers)) record["tutorial"].Fail("no such passenger");
  return mission;
}

std::vector<Mission> LoadMissions() {
  return Record::Load("levels/seat_jam.json")["missions"].List(ReadMission);
}

}  // namespace kestrow::AirportJam
