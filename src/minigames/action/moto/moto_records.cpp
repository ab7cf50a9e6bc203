/*
 * Reads the chase's layout from its JSON file into one MotoRecords and checks it before handing it
 * over. Small readers first turn each entry into a pose, a point, a traffic group or a lean; the
 * rules that tie these together are tested afterwards, on the filled struct. A broken rule is
 * reported on the entry of the file that it concerns.
 */
#include "minigames/action/moto/moto_records.h"

#include "engine/data/record.h"
#include "minigames/action/moto/moto_level_manager.h"
#include "minigames/common/traffic_vehicles.h"

namespace kestrow::MotoLevel {
namespace {

ETransform ReadPose(const Record& pose) {
  // Name, rotation and scale may be left out. A missing scale reads as zero, which ApplyPose takes
  // as 1.
  return {.name = pose["name"].Text(""),
          .isLocal = true,
          .pos = pose["pos"].Vector3(),
          .rot = pose["rot"].Vector3(Vec3()),
          .sca = pose["sca"].Vector3(Vec3())};
}

// The second number of the pair becomes z: [2, 40] gives (2, 0, 40).
Vec3 ReadPoint(const Record& point) { return {point.Vector2().x, 0, point.Vector2().y}; }

}  // namespace

MotoRecords LoadMotoRecords() {
  const Record file = Record::Load("levels/moto.json");
  MotoRecords records{.datas = {file["poses"].List(ReadPose)},
                      .accelerationRate = file["accelerationRate"].Float(),
                      .suspectSpeed = file["suspect"]["speed"].Float(),
                      .suspectPath = file["suspect"]["path"].List(ReadPoint),
                      .minSpeed = file["police"]["minSpeed"].Float(),
                      .maxSpeed = file["police"]["maxSpeed"].Float(),
                      .catchValue = file["catch"]["value"].Float(),
                      .catchSpeed = file["catch"]["speed"].Float(),
                      .finish = file["finish"].Float(),
                      .town = file["town"].Float(),
                      .trafficSpeed = file["traffic"]["speed"].Float(),
                      .traffic = file["traffic"]["groups"].List([](const Record& group) {
                        return TrafficGroup{group["indexStart"].Int(), group["count"].Int()};
                      }),
                      .leans = file["leans"].List([](const Record& lean) {
                        return LeanPoint{lean["z"].Float(), lean["left"].Bool()};
                      })};
  const int poses = static_cast<int>(records.datas.transforms.size());
  if (poses <= pose::kCameraFollow)
    file["poses"].Fail("needs an entry for each carrier and the camera, 16 at least");
  for (const TrafficGroup& group : records.traffic) {
    // One past the group's last pose. From 8, seven cars end at 15 and fit before the camera's
    // entry; an eighth would take entry 15 itself and is refused.
    const int end = group.indexStart + group.count;
    const bool overCamera = group.indexStart <= pose::kCameraFollow && pose::kCameraFollow < end;
    if (group.indexStart < pose::kSuspectBike + 4 || end > poses || overCamera)
      file["traffic"].Fail("a group's cars need poses of their own, after the bikes'");
    // The range is tested before this loop, which reads the poses by index.
    for (int i = group.indexStart; i < end; ++i) {
      if (!IsTrafficKind(records.datas.transforms.at(static_cast<std::size_t>(i)).name))
        file["poses"][i]["name"].Fail("names no vehicle");
    }
  }
  if (records.catchValue <= 0) file["catch"]["value"].Fail("must be above 0");
  if (records.suspectPath.size() < 2) file["suspect"]["path"].Fail("needs two points at least");
  return records;
}

}  // namespace kestrow::MotoLevel
