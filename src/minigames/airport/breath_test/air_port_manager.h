#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "minigames/airport/breath_test/air_port_character.h"
#include "minigames/airport/breath_test/breath_table.h"
#include "minigames/common/level/level_skeleton.h"
#include "minigames/common/take_downs.h"
#include "minigames/common/talk_bubble.h"
#include "shell/flow/level.h"

namespace kestrow::BreathTest {

class AirPortDizzyMeterManager;
class AirPortQueManager;
class AirPortUIManager;

/// What the scene gives the root, once, when it has made every part. The scene builds and owns them all; the
/// root drives them.
struct AirPortSettings {
  Handle<AirPortQueManager> queManager;
  Handle<AirPortUIManager> uiManager;
  Handle<PullOverTalkBubble> talkBubble;  ///< Over the analyser's spot, hidden until a passenger speaks.
  Handle<ArrestAnimationController> airportArrestAnimationController;
  Handle<AirPortDizzyMeterManager> dizzyMeter;
  Handle<Camera> activeCam;  ///< Its field of view narrows by a seventh for each reading, and widens again.
  /// The day's passengers, in queue order, as staging has made them from `CurrentDay()`; they wait hidden.
  std::vector<Handle<AirPortCharacter>> tmpLevelChars;
};

/// The breath test's root: a tap starts the queue, each passenger blows into the analyser and says a line,
/// and the player arrests or lets go. It judges each decision: a second wrong one loses at once, and three
/// decisions end the level by the table's `rightToWin`.
class AirPortManager final : public Component, public ILevel {
 public:
  void Configure(AirPortSettings given) { settings = std::move(given); }
  AirPortSettings settings;
  /// Arrests made in this play, from 0: even is the flying kick, odd the flying knee. The take-downs move it
  /// on.
  int arrestAnimationCounter = 0;

  /// Takes the records and picks, once, the day that the saved counter stands at.
  void SetDays(std::vector<QueueCharsByDay> days);
  /// The day in play; staging makes its passengers.
  const QueueCharsByDay& CurrentDay() const { return currentDay_; }
  /// The play's decisions, for the parts that show them.
  TallyView Decisions() const { return level_.View(); }

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;
  Camera* GetLevelCamera() const { return settings.activeCam.Get(); }

  void PressedToStartQueue();
  void OpenDizzyMeter(AirPortCharacter& passenger);
  void DizzyMeterResultsOut(AirPortCharacter& passenger);
  void OpenBubble(const kit::Text& text);
  void CloseBubble();
  /// Narrows the view for a closer look, and widens it again `delayDuration` seconds later.
  void CamFowAnimation(float delayDuration);
  /// The player's decision on the passenger at the analyser, as the UI hands it over: each is judged, told
  /// and tallied, then carried out. The next passenger comes 4 s after an arrest and at once after a let-go.
  void ArrestPassenger(AirPortCharacter& passenger);
  void LetGoPassenger(AirPortCharacter& passenger);
  void MovePassengerOutScreen(AirPortCharacter& passenger);
  /// A loss's headline is by the last passenger judged: a drunk one let go, or a sober one arrested.
  void EndGame(bool isSuccess, int drunkness);

  bool IsGameOn() const { return isGameOn_; }

  /// As a passenger's line pops up.
  Event<AirPortCharacter&> spoke;
  /// With whether the passenger was arrested, as the decision is carried out.
  Event<AirPortCharacter&, bool> judged;

 private:
  void OnUpdate() override;
  void Init();
  /// Right when the one arrested is drunk or the one let go sober: the radio says so, the face and the tick
  /// show it, and the tally counts it.
  bool Judge(AirPortCharacter& passenger, bool arrested);
  bool LostByWrongs() const { return level_.Wrong() >= kWrongToLose; }
  bool AllDecided() const { return level_.Decided() >= kPassengersPerDay; }

  LevelSkeleton level_{kBreathTestTable};
  std::vector<QueueCharsByDay> queueCharsByDay_;
  QueueCharsByDay currentDay_;
  bool isGameOn_ = false;
  bool isStarted_ = false;  ///< The shell has begun the play.
};

}  // namespace kestrow::BreathTest
