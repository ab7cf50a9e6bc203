#include "core/persistence/data_model.h"
#include "minigames/border/car_cops/car_cops_camera_manager.h"
#include "support/game/platform_fixture.h"

namespace kestrow::CarCops {
namespace {

constexpr int kInPlay = 4;  ///< The officer whom the player has chosen.
const PositionRotationValues kSceneArrest{{0, 3, -9}, {20, 180, 0}};
constexpr Vec3 kOwn{1, 2, -12}, kOther{5, 5, 5};

/// The arrest's places of their own that the scene gives, and where the camera must stand.
struct ArrestView {
  const char* name;
  std::vector<CarCopsCameraManager::ArrestPositionOverride> overrides;
  Vec3 expected;
};

void PrintTo(const ArrestView& view, std::ostream* out) { *out << view.name; }

class CarCopsArrestCamera : public PlatformFixture, public testing::WithParamInterface<ArrestView> {};

// The arrest's camera stands where the officer in play has a place of his own, and elsewhere at the scene's
// pose; it always turns as the scene's pose does. (The scene gives no officer a place of his own, since all
// stand alike for the cuffing.)
TEST_P(CarCopsArrestCamera, StandsAtTheChosenOfficersOwnPlaceOrTheScenes) {
  DataModel::SelectedCharacter = kInPlay;
  auto& camera = root.AddChild("Camera", {.position = {7, 7, 7}}).Add<CarCopsCameraManager>();
  camera.Configure({.camArrestPosRot = kSceneArrest, .arrestPositionOverrides = GetParam().overrides});
  camera.SetToArrest();
  EXPECT_NEAR(Distance(camera.GetNode().Position(), GetParam().expected), 0, 1e-4f);
  Node& turned = root.AddChild("AsTheScenesPose");
  turned.SetEuler(kSceneArrest.Rotation);
  EXPECT_NEAR(Distance(camera.GetNode().Forward(), turned.Forward()), 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    CarCops, CarCopsArrestCamera,
    testing::Values(ArrestView{"HisOwnAmongOthers", {{kInPlay + 1, kOther}, {kInPlay, kOwn}}, kOwn},
                    ArrestView{"OnlyAnothersPlace", {{kInPlay + 1, kOwn}}, kSceneArrest.Position},
                    ArrestView{"NoneGiven", {}, kSceneArrest.Position},
                    ArrestView{"TheFirstOfTwoOfHis", {{kInPlay, kOwn}, {kInPlay, kOther}}, kOwn}));

}  // namespace
}  // namespace kestrow::CarCops
