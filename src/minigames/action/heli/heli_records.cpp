/*
 * Turns the chase's JSON file into one HelicopterRecords value, from which the scene builder takes
 * its routes, limits and traffic. The loader hands routes, points and cars to small readers, and a
 * bad value is reported on the field that holds it. Limits are checked last, once the whole record
 * has been filled.
 */
#include "minigames/action/heli/heli_records.h"

#include "engine/data/record.h"
#include "minigames/common/traffic_vehicles.h"

namespace kestrow::HelicopterLevel {
namespace {

// The pair lies on flat ground, so [3, 40] becomes (3, 0, 40).
Vec3 ReadPoint(const Record& point) { return {point.Vector2().x, 0, point.Vector2().y}; }

Route ReadRoute(const Record& route) {
  // Only startDist may be left out, and then counts as 0.
  Route read{route["speed"].Float(), route["startDist"].Float(0), route["path"].List(ReadPoint)};
  if (read.path.size() < 2) route["path"].Fail("needs two points at least");
  return read;
}

TrafficPlace ReadCar(const Record& car) {
  // A bare point keeps the default kind, "Car", so the kind check below is needed for the object
  // form alone.
  if (!car.IsObject()) return {ReadPoint(car)};
  TrafficPlace read{ReadPoint(car["at"]), car["kind"].Text()};
  if (!IsTrafficKind(read.kind)) car["kind"].Fail("names no vehicle");
  return read;
}

}  // namespace

HelicopterRecords LoadHelicopterRecords() {
  const Record file = Record::Load("levels/helicopter.json");
  HelicopterRecords records{.suspect = ReadRoute(file["suspect"]),
                            .helicopter = ReadRoute(file["helicopter"]),
                            .police = ReadRoute(file["police"]),
                            .maxCounter = file["maxCounter"].Int(),
                            .maxHealth = file["maxHealth"].Float(),
                            .pointOfNoReturn = file["pointOfNoReturn"].Float(),
                            .finish = file["finish"].Float(),
                            .town = file["town"].Float(),
                            .expForce = file["expForce"].Float(),
                            .rocketSeconds = file["rocketSeconds"].Float(),
                            .trafficSpeed = file["traffic"]["speed"].Float(),
                            .traffic = file["traffic"]["groups"].List([](const Record& group) {
                              return TrafficGroup{group["trigger"].Float(), group["cars"].List(ReadCar)};
                            })};
  if (records.maxCounter <= 0) file["maxCounter"].Fail("must be above 0");
  if (records.maxHealth <= 0) file["maxHealth"].Fail("must be above 0");
  // Equal values fail as well, since the two trigger lines would then lie in one place.
  if (records.pointOfNoReturn >= records.finish) file["pointOfNoReturn"].Fail("must come before the finish");
  return records;
}

}  // namespace kestrow::HelicopterLevel
