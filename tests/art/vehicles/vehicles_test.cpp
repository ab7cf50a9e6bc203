/*
 * Checks the vehicles by their meshes, bones and named spots. Most tests build a vehicle under the
 * fixture's root and compare triangle counts, slots and bounds between two finishes or two viewing
 * distances. Others drive a car node frame by frame, or let time run, and read the wheel bones,
 * the body's lean, the beacons' glow or the tank's muzzle.
 */
#include "art/vehicles/vehicles.h"

#include <set>

#include "art/vehicles/coachwork.h"
#include "art/vehicles/fittings.h"
#include "art/vehicles/helicopter.h"
#include "art/vehicles/motorbike.h"
#include "art/vehicles/tank.h"
#include "engine/frame/time.h"
#include "engine/render/paint/world_list.h"
#include "engine/render/view.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

// Gives the tests a car's wheel angles, a way to drive it by moving its node, and a common check
// of its stance and triangle budget.
class Vehicles : public EngineFixture {
 protected:
  /// Rear right, rear left, front right, front left.
  static Vec3 WheelAngles(Vehicle& car, int wheel) {
    const Vec3 euler = car.Renderer().bones.at(Blueprint::kFirstWheelBone + wheel)->LocalEuler();
    // Measured from 0, the angles come out signed: a wheel turned back by 5 degrees reads -5 and
    // not 355, so the tests can compare with values around zero.
    return {DeltaAngle(0, euler.x), DeltaAngle(0, euler.y), 0};
  }

  // Moves the node itself, with one frame run for each step, so that the car has to work out its
  // rolling and steering from the way its node moves. A negative step drives backwards; turn is in
  // degrees per frame.
  void Drive(Vehicle& car, int frames, float step, float turn = 0) {
    Node& node = car.GetNode();
    for (int i = 0; i < frames; ++i) {
      // SetEuler takes effect before Forward is read for SetPosition, so each step already follows
      // the new heading.
      node.SetEuler(node.Euler() + kUp * turn).SetPosition(node.Position() + node.Forward() * step);
      RunFrames();
    }
  }

  // The lowest point may be 4 cm off the ground and the middle 2 cm off the centre line. The
  // triangle limit applies to the mesh that the renderer holds at the time of the call.
  static void ExpectSound(Vehicle& car, size_t mostTriangles) {
    EXPECT_NEAR(car.LocalBounds().min.y, 0, 0.04f);
    EXPECT_NEAR(car.LocalBounds().Center().x, 0, 0.02f);
    EXPECT_LE(car.Renderer().mesh->triangles.size(), mostTriangles);
  }
};

TEST_F(Vehicles, AllStandOnTheRoadAndKeepToTheBudget) {
  for (int index = 0; index < kPoliceCarCount; ++index) {
    SCOPED_TRACE(index);
    Vehicle& car = AddPoliceCar(root, index);
    ExpectSound(car, 7500);
    EXPECT_THAT(car.Renderer().mesh->Slots(),
                testing::IsSupersetOf({vehicle_slot::kRedBeacon, vehicle_slot::kBlueBeacon}));
  }
  for (int kind = 0; kind < kCarKindCount; ++kind) {
    SCOPED_TRACE(kind);
    ExpectSound(AddCar(root, {.kind = static_cast<CarKind>(kind)}), 2100);
  }
  // Both ends of the range are tried: the index one past the last car and a negative one must
  // throw and not pick some other car.
  EXPECT_THROW(AddPoliceCar(root, kPoliceCarCount), std::out_of_range);
  EXPECT_THROW(AddPoliceCar(root, -1), std::out_of_range);
}

TEST_F(Vehicles, ACloseUpCarWithClearGlassHasItsSeatsAndMarksWhereItsPartsAre) {
  // These kinds are named one by one because the seats and inner spots are checked for them alone;
  // the other tests run over kinds by number.
  for (const CarKind kind : {CarKind::Crossover, CarKind::Van, CarKind::Hatchback, CarKind::Limousine,
                             CarKind::Minivan, CarKind::Saloon, CarKind::Estate}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Vehicle& car = AddCar(root, {.kind = kind, .glazing = Glazing::Clear, .closeUp = true});
    ExpectSound(car, 6000);
    const Bounds body = car.LocalBounds();
    for (const char* spot :
         {vehicle_spot::kPassengerSeat, vehicle_spot::kGearLever, vehicle_spot::kGlovebox,
          vehicle_spot::kRightMirror, vehicle_spot::kRearRightWheel, vehicle_spot::kRightFlank}) {
      SCOPED_TRACE(spot);
      ASSERT_TRUE(car.HasSpot(spot));
      const Vec3 at = car.Spot(spot).position;
      // Positive x is the passenger's side here. The small negative allowance leaves room for
      // spots near the middle, such as the gear lever.
      EXPECT_GE(at.x, -0.05f) << "on the passenger's side or in the middle";
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(at, body.min - Vec3(0.1f))) &&
                  glm::all(glm::lessThanEqual(at, body.max + Vec3(0.1f))))
          << "on the car, not beside it";
    }
    EXPECT_FALSE(AddCar(root, {.kind = kind}).HasSpot(vehicle_spot::kPassengerSeat))
        << "tinted cars have no seats";
  }
  // The exhaust spot comes with closeUp and does not need clear glass, which this car was not
  // given.
  EXPECT_TRUE(AddCar(root, {.kind = CarKind::Limousine, .closeUp = true}).HasSpot(vehicle_spot::kExhaust));
  EXPECT_THROW(AddCar(root, {}).Spot("Nowhere"), std::out_of_range);
}

// Every road car carries a plate at each end, on its outside, facing out: a check of the plate against a
// card needs one (the coupe had none, so its card's plate could be checked against nothing).
TEST_F(Vehicles, EveryCarHasAPlateFacingOutAtEachEnd) {
  for (int kind = 0; kind < kCarKindCount; ++kind) {
    SCOPED_TRACE(kind);
    Vehicle& car = AddCar(root, {.kind = static_cast<CarKind>(kind)});
    const Bounds body = car.LocalBounds();
    // The second value is the sign of the end along z. Multiplying by it lets one set of checks
    // serve both plates: a rear plate at z = -2.1 becomes 2.1 and is compared like a front one.
    for (const auto& [spot, end] :
         {std::pair{vehicle_spot::kFrontPlate, 1.0f}, {vehicle_spot::kRearPlate, -1.0f}}) {
      SCOPED_TRACE(spot);
      ASSERT_TRUE(car.HasSpot(spot));
      const Pose& plate = car.Spot(spot);
      EXPECT_GT(plate.position.z * end, body.Size().z / 2 - 0.3f) << "at the end of the body";
      EXPECT_LE(plate.position.z * end, (end > 0 ? body.max.z : -body.min.z) + 0.05f) << "not before it";
      // The plate's own forward axis must point along +z at the front and -z at the rear; a plate
      // turned inwards would give the opposite sign.
      EXPECT_NEAR((FromEuler(plate.euler) * kForward).z, end, 0.01f) << "facing out";
    }
  }
}

TEST_F(Vehicles, AFarCarIsDrawnWithHalfTheTriangles) {
  Vehicle& car = AddCar(root, {});
  // AddTo picks the mesh that suits the view and leaves it in the renderer, so the mesh is read
  // after that call. The list itself is not looked at.
  const auto trianglesFrom = [&](float distance) {
    WorldList list;
    car.Renderer().AddTo(list, {.eye = -kForward * distance, .halfSize = {0.25f, 0.45f}});
    return car.Renderer().mesh->triangles.size();
  };
  const size_t far = trianglesFrom(40);
  // The far mesh must have fewer than 1 / 1.8, or about 56 %, of the near one's triangles. The
  // near view comes second, so the car also has to change back to its finer mesh.
  EXPECT_LT(far * 1.8f, trianglesFrom(10));
}

// Beyond 45 m through a lens of 45 degrees a car of the traffic is its distant copy: the same size, slots and
// bones in fewer triangles than the rough one. A close-up car and a police car keep their rough one.
TEST_F(Vehicles, ACarOfTheTrafficIsDrawnFromItsDistantCopyBeyondFortyFiveMetres) {
  const auto meshFrom = [&](Vehicle& car, float distance) {
    WorldList list;
    // The view's half height at distance 1 is the tangent of half the lens angle: tan(22.5°) =
    // 0.414, and for a 9:16 picture the half width is 0.233. The switching distance depends on
    // this lens, so another angle would move it away from 45 m.
    const float halfHeight = std::tan(22.5f * kDegToRad);
    car.Renderer().AddTo(list, {.eye = -kForward * distance, .halfSize = {halfHeight * 9 / 16, halfHeight}});
    return car.Renderer().mesh;
  };
  for (int number = 0; number < 10; ++number) {
    // Numbers 0 to 7 are cars as the traffic makes them, with their own options; 8 and 9 are taken
    // as bare kinds with default options.
    const CarOptions options = number < 8 ? TrafficCar(number) : CarOptions{.kind = CarKind(number)};
    SCOPED_TRACE(static_cast<int>(options.kind));
    Vehicle& car = AddCar(root, options);
    // 43 and 47 lie just on either side of the 45 m limit. The shared handles keep hold of both
    // meshes, although the renderer holds one at a time.
    const SharedMesh rough = meshFrom(car, 43), distant = meshFrom(car, 47);
    ASSERT_NE(rough, distant);
    EXPECT_LT(distant->triangles.size(), rough->triangles.size() * 0.85f);
    EXPECT_EQ(distant->Slots(), rough->Slots());
    // The renderer's bones stay the same when the mesh changes, so both meshes need the same
    // number of bind poses, or the skinning would no longer match.
    EXPECT_EQ(distant->bindPoses.size(), rough->bindPoses.size());
    EXPECT_NEAR(Distance(distant->ComputeBounds().Size(), rough->ComputeBounds().Size()), 0, 0.1f)
        << "the same size";
  }
  Vehicle& closeUp = AddCar(root, {.closeUp = true});
  // Compares the handles: at 60 m, well past the limit, the car must still use the very mesh it
  // had at 43 m.
  EXPECT_EQ(meshFrom(closeUp, 60), meshFrom(closeUp, 43));
  Vehicle& police = AddPoliceCar(root, 0);
  EXPECT_EQ(meshFrom(police, 60), meshFrom(police, 43));
}

TEST_F(Vehicles, WheelsRollWithTheGroundButNotWhenTheCarIsPutElsewhere) {
  // The heading and the scale of 2 are there to show that rolling is measured along the car's own
  // direction and with the wheel's size in the world.
  Vehicle& car = AddPoliceCar(root, 0, {.euler = {0, 70, 0}, .scale = Vec3(2)});
  RunFrames();
  // The last bone is a wheel that stands on the ground, so the height of its centre in the world
  // is its radius, with the scale included.
  const float radius = car.Renderer().bones.back()->Position().y;
  Drive(car, 10, 0.1f);
  // Ten steps of 0.1 cover 1 unit, which turns a wheel by 1 / radius radians; a radius of 0.7
  // would give about 82 degrees.
  EXPECT_NEAR(WheelAngles(car, 0).x, 1 / radius * kRadToDeg, 0.1f);
  Drive(car, 10, -0.1f);
  // Backing up has undone the roll. A step of 40 units in one frame is taken as being put
  // elsewhere and must add nothing, or the angle would not stay at zero.
  Drive(car, 1, 40);
  EXPECT_NEAR(WheelAngles(car, 0).x, 0, 0.1f);
}

TEST_F(Vehicles, FrontWheelsSteerIntoABendAndTheBodySettlesAfterIt) {
  Vehicle& car = AddCar(root, {});
  // One degree for each 0.1 units of travel is a circle with a radius of 0.1 / 0.01745 = 5.7
  // units, driven for 40 degrees, so that the steering has time to settle.
  Drive(car, 40, 0.1f, 1);
  EXPECT_NEAR(WheelAngles(car, 2).y, 21, 1);
  EXPECT_EQ(WheelAngles(car, 0).y, 0);
  // The bend goes to the right, so a body that leans outwards has its up axis tipped away from the
  // node's right, which makes the product negative.
  EXPECT_LT(Dot(car.Body().Up(), car.GetNode().Right()), -0.01f) << "it leans out of the bend";
  // The node now stands still, and the wheels and the body must come back to rest by themselves.
  RunSeconds(2);
  EXPECT_NEAR(WheelAngles(car, 2).y, 0, 0.01f);
  EXPECT_THAT(car.Body().Up(), IsNear(kUp));
}

TEST_F(Vehicles, BeaconsFlashByTurnsUntilSwitchedOff) {
  Vehicle& car = AddPoliceCar(root, 0);
  // Collects the distinct pairs of red lit and blue lit over one second of frames. How often a
  // pair occurs is lost, but a single frame with both on or both off would add a pair and fail the
  // test.
  const auto statesSeen = [&] {
    std::set<std::pair<bool, bool>> states;
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
      RunFrames();
      states.emplace(car.Renderer().Slot(vehicle_slot::kRedBeacon).glow.a > 0,
                     car.Renderer().Slot(vehicle_slot::kBlueBeacon).glow.a > 0);
    }
    return states;
  };
  car.SetFlashing(true);
  // The set sorts false before true, which gives the order of the two pairs here; it does not tell
  // which beacon was lit first.
  EXPECT_THAT(statesSeen(), testing::ElementsAre(std::pair(false, true), std::pair(true, false)));
  car.SetFlashing(false);
  EXPECT_THAT(statesSeen(), testing::ElementsAre(std::pair(false, false)));
}

TEST_F(Vehicles, TheTankPointsItsMuzzleAtTheTargetAndRecoversFromAShot) {
  Tank& tank = AddTank(root, {.position = {3, 0, 1}, .euler = {0, 120, 0}});
  const Vec3 target{-8, 4, 15};
  tank.AimAt(target);
  // Read after AimAt, since aiming moves the muzzle too. The wanted direction runs from the muzzle
  // to the target, not from the tank's origin.
  const Vec3 muzzle = tank.Muzzle().Position();
  EXPECT_THAT(tank.Muzzle().Forward(), IsNear(Normalized(target - muzzle)));
  tank.Recoil();
  RunFrames(2);
  // Two frames after the shot the muzzle must be over 0.2 units farther from the target; two
  // seconds later it must be back where it was.
  EXPECT_GT(Distance(tank.Muzzle().Position(), target), Distance(muzzle, target) + 0.2f);
  RunSeconds(2);
  EXPECT_THAT(tank.Muzzle().Position(), IsNear(muzzle));
}

TEST_F(Vehicles, APlainTankHasTheFineOnesPartsInFarFewerTriangles) {
  // Sums over all renderers below the tank's node, as the hull's mesh is not the whole tank.
  const auto trianglesOf = [](Tank& tank) {
    std::size_t triangles = 0;
    for (MeshRenderer* renderer : tank.GetNode().FindAll<MeshRenderer>())
      triangles += renderer->mesh->triangles.size();
    return triangles;
  };
  Tank& fine = AddTank(root);
  Tank& plain = AddTank(root, {}, Finish::Plain);
  const Mesh &fineHull = *fine.GetVehicle().Renderer().mesh, &plainHull = *plain.GetVehicle().Renderer().mesh;
  EXPECT_EQ(plainHull.Slots(), fineHull.Slots());
  EXPECT_EQ(plainHull.bindPoses.size(), fineHull.bindPoses.size());
  // Within the few centimetres by which the fine one's headlamps and wheel hubs stand proud.
  EXPECT_THAT(plain.GetVehicle().LocalBounds().Size(), IsNear(fine.GetVehicle().LocalBounds().Size(), 0.12f));
  EXPECT_THAT(plain.Muzzle().Position(), IsNear(fine.Muzzle().Position()));
  EXPECT_LT(trianglesOf(plain), trianglesOf(fine) * 0.7f);
  // Its wheels run inside the tracks, which hide their tyres and hubs: they keep their bones and their rims
  // alone, under a sixteenth of the fine ones' triangles, where with their hubs they had some 9 %.
  const auto wheelTriangles = [](const Mesh& hull) {
    // A triangle counts as a wheel's by the first bone of its first corner: bones from
    // kFirstWheelBone on belong to the wheels.
    return std::ranges::count_if(hull.triangles, [&](const Triangle& t) {
      return hull.vertices[t.a].skin.bones[0] >= Blueprint::kFirstWheelBone;
    });
  };
  EXPECT_GT(wheelTriangles(plainHull), 0);
  // The division is whole, so 1000 wheel triangles on the fine hull would allow the plain one at
  // most 61.
  EXPECT_LT(wheelTriangles(plainHull), wheelTriangles(fineHull) / 16);
  // The chase follows it from behind: it has no lamps on its nose, where the fine one has its headlamps.
  const auto lampsOnTheNose = [](const Mesh& hull) {
    // Takes the front 0.3 units of each hull's own bounds as its nose, so the fine hull's
    // headlamps do not shift the limit for the plain one.
    const float nose = hull.ComputeBounds().max.z - 0.3f;
    return std::ranges::count_if(hull.triangles, [&](const Triangle& t) {
      return t.slot == vehicle_slot::kLamps && hull.vertices[t.a].position.z > nose;
    });
  };
  EXPECT_EQ(lampsOnTheNose(plainHull), 0);
  EXPECT_GT(lampsOnTheNose(fineHull), 0);
}

TEST_F(Vehicles, APlainPoliceCarIsTheFineOneInFarFewerTrianglesWithItsBeaconsAsRound) {
  const auto inSlot = [](const Mesh& mesh, std::uint32_t slot) {
    return std::ranges::count(mesh.triangles, slot, &Triangle::slot);
  };
  // Made on all cores at once, as a scene that holds them all makes them, for AddPoliceCar to find.
  MakePoliceCarsAtOnce(Finish::Plain);
  for (int index = 0; index < kPoliceCarCount; ++index) {
    SCOPED_TRACE(index);
    Vehicle& fine = AddPoliceCar(root, index);
    Vehicle& plain = AddPoliceCar(root, index, {}, Glazing::Tinted, Finish::Plain);
    const Mesh &fineMesh = *fine.Renderer().mesh, &plainMesh = *plain.Renderer().mesh;
    EXPECT_EQ(plainMesh.Slots(), fineMesh.Slots());
    EXPECT_EQ(plainMesh.bindPoses.size(), fineMesh.bindPoses.size());
    EXPECT_THAT(plain.LocalBounds().Size(), IsNear(fine.LocalBounds().Size(), 0.1f));
    EXPECT_LT(plainMesh.triangles.size(), fineMesh.triangles.size() * 0.75f);
    // The saving has to come from elsewhere: the beacons keep exactly as many triangles as on the
    // fine car.
    for (const std::uint32_t beacon : {vehicle_slot::kRedBeacon, vehicle_slot::kBlueBeacon})
      EXPECT_EQ(inSlot(plainMesh, beacon), inSlot(fineMesh, beacon));
  }
  EXPECT_EQ(AddPoliceCar(root, 0, {}, Glazing::Tinted, Finish::Rough).Renderer().mesh,
            AddPoliceCar(root, 0).Renderer().mesh)
      << "any finish but the plain one is the fine one";
}

TEST_F(Vehicles, APlainCoachworkThatKeepsItsLampsFineHasTheFineOnesTailLampsAndLightBar) {
  // Builds a coachwork with nothing but tail lamps and a light bar, so the triangle count tells
  // about these two fittings alone.
  const auto lamps = [](Finish finish, bool keep) {
    Model model;
    Coachwork c(model, Glazing::Tinted, finish);
    if (keep) c.KeepLampsFine();
    c.hull.deck = {{-2, 0.9f}, {2, 0.9f}};
    fittings::TailLamps(c, 0.7f);
    fittings::LightBar(c, {0, 1.6f});
    return c.Complete().mesh->triangles.size();
  };
  EXPECT_EQ(lamps(Finish::Plain, true), lamps(Finish::Fine, false));
  // The counterpart: without KeepLampsFine the plain finish must save more than half, which proves
  // that the equality above is due to that call.
  EXPECT_LT(lamps(Finish::Plain, false), lamps(Finish::Fine, false) * 0.5f);
}

TEST_F(Vehicles, APlainMotorbikeIsTheFineOneInFarFewerTrianglesWithItsSlotsAndSize) {
  // Frame, steering head and the two wheels.
  const auto meshesOf = [](const Motorbike& bike) {
    std::vector<const Mesh*> meshes;
    for (Node* part : {&bike.frame, &bike.handlebar, &bike.frontWheel, &bike.rearWheel})
      meshes.push_back(part->FindAll<MeshRenderer>().at(0)->mesh.get());
    return meshes;
  };
  for (const bool police : {false, true}) {
    SCOPED_TRACE(police);
    const auto fine = meshesOf(AddMotorbike(root.AddChild("Fine"), {.police = police}));
    const auto plain =
        meshesOf(AddMotorbike(root.AddChild("Plain"), {.police = police, .finish = Finish::Plain}));
    for (std::size_t part = 0; part < fine.size(); ++part) {
      SCOPED_TRACE(part);
      EXPECT_EQ(plain[part]->Slots(), fine[part]->Slots());
      EXPECT_THAT(plain[part]->ComputeBounds().Size(), IsNear(fine[part]->ComputeBounds().Size(), 0.02f));
      // Each part has to save a quarter by itself, so a much lighter frame cannot make up for a
      // wheel that stayed as it was.
      EXPECT_LT(plain[part]->triangles.size(), fine[part]->triangles.size() * 0.75f);
    }
  }
}

TEST_F(Vehicles, AHelicopterSeenOnlyByItsShadowHasItsOutlineInFarFewerTriangles) {
  // Lists the body and both rotors in a fixed order, so that each part's shadow mesh is compared
  // with its own full mesh.
  const auto meshesOf = [](const Helicopter& copter) {
    std::vector<const Mesh*> meshes;
    for (Node* part : {&copter.body, &copter.rotor, &copter.tailRotor})
      meshes.push_back(part->FindAll<MeshRenderer>().at(0)->mesh.get());
    return meshes;
  };
  const auto whole = meshesOf(AddHelicopter(root));
  const auto shadow = meshesOf(AddHelicopter(root, ShadowOnly{}));
  for (std::size_t part = 0; part < whole.size(); ++part) {
    SCOPED_TRACE(part);
    EXPECT_THAT(shadow[part]->ComputeBounds().Size(), IsNear(whole[part]->ComputeBounds().Size(), 0.05f));
    EXPECT_LT(shadow[part]->triangles.size(), whole[part]->triangles.size() * 0.7f);
  }
}

}  // namespace
}  // namespace kestrow
