/*
 * Builds the officer and the driver as figures with animation graphs from one clip book, and works
 * out where the driver stands for the cuffing. Each figure has a handcuff model on one hand from
 * the start, inactive until it is wanted.
 */
#include "minigames/border/car_cops/staging/car_cops_cast.h"

#include "art/clips/clip_book.h"
#include "art/people/cast.h"
#include "art/props/police_tools.h"
#include "minigames/border/car_cops/car_cops_game_manager.h"
#include "minigames/common/level_stage.h"

namespace kestrow::CarCops {
namespace {

/// The officer's arrest and the driver's are the two halves of one clip.
constexpr const char* kCuffing = "Handcuff";

const ClipBook& Book() { return Clips("car_cops"); }

void HoldCuffs(Figure& officer) {
  Node& cuffs = AddModel(officer.Point(Attachment::RightHand), "Handcuffs", tools::Handcuffs,
                         {.position = {0, -0.02f, 0.06f}, .euler = {0, 90, 0}, .scale = Vec3(0.7f)});
  cuffs.SetActive(false);
}

}  // namespace

Figure& AddPolice(Node& parent) {
  Figure& officer = AddPlayerOfficer(parent);
  // The first three states carry the game manager's own ids, so the two must agree; the wave's
  // state shares its clip's name, and CarCopsActing crossfades to it.
  officer.BodyAnimator().SetGraph(Book().Graph({{CarCopsGameManager::idleID, "ArmStretch"},
                                                {CarCopsGameManager::walkID, "Walk"},
                                                {CarCopsGameManager::arrestID, kCuffing},
                                                {kWaveOn, kWaveOn}}));
  HoldCuffs(officer);
  return officer;
}

Driver AddDriver(Node& seat, const std::string& person) {
  Figure& figure = AddPerson(seat, person);
  // Turn runs on into Talk by itself, while Talk also has a trigger of its own.
  figure.BodyAnimator().SetGraph(
      Book().Graph({{"Sitting", "SitDrive"},
                    {.name = "Turn", .clip = "SitTurn", .trigger = "Turn", .then = "Talk"},
                    {.name = "Talk", .clip = "SitTalk", .trigger = "Talk_Suprised"},
                    {"T-Pose@HandCuffs", std::string(kCuffing) + "Victim"}}));
  Node& cuffs = AddModel(figure.Point(Attachment::LeftHand), "DriverCuffs", tools::Handcuffs,
                         {.position = {0.1f, -0.03f, 0}, .euler = {0, 0, 90}, .scale = Vec3(0.8f)});
  cuffs.SetActive(false);
  return {figure, cuffs};
}

PositionRotationValues CuffedAt(const PositionRotationValues& police) {
  const Pose partner = Book().PartnerPose(kCuffing);
  // The partner's offset is in the officer's frame, so his rotation multiplies from the left: for
  // an officer at z = -7.4 turned 180 degrees about y, a partner 1 unit ahead stands at z = -8.4.
  const Quat facing = FromEuler(police.Rotation);
  return {police.Position + facing * partner.position, ToEuler(facing * FromEuler(partner.euler))};
}

}  // namespace kestrow::CarCops
