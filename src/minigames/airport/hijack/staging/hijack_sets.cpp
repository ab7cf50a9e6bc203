#include "minigames/airport/hijack/staging/hijack_sets.h"

#include "art/clips/acting.h"
#include "art/people/cast.h"
#include "art/sets/sets.h"
#include "art/vehicles/vehicles.h"
#include "engine/spline/spline_path.h"
#include "minigames/airport/hijack/plane_path_follow.h"
#include "minigames/airport/hijack/staging/hijack_props.h"

namespace kestrow::Hijack {
namespace {

constexpr float kFirstRow = 0.8f;
constexpr int kRows = 10;
/// The middle of each side's pair of seats.
constexpr float kPairX = 0.9f;

/// Civilians who fly today, by their number in the cast, none of them a caller.
const std::vector<std::string> kPassengers{"tourist", "student", "granny", "runner",  "painter",
                                           "doctor",  "singer",  "diva",   "florist", "gamer"};
/// Which seats they take, near ones first: row, and -1 or 1 for the side, and 0 or 1 for the seat. The two
/// rows nearest the caller's camera stay empty: a face there sat half cut off at the shot's edge. From the
/// third row back the shot is wide enough for a window seat.
struct Taken {
  int row, side, seat;
};
const std::vector<Taken> kTakenSeats{{3, -1, 1}, {3, 1, 1}, {4, 1, 0},  {4, -1, 1}, {5, 1, 0},
                                     {5, -1, 0}, {6, 1, 1}, {7, -1, 1}, {8, 1, 0},  {9, -1, 0}};

Vec3 SeatAt(int row, int side, int seat) {
  const float x = side * (kPairX + (seat == 0 ? -0.27f : 0.27f));
  return {x, kSeatTop - kSeatHeight, kFirstRow + row * kRowPitch};
}

void SeatPassengers(Node& cabin) {
  Node& people = cabin.AddChild("Passengers");
  for (size_t i = 0; i < kTakenSeats.size(); ++i) {
    const auto [row, side, seat] = kTakenSeats[i];
    const Pose pose{SeatAt(row, side, seat), {0, 180, 0}};
    // The three nearest are seen large enough for their faces to show their fright.
    Figure& passenger = i < 3 ? AddPerson(people, kPassengers[i], pose)
                              : AddCrowdFigure(people, OutfitNamed(kPassengers[i]), pose);
    SetDefaultClip(passenger, "Sit");
    // Nobody leaves a seat, and the seat back ahead hides all below the shoulders but the arms and the
    // knees from the cabin's cameras.
    passenger.SitBehind(SeatBack::High);
    if (passenger.HasFace()) passenger.GetFace().SetDefault(Expression::Shock);
  }
}

/// The cruising plane has its wheels up; the landing one comes in with them down.
Node& BuildPlane(Node& parent, std::string name, Color livery, bool cruising) {
  Node& plane = parent.AddChild(std::move(name));
  // The set's airliner faces -z; its follower moves along +z.
  Node& body = plane.AddChild("Body");
  const Pose facing{.euler = {0, 180, 0}};
  cruising ? sets::AddAirlinerInFlight(body, facing, livery) : sets::AddAirliner(body, facing, livery);
  return plane;
}

PlanePathFollow& FollowPath(Node& plane, Node& parent, std::vector<Vec3> anchors, float speed) {
  auto& path = parent.AddChild(plane.name + "Path").Add<SplinePath>(std::move(anchors));
  auto& follow = plane.Add<PlanePathFollow>(PlanePathFollow::Settings{.path = path, .speed = speed});
  follow.Init();
  follow.DeInit();
  return follow;
}

/// On the airfield's runway, which runs along x at z = 34.
constexpr float kRunwayZ = 34;
const Vec3 kTouchDown{-12, 0, kRunwayZ};
const Vec3 kStop{14, 0, kRunwayZ};
/// The stairs' foot, from the stopped plane's middle: by its front door.
const Vec3 kStairsFoot{3, 0, -3.7f};

}  // namespace

Cabin BuildCabin(Node& root) {
  Node& cabin = root.AddChild("Cabin", {kCabinAt});
  Node& shell = cabin.AddChild("Shell");
  Node& walls = sets::AddPiece(shell, {.name = "CabinShell", .castsShadow = false}, {}, CabinShell);
  walls.name = "Walls";
  for (int row = 0; row < kRows; ++row) {
    for (const int side : {-1, 1}) {
      sets::AddPiece(shell, {.name = "SeatPair"}, {{side * kPairX, 0, kFirstRow + row * kRowPitch}},
                     SeatPair);
    }
  }
  MergeStatic(shell);
  SeatPassengers(cabin);
  return {
      cabin, {{0, 0, kCabinLength - 1.4f}, {0, 180, 0}}, {{0, 0, kFirstRow + 1.5f * kRowPitch}, {0, 180, 0}}};
}

CallRoom BuildCallRoom(Node& root) {
  Node& room = root.AddChild("CallRoom", {kCallRoomAt});
  sets::AddStationRoom(room);
  sets::AddPiece(room, {.name = "CallDesk"}, {{0, 0, -0.6f}}, CallDesk);
  MergeStatic(room);
  return {room, {{0, 0, 0}, {0, 180, 0}}};
}

/// A crossroads of a small town, hidden: the crash's shot looks down on it, where it saw bare fields.
Node& BuildTown(Node& field) {
  Node& town = field.AddChild("Town");
  constexpr float kStreet = 80, kBack = 4.5f;
  sets::AddRoad(town, {}, {.length = kStreet, .crossing = true});
  sets::AddRoad(town, {.euler = {0, 90, 0}}, {.length = kStreet});
  // Each row's fronts face the street that it lines, a lane and a pavement from its middle.
  int seed = 1;
  for (const float side : {-1.0f, 1.0f}) {
    for (const float end : {-1.0f, 1.0f}) {
      sets::AddBuildingRow(town, {{end * 21, 0, side * kBack}, {0, side < 0 ? 0.0f : 180.0f, 0}},
                           {.lots = 5, .seed = seed++, .gardens = 0.2f});
      sets::AddBuildingRow(town, {{side * kBack, 0, end * 23}, {0, side < 0 ? 90.0f : -90.0f, 0}},
                           {.lots = 4, .seed = seed++, .gardens = 0.25f});
    }
  }
  // Trees in the blocks behind the rows.
  for (int i = 0; i < 24; ++i) {
    const float x = (i % 2 ? 1.0f : -1.0f) * (14 + float((i * 7) % 19));
    const float z = (i / 2 % 2 ? 1.0f : -1.0f) * (14 + float((i * 11) % 21));
    sets::AddTree(town, {{x, 0, z}, {0, float(i * 37), 0}},
                  i % 3 == 0 ? sets::TreeKind::Pine : sets::TreeKind::Round);
  }
  MergeStatic(town);
  return town.SetActive(false);
}

Airfield BuildAirfield(Node& root) {
  Node& field = root.AddChild("Airfield", {kAirfieldAt});
  sets::AddApron(field, {{0, 0, 0}});
  sets::AddClouds(field, {.position = {0, 40, 30}}, {.count = 14, .area = {160, 14, 40}, .seed = 4});

  Node& savePlane = field.AddChild("SavePlane");
  Node& crossing = BuildPlane(savePlane, "CrossingPlane", palette::kBlue, true);
  // High over the field, along +x, past the clouds.
  PlanePathFollow& crossingPath = FollowPath(
      crossing, savePlane, {{-60, 40, 30}, {0, 41, 30}, {60, 40, 32}, {200, 40, 30}, {420, 41, 30}}, 3);
  Node& landing = BuildPlane(savePlane, "LandingPlane", palette::kBlue, false);
  PlanePathFollow& landingPath = FollowPath(landing, savePlane,
                                            {kTouchDown + Vec3(-26, 7, 0), kTouchDown + Vec3(-13, 2.6f, 0),
                                             kTouchDown, kStop - Vec3(8, 0, 0), kStop},
                                            9);

  Node& arrest = field.AddChild("ArrestScene");
  // Where the landing plane came to a stop, its nose along +x; the hijacker came down the stairs at its
  // front door, on the side of the terminal, and the police cars have boxed him in.
  sets::AddAirliner(arrest, {kStop, {0, -90, 0}}, palette::kBlue);
  const Vec3 foot = kStop + kStairsFoot;
  sets::AddPiece(arrest, {.name = "BoardingStairs"}, {foot + Vec3(0, 0, 2.5f), {0, 180, 0}, Vec3(0.75f)},
                 BoardingStairs);
  AddPoliceCar(arrest, 0, {foot + Vec3(2.4f, 0, 1.4f), {0, 90, 0}}).SetFlashing(true);
  AddPoliceCar(arrest, 0, {foot + Vec3(-3.6f, 0, -0.6f), {0, 60, 0}}).SetFlashing(true);
  arrest.SetActive(false);
  Node& town = BuildTown(field);
  return {savePlane,
          arrest,
          town,
          crossingPath,
          landingPath,
          crossing.Child(0),
          {foot - Vec3(0, 0, 0.8f), {0, 180, 0}}};
}

}  // namespace kestrow::Hijack
