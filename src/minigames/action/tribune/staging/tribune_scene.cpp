#include "minigames/action/tribune/staging/tribune_scene.h"

#include "art/clips/acting.h"
#include "art/model/model_cache.h"
#include "engine/scene/scene.h"
#include "minigames/action/tribune/staging/tribune_cast.h"
#include "minigames/action/tribune/staging/tribune_crowd.h"
#include "minigames/action/tribune/staging/tribune_hud.h"
#include "minigames/action/tribune/staging/tribune_set.h"
#include "minigames/common/level_stage.h"

namespace kestrow::tribune {
namespace {

/// Steep, with narrow aisles: the stand fills a tall screen, and no head hides the shirt behind it.
const SeatingOptions kSeating{.spacingZ = 0.62f, .aisleSpacing = 0.34f, .rowYRise = 0.56f};
/// How fast an intruder runs out of the stand, in units a second: slower than a fan's default of 8, so that
/// the eye can follow them down the steps.
constexpr float kFanRunSpeed = 5;

/// A long lens keeps the last row nearly as large as the first. A crowd casts no shadows, so there are none.
Camera& BuildCamera(Node& root) {
  const Vec3 subject(0, 3.3f, 0), euler(20, 0, 0);
  const Vec3 position = subject - FromEuler(euler) * kForward * 34.5f;
  return AddLevelCamera(root, {.pose = {position, euler}, .fieldOfView = 24, .shadowReach = 0, .haze = 300});
}

Figure& BuildOfficer(Node& root) {
  const Vec3 touchline(-3.1f, kPitchHeight, -4.85f);
  const auto shade = [](Model& m) { m.Cylinder(0.34f, 0.02f, palette::kBrick).Round(0); };
  AddUniqueModel(root, "Shade", shade, {touchline});
  Figure& officer = AddPlayerOfficer(root, {touchline, {0, 150, 0}, Vec3(0.72f)});
  officer.Wear(officer.GetOutfit().SeenSmall());
  SetDefaultClip(officer, "ProudIdle");
  return officer;
}

TribuneCrowdSpawner& BuildCrowd(Node& root, TribuneCleanupController& level, const SeatingPlan& plan) {
  Node& node = root.AddChild("Crowd");
  auto& crowd = node.Add<TribuneCrowd>();
  crowd.officer = BuildOfficer(root);
  level.started.Add(crowd, &TribuneCrowd::OnStarted);
  level.fanCaught.Add(crowd, &TribuneCrowd::OnFanCaught);
  level.Completed().Add(crowd, &TribuneCrowd::OnCompleted);

  auto& spawner = node.Add<TribuneCrowdSpawner>();
  spawner.seating = kSeating;
  spawner.fanTemplate = FanTemplate(plan, kFanRunSpeed);
  spawner.seated.Add(crowd, &TribuneCrowd::OnSeated);
  return spawner;
}

}  // namespace

void BuildTribuneScene(Scene& scene) {
  Node& root = scene.AddRoot("TribuneCleanup");
  auto& level = root.Add<TribuneCleanupController>();
  const TribuneLevelData data = LoadTribuneLevelData();
  level.SetLevelData(data);
  const TribuneJerseyCombo* combo = level.Combo();
  if (!combo) throw std::out_of_range("levels/tribune.json: no combos to dress the stadium in");
  const TribuneJerseyCombo& match = *combo;
  const SeatingPlan plan(kSeating, data.rows, data.cols);

  TribuneCleanupController::Settings settings{.inputHandler = root.Add<TribuneInputHandler>()};
  settings.inputHandler->levelCamera = BuildCamera(root);
  settings.crowdSpawner = BuildCrowd(root, level, plan);
  BuildStadium(root, plan, match.normalJersey);
  BuildBanner(root, settings, BannerPlace(plan), match.normalJersey);
  BuildHud(root, level, settings, match.intruderJersey);
  level.Configure(std::move(settings));
}

}  // namespace kestrow::tribune
