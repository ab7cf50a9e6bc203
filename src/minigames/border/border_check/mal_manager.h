#pragma once

#include <functional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "minigames/border/border_check/border_stage.h"

namespace kestrow::BorderCheck {

class BorderUI;

/// The way that the camera flies from the collection to the verdict, its two ends included, round the car and
/// the driver rather than through them, and the point that it keeps in view on the way.
struct KararWay {
  std::vector<Vec3> way;
  Vec3 lookAt;
};

/// What the scene gives the collector: the counter and the flying pictures on the HUD, the camera, and the
/// verdict's way, once all are built.
struct MalManagerSettings {
  Handle<Camera> cam;           ///< The level camera, which flies to the collection and the verdict.
  Handle<Node> malCountParent;  ///< The counter, shown from the close-up's start.
  Handle<Label> malNumberText;  ///< The pieces counted in.
  /// Pictures that fly from a piece to the counter, reused in turn; they and the end point share a parent
  /// whose middle is the screen's.
  std::vector<Handle<RectTransform>> malSpritePool;
  Handle<RectTransform> malSpriteEndPoint;  ///< Where they land: the counter.
  Handle<Node> collectTutorial;             ///< The hint to tap the goods.
  Handle<BorderUI> borderUI;                ///< Shows the analysis once the goods are in.
  /// The verdict's and the fight's field of view in degrees, which their poses are framed for; the
  /// close-up's own, which differs from day to day, would crop the driver on some days and shrink him on
  /// others.
  float kararFieldOfView = 70;
  /// The verdict's camera pose, in the world: its place, and its angles in degrees.
  Vec3 _camKararPosition{2.318f, 1.613f, -7.096f};
  Vec3 _camKararRotation{20, -77.914f, 0};
  /// From the collection's pose to the verdict's. Without it the camera flies straight.
  std::function<KararWay(Vec3 from, Vec3 to)> wayToKarar;
};

/// Collects the goods of a close-up: one tap sends every piece on show flying to a counter, and the first
/// to land opens the analysis. One per level.
class MalManager final : public Component {
 public:
  using KararWay = BorderCheck::KararWay;

  void Configure(MalManagerSettings given) { settings = std::move(given); }
  MalManagerSettings settings;

  /// A close-up starts: its goods, and where the camera looks at them from.
  void Init(const std::vector<Handle<MalEvent>>& mallar, Vec3 toplamaPosition, Vec3 toplamaRotation);
  /// The goods may be taken.
  void StartCollecting(bool start);
  /// Flies the camera to the collection's pose, and calls `done` as it has turned there.
  void SetCamToToplama(Action done);

  /// A tool has taken the cover off `stage`'s place: the goods show, the cover moves away to `coverTarget`
  /// and the camera flies to the collection, after which the goods may be taken. Harmful goods opened so
  /// count for a quest.
  void CoverOff(BorderStage& stage, Node& cover, Vec3 coverTarget, bool harmful);

  int TotalMalNumber() const { return _malLen; }
  /// Pieces that have landed on the counter.
  int Counted() const { return _totalMalNumber; }
  bool IsCollecting() const { return _startCollecting; }

 private:
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SendPiece(Node& piece);
  void CountPieceIn();
  void ShowAnalyzePanel();
  void FlyToKarar();

  Vec3 _camToplamaPosition{-1.9102f, 0.8416f, -6.768f};
  Vec3 _camToplamaRotation{19.899f, 0, 0};
  int _malSpriteSira = 0;
  std::vector<Tween> _malSpriteTweens;
  int _totalMalNumber = 0;
  std::vector<Handle<MalEvent>> _mallar;
  bool _startCollecting = false;
  bool _canDown = false;
  int _malLen = 0;
};

}  // namespace kestrow::BorderCheck
