/*
 * Loads the car ticket's variants from JSON into plain records and checks them on the way.
 * LoadCarTicketRecords reads the list through ReadVariant, which reads its cars through
 * ReadParkedCar. A car's own consistency is checked in ReadParkedCar, the number and order of the
 * cars one level up, so a car read by itself still gets its own checks.
 */
#include "minigames/border/street_patrol/cars/car_records.h"

#include <algorithm>

#include "engine/data/record.h"

namespace kestrow::CarTicket {
namespace {

// A line is a pair, the text id first and the colour word second; a word other than "red" reads as
// not red.
CarLine ReadLine(const Record& line) { return {.text = line[0].Int(), .red = line[1].Text() == "red"}; }

Offence ReadOffence(const Record& offence) {
  using enum Offence;
  return offence.Exists()
             ? offence.Choice<Offence>(
                   {{"hydrant", Hydrant}, {"crossing", Crossing}, {"noParking", NoParking}, {"kerb", Kerb}})
             : None;
}

CarVariantRecord ReadVariant(const Record& variant) {
  CarVariantRecord read{.cars = variant["cars"].List(ReadParkedCar)};
  if (read.cars.size() < 3 || read.cars.size() > 4) variant["cars"].Fail("expected three or four cars");
  // Equal positions pass: 10, 10, 25 is in order, while 25, 10 is not.
  if (!std::ranges::is_sorted(read.cars, {}, &ParkedCarRecord::z))
    variant["cars"].Fail("must come in the order in which the officer meets them");
  return read;
}

}  // namespace

ParkedCarRecord ReadParkedCar(const Record& car) {
  const Record lines = car["lines"];
  ParkedCarRecord read{.car = car["car"].Int(),
                       .z = car["z"].Float(),
                       .plate = car["plate"].Text(),
                       .lines = {ReadLine(lines[0]), ReadLine(lines[1]), ReadLine(lines[2])},
                       .tow = car["tow"].Bool(false),
                       .offence = ReadOffence(car["offence"]),
                       .driver = car["driver"].Text(""),
                       .bribe = car["bribe"].Int(0),
                       .isVIDEO = car["video"].Bool(false)};
  // Driver and offer come together or not at all: a driver with bribe 0 compares false with true
  // and fails, and so does a bribe of 12 without a driver.
  if (read.driver.empty() != (read.bribe == 0))
    car["bribe"].Fail(read.driver.empty() ? "a car left alone has nobody to offer money"
                                          : "a driver needs his own offer");
  const bool anyRed = std::ranges::any_of(read.lines, &CarLine::red);
  // The player judges by the card and by what the car shows, so both must agree with the verdict.
  if (anyRed != read.tow)
    lines.Fail(read.tow ? "a car to tow needs a red line" : "a car in order has no red line");
  // Together with the check above, this makes the tow, a red line and an offence stand or fall as
  // one.
  if (read.tow != (read.offence != Offence::None))
    car["offence"].Fail(read.tow ? "a car to tow must show what it did" : "a car in order shows no offence");
  return read;
}

std::vector<CarVariantRecord> LoadCarTicketRecords() {
  return Record::Load("levels/car_ticket.json")["variants"].List(ReadVariant);
}

}  // namespace kestrow::CarTicket
