#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "minigames/border/border_check/border_table.h"
#include "minigames/border/border_check/border_types.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

namespace kestrow::BorderCheck {

class BorderCarManager;
class BorderStage;

/// An opening tool of the close-ups, which a stage shows and drives.
struct CheckTool {
  std::string name;
  ToolType toolType = ToolType::Kanirtma;
  Handle<Node> tool;
};

/// A car of the queue, one of each body.
struct BorderCar {
  std::string name;
  AracTipi aracTipi = AracTipi::Sedan;
  float stopPosZ = 0;  ///< Along the lane, where it stops at the barrier.
  Handle<Node> obj;
};

/// One day, as the scene has staged it: its records, the close-up that plays its hiding place, and the
/// wheels of its car, which turn while the car drives.
struct CheckStage {
  std::string name;
  AracTipi aracTipi = AracTipi::Sedan;
  HidePoint hidePoint = HidePoint::Koltuk;
  Handle<BorderStage> stage;
  FoundItem item;
  Sprite sprite;  ///< The goods on the analysis panel.
  std::vector<Handle<Component>> wheels;
  std::vector<SearchTool> searchTools;
  std::vector<AracTipi> gelenAraclar;
};

/// What the scene gives the root: its camera and where it starts, the walk, the opening tools, the cars of
/// the queue and every day as staged, once the scene has built them. Every handle is the scene's; positions
/// are in the root's space, rotations in degrees.
struct BorderCheckSettings {
  Handle<Camera> cam;                    ///< The level camera, whose field of view each close-up sets.
  Handle<Node> camTra;                   ///< The camera's node, which the level moves about.
  Handle<Camera> levelCamera;            ///< The same camera, which the level hands the shell.
  Vec3 camStartPoint, camStartRotation;  ///< The camera's pose as the level starts.
  Handle<Node> dogParent;                ///< The officer and the dog of the search walk.
  std::vector<CheckTool> checkTools;     ///< The opening tools, one of each kind that the days use.
  std::vector<BorderCar> borderCars;     ///< One car of each body that the queue brings.
  std::vector<CheckStage> checkStages;   ///< One for each day of the records, in their order.
  /// Whether the driver of harmful goods pulls a knife, by the day.
  std::vector<bool> _resisterPatterns{true, false, true, false, false, true, true, false, false, false};
  Handle<BorderCarManager> carManager;  ///< The queue.
};

/// The border check's root. Cars come to a barrier one by one; the player reads their clues, lets each go or
/// searches it, and a search that reaches the day's hiding place opens it in a close-up, whose goods are
/// analysed and judged. It owns the day's tables, picks the day by the saved counter and ends the level.
class BorderCheckController final : public Component, public ILevel {
 public:
  /// Before the level starts.
  void Configure(BorderCheckSettings given) { settings = std::move(given); }
  BorderCheckSettings settings;

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override { level_.Close(); }
  Camera* GetLevelCamera() const { return settings.levelCamera.Get(); }

  /// The day, by the saved counter as the play began.
  const CheckStage& checkStage() const { return level_.Variant(settings.checkStages); }
  int DayIndex() const { return level_.VariantIndexAmong(std::ssize(settings.checkStages)); }
  bool SelectedResisterPattern() const { return level_.Variant(settings._resisterPatterns); }
  /// The day's driver among `drivers`, by the same counter.
  int DriverIndex(int drivers) const { return level_.VariantIndexAmong(drivers); }
  /// The saved counter as it stands: on day 0 the queue waits for the captain and hints at each step.
  int BorderCheckNumber() const { return level_.CounterValue(); }

  /// From the end of the first walk's camera move to the end of the level.
  bool IsGameReady() const { return _isGameReady; }
  void SetGameReady(bool ready) { _isGameReady = ready; }
  /// What the success panel will pay: 1, less a quarter for each search that found nothing, at least 0.1.
  float GameSuccessPercentage() const { return level_.Share(); }
  /// A search that found nothing.
  void CountFruitlessSearch() { level_.Tally(false); }

  /// Flies the camera into the day's close-up and hands it the tool that opens its place.
  void StartStage();
  /// The first car of that body; throws std::out_of_range for a body that no car has.
  BorderCar& GetCar(AracTipi type);
  /// The car of a day as it comes: its goods hidden and its parts where they were made.
  void SetCarReady(const CheckStage& stage);
  void SetWheels(bool on, const CheckStage& stage);
  void SetWheels(bool on) { SetWheels(on, checkStage()); }

  // ---- The ends.
  /// Every car let go or searched in vain: a tenth of the pay, and the same day again next time.
  void QuotaUsedUp();
  void Win(float delay);
  /// The wrong verdict, or the fight lost to a knife.
  void Lose(FailNewsTitle headline = FailNewsTitle::Drug);
  bool HasEnded() const { return level_.HasEnded(); }

 private:
  LevelSkeleton level_{kBorderCheckTable};
  bool _isGameReady = false;
};

}  // namespace kestrow::BorderCheck
