/*
 * Makes the prize pictures for the calendar: one list for the daily rewards and one for the big
 * last-day cell. Most come ready-made from other art code; the officer beside the car is posed and
 * rendered here.
 */
#include "liveops/calendar/calendar_pictures.h"

#include "art/dogs/dog.h"
#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "art/props/police_tools.h"
#include "art/props/prizes.h"
#include "art/ui/icons.h"
#include "art/vehicles/tank.h"
#include "art/vehicles/vehicles.h"
#include "liveops/calendar/daily_attendance_controller.h"

namespace kestrow {
namespace {

// The item a last-day claim unlocks, so the picture shows the very outfit and car given.
constexpr int kPrizeItem = DailyAttendanceController::kPrizeItem;

void PoseOfficerWithCar(Node& root) {
  AddPoliceCar(root, kPrizeItem, {.position = {-1.1f, 0, -2.2f}, .euler = {0, -52, 0}, .scale = Vec3(0.8f)});
  AddPosedFigure(root.AddChild("Officer", {.position = {0.75f, 0, 0}, .euler = {0, -12, 0}}),
                 OfficerOutfit(kPrizeItem), Expression::Smile, StanceClip(Stance::Waving));
}

Sprite OfficerWithCarPicture() {
  return PictureOf(
      "calendar/officer and car", PoseOfficerWithCar,
      {.width = 600, .height = 380, .yaw = 0, .pitch = 6, .margin = 0.01f, .lighting = PortraitLighting()});
}

}  // namespace

std::vector<Sprite> DailyRewardPictures() {
  // FillCell uses the reward type's number as the index, so a new type needs its picture at the
  // matching place.
  return {kit::IconSprite(kit::Icon::Gold),
          kit::IconSprite(kit::Icon::Diamond),
          tools::MetalDetectorPicture(),
          tools::TaserPicture(),
          tools::PepperSprayPicture(),
          EmojiSprite("🚁"),
          TankPicture(),
          DogPortrait(0),
          EmojiSprite("🪝"),
          PoliceCarPicture(0),
          tools::SpikeStripPicture(),
          OfficerWithCarPicture()};
}

std::vector<Sprite> LastDayPictures() {
  // Fetch uses the last one for later weeks too: week 5 shows the third picture.
  return {OfficerWithCarPicture(), ChestPicture(1, true), ChestPicture(0, true)};
}

}  // namespace kestrow
