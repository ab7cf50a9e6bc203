#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "minigames/border/border_check/border_types.h"

namespace kestrow::BorderCheck {

class BorderCheckController;
struct CheckTool;
class MalManager;

/// One piece of the hidden goods, which a tap collects once its collider is on.
class MalEvent final : public Component {
 public:
  Handle<Collider> boxCollider;

  void EnableCollider() { SetCollider(true); }
  void DisableCollider() { SetCollider(false); }
  void SetCollider(bool on) {
    if (boxCollider) boxCollider->SetEnabled(on);
  }
};

/// Where a close-up stands: turning a part, taking it off, collecting, opening.
enum class StageSection { None, Dondurme, Cikarma, Toplama, Acma };

/// What every close-up takes from the scene, which builds it on the day's car with the level's camera and
/// collector; the handles are the scene's, and none of them changes as the level runs.
struct BorderStageSettings {
  std::vector<Handle<MalEvent>> mallar;  ///< The goods that it hides, hidden until it opens.
  Handle<MalManager> malManager;         ///< Their collector, the level's.
  Handle<Node> cam;                      ///< The level camera's node.
  /// Shown for the collection, hidden as it is put away; none of our close-ups has such parts yet.
  std::vector<Handle<Node>> toplamKisimlar;
  /// The parts that the opening takes off (a knob, a boot, a cover), put back where the scene made them for
  /// every car.
  std::vector<Handle<Node>> ayrilanKisimlar;
  Handle<Node> kisimim;  ///< Its own part, shown as it starts.
  /// The camera's pose for the collection, in the camera's parent's space; the rotation in degrees.
  Vec3 _camToplamaPosition{-1.9102f, 0.8416f, -6.768f};
  Vec3 _camToplamaRotation{19.899f, 0, 0};
  /// Where the camera's flight into the close-up passes on its way from where it is, in turn, if anywhere:
  /// through the window beside a place inside the car, so that it comes in through the glass and not
  /// through a door, a pillar or the bonnet. Left out, it flies straight in.
  std::function<std::vector<Vec3>(Vec3 from)> wayIn;
};

/// A close-up of a hiding place: the camera flies in, the player opens the place with a tool and collects
/// the goods that it hid. The four kinds (the seat, the gear lever, the grinder and the crowbar) share this;
/// each takes a `Settings` of its own by `Configure`, which holds the `BorderStageSettings` that they share.
class BorderStage : public Component {
 public:
  /// What every kind shares of its settings.
  virtual const BorderStageSettings& StageSettings() const = 0;

  virtual StageSection Section() const { return _section; }
  virtual void SetSection(StageSection section) { _section = section; }
  Node& obj() const { return GetNode(); }
  /// The hint of a kind whose tool shows it; none for the others.
  virtual Node* Tutorial() const { return nullptr; }
  const std::vector<Handle<MalEvent>>& Mallar() const { return StageSettings().mallar; }
  int TotalMalNumber() const { return static_cast<int>(Mallar().size()); }

  /// Flies the camera to the close-up and prepares it, with the tool that opens it: the tool and the
  /// controller kept, the goods out of reach and handed to the collector, the tool shown, and then the kind's
  /// own start, `Begin`.
  void SetCamTransform(Vec3 position, Vec3 rotation, BorderCheckController& controller,
                       const CheckTool& tool);
  void SetMalColliderState(bool on);
  /// Shows or hides every piece of the goods; some kinds tip each piece a little as they show it.
  void SetMalActiveState(bool shown);
  /// Puts the close-up's own hints and parts away, for a car that it is not played on.
  virtual void CloseKisimim() {}
  /// The first call keeps where each part that comes off stands; every later call puts it back there.
  void SetAyrilanlar();
  virtual bool IsMechanicReady() const { return _isMechanicReady; }
  virtual void SetMechanicReady(bool ready) { _isMechanicReady = ready; }

 protected:
  /// How a kind's start differs from the others'.
  struct Start {
    bool goodsShown = false;  ///< The seat's lie inside it from the first.
    bool toolAtStart = true;  ///< The seat's blade comes once the camera has arrived.
  };
  BorderStage() = default;
  explicit BorderStage(Start start) : start_(start) {}

  /// The kind's own start, once the goods and the tool are ready.
  virtual void Begin(const CheckTool& tool) = 0;
  /// As the camera arrives at the close-up.
  virtual void Arrived() {}
  /// A piece's tilt as it is shown, for the kinds that tip them.
  virtual void TiltPiece(Node&) {}
  void OnDisable() override { CloseKisimim(); }
  void HideToplamKisimlar();
  /// Flies the camera to the close-up's pose, in the camera's parent's space, by the settings' `wayIn`: it
  /// keeps the place in view as it comes and turns into the pose's own view as it arrives, then `Arrived`.
  void FlyIn(Vec3 position, Vec3 rotation);

  Handle<BorderCheckController> _checkController;
  Handle<Node> _checkTool;
  StageSection _section = StageSection::None;
  bool _isMechanicReady = false;

 private:
  Start start_;
  std::vector<Vec3> _kisimlarPos, _kisimlarEulerAngles;
  bool _initialized = false;
};

/// Shows a crowbar and slides it in under what it prises, from `kCrowbarInset` short of `rest`, its local
/// position: the tween, for a delay and what follows.
Tween SlideCrowbarIn(Node& crowbar, Vec3 rest);

}  // namespace kestrow::BorderCheck
