/*
 * Puts three platforms on the stage and fills them with officers, dogs and cars, each model hidden
 * until its node is activated. Officers are built at once, while a dog or car is an empty node
 * whose model is made when first shown. The page receives the nodes in index order, along with the
 * platforms and the heights they rise to.
 */
#include "shell/home/set/showcase.h"

#include "art/clips/acting.h"
#include "art/dogs/dog.h"
#include "art/people/body.h"
#include "art/people/cast.h"
#include "art/sets/station_furniture.h"
#include "art/vehicles/vehicles.h"
#include "shell/home/main_page_manager.h"
#include "shell/home/set/model_on_demand.h"

namespace kestrow {
namespace {

// Names the state both in the officers' graph and in the greeter's cross-fade, so the two must
// stay the same.
constexpr char kIdleState[] = "T-Pose@Breathing Idle";
constexpr float kPlatformHeight = 0.2f;
// The height of a platform's top. Sunk, the podium reaches from -0.18 to 0.02, so only a thin rim
// shows; raised to 0.2, it stands on the ground.
constexpr float kSunkHeight = 0.02f;

/// Lies level with the ground whenever it is shown, ready to rise.
class RisingPlatform final : public Component {
  void OnEnable() override {
    const Vec3 place = GetNode().LocalPosition();
    GetNode().SetLocalPosition({place.x, kSunkHeight, place.z});
  }
};

/// Greets the player, and now and then again.
class Greeter final : public Component {
  void OnEnable() override { StartRoutine(Greet()); }

  Routine Greet() {
    constexpr std::array kGestures = {"Wave", "Salute", "Wave", "Flex"};
    co_await Seconds(0.4f);
    // The gestures go round: turns 0 to 3 give wave, salute, wave and flex, and turn 4 waves
    // again. One starts about every 7.9 seconds, 1.9 for the gesture and 6 at idle.
    for (std::size_t turn = 0;; ++turn) {
      Figure& officer = GetNode().Require<Figure>();
      Perform(officer, kGestures.at(turn % kGestures.size()));
      co_await Seconds(1.9f);
      officer.BodyAnimator().CrossFade(kIdleState, 0.3f);
      co_await Seconds(6);
    }
  }
};

Node& AddPlatform(Node& stage, MainPageManager& page, const std::string& name, Vec3 place, float radius) {
  Node& platform = stage.AddChild(name, {.position = place});
  platform.Add<RisingPlatform>();
  // The platform's node is at its top.
  sets::AddPodium(platform, {.position = {0, -kPlatformHeight, 0}},
                  {.radius = radius, .height = kPlatformHeight});
  // The two lists grow together: one index means the same platform in both, in the order officer,
  // dog, car.
  page.objsToLevitate.emplace_back(platform);
  page.objToYs.push_back(kPlatformHeight);
  return platform;
}

void AddOfficers(Showcase& showcase, MainPageManager& page) {
  // Built on the first call and shared by all the officers.
  static const AnimationGraph kGraph = Clips().Graph({{kIdleState, "ProudIdle"}});
  std::vector<Outfit> outfits;
  for (int i = 0; i < kOfficerCount; ++i) outfits.push_back(OfficerOutfit(i));
  // All outfits are gathered first, so that the bodies are made in one batch before the figures
  // are added.
  MakeBodiesAtOnce(outfits);
  for (int i = 0; i < kOfficerCount; ++i) {
    Figure& officer = AddOfficer(*showcase.officerPlatform, i, 0, {.euler = {0, 172, 0}});
    officer.BodyAnimator().SetGraph(kGraph);
    officer.GetFace().SetDefault(Expression::Smile);
    // Hidden before the greeter is added, so that no greeting starts until the officer is shown.
    officer.GetNode().SetActive(false).Add<Greeter>();
    // Filled in step with `page.cops`: the same index gives an officer's figure here and its node
    // there.
    showcase.officers.emplace_back(officer);
    page.cops.emplace_back(officer.GetNode());
  }
}

std::vector<Handle<Node>> AddChoices(Node& platform, std::string_view kind, int count, const Pose& pose,
                                     void (*build)(Node&, int)) {
  std::vector<Handle<Node>> choices;
  for (int i = 0; i < count; ++i) {
    Node& node = platform.AddChild(fmt::format("{}{}", kind, i), pose).SetActive(false);
    // `build` and `i` are captured by value because the model is made long after this loop has
    // ended. The node is already hidden, so adding the component builds nothing yet.
    node.Add<ModelOnDemand>([build, i](Node& model) { build(model, i); });
    choices.emplace_back(node);
  }
  return choices;
}

}  // namespace

void BuildPlatforms(Showcase& showcase, MainPageManager& page) {
  Node& stage = *showcase.stage;
  // The platforms come first, since the models are added as their children.
  showcase.officerPlatform = AddPlatform(stage, page, "OfficerPlatform", {-0.22f, 0, 0}, 0.48f);
  showcase.dogPlatform = AddPlatform(stage, page, "DogPlatform", {0.72f, 0, 0.7f}, 0.42f);
  showcase.carPlatform = AddPlatform(stage, page, "CarPlatform", {0.25f, 0, 5}, 1.6f);
  AddOfficers(showcase, page);
  page.dogs = AddChoices(*showcase.dogPlatform, "Dog", kDogCount, {.euler = {0, 212, 0}},
                         [](Node& model, int i) { AddDog(model, i); });
  page.cars =
      AddChoices(*showcase.carPlatform, "Car", kPoliceCarCount, {.euler = {0, 124, 0}, .scale = Vec3(0.8f)},
                 [](Node& model, int i) { AddPoliceCar(model, i).SetFlashing(true); });
}

}  // namespace kestrow
