#include "minigames/border/border_check/staging/border_stowaway.h"

#include <cmath>

#include "art/clips/acting.h"
#include "art/clips/clip_book.h"
#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "minigames/border/border_check/border_ui.h"
#include "minigames/border/border_check/mal_manager.h"

namespace kestrow::BorderCheck {
namespace {

const ClipBook& Book() { return Clips("border_check"); }

Node& TopOf(Node& node) {
  Node* top = &node;
  while (Node* parent = top->Parent()) top = parent;
  return *top;
}

/// Where he comes to stand once out: a step aside from the panel, at his driver's shoulder, in the verdict's
/// view and facing it.
const Vec3 kStandsAt{-0.7f, 0, -5.45f};
const Vec3 kFacing{0, 100, 0};
/// Taken in, he walks off towards the booth with the officers.
const Vec3 kTakenTo{0.6f, 0, -10.8f};
constexpr float kTakenSeconds = 6;
constexpr float kClimbSeconds = 0.7f;
/// Of the panel's second sliding off, how long it takes to clear him.
constexpr float kBehindThePanel = 0.45f;
/// From the tap that takes him to his first move: the camera's flight to the verdict has begun.
constexpr float kClimbsAfter = 1.2f;
constexpr float kPace = 1.4f;
/// From the panel's foot, in its frame: the step out onto the road.
const Vec3 kLanding{-0.45f, 0, 0.5f};

/// The stowaway's body, which follows what the collector does to his piece: shown with it, and, when it is
/// taken, out of the van and on his feet.
class Stowaway final : public Component {
 public:
  Handle<Figure> figure;
  Handle<MalManager> collector;
  float floorY = 0;

  // He is shown as the panel starts to slide off, through which he would poke: he comes into view once it
  // is mostly clear of him, and only then is the player told to take him.
  void PieceShown() {
    if (taken_) return;
    pieceShown_ = true;
    After(kBehindThePanel, [this] {
      if (taken_ || !pieceShown_) return;
      figure->GetNode().SetActive(true);
      Hint(true);
    });
  }

  void PieceHidden() {
    if (taken_) return;
    pieceShown_ = false;
    if (!collector || !collector->IsCollecting()) {
      figure->GetNode().SetActive(false);
      return;
    }
    taken_ = true;
    // He stays huddled until the camera has drawn back from the hollow: climbing out under its nose, he
    // would step into the lens.
    After(kClimbsAfter, [this] { ClimbOut(); });
  }

 private:
  void Hint(bool shown) const {
    if (collector && collector->settings.collectTutorial)
      collector->settings.collectTutorial->SetActive(shown);
  }
  // The close-up shows its hint as the cover starts to move, which is before he shows.
  void OnLateUpdate() override {
    if (pieceShown_ && !taken_ && !figure->GetNode().IsActiveSelf()) Hint(false);
  }

  Vec3 OnTheRoad(Vec3 inPanel) const {
    const Vec3 at = GetNode().Parent()->ToWorld(inPanel + Vec3(0, floorY, 0));
    return {at.x, 0, at.z};
  }

  void ClimbOut() {
    Node& body = figure->GetNode();
    body.SetActive(true);
    // From the van's frame to the road's, which the verdict's poses are given in.
    body.SetParent(TopOf(GetNode()), Keep::WorldPose);
    figure->BodyAnimator().CrossFade("ClimbOut", 0.1f, {.from = 0});
    const Vec3 landing = OnTheRoad(kLanding), step = kStandsAt - landing;
    Sequence(body)
        .Append(tween::Jump(body, landing, kClimbSeconds, {.height = 0.2f}).SetEase(Ease::OutQuad))
        .AppendInterval(0.3f)
        .AppendCallback([this] { Stride(*figure, "Walk", kPace); })
        .Join(tween::Rotate(body, {0, std::atan2(step.x, step.z) * kRadToDeg, 0}, 0.25f))
        .Append(tween::Move(body, kStandsAt, Length(step) / kPace).SetEase(Ease::Linear))
        .Append(tween::Rotate(body, kFacing, 0.3f))
        .AppendCallback([this] { Stands(); });
    if (!collector->settings.borderUI) return;
    collector->settings.borderUI->verdictGiven.Add(*this, [this](bool driverTaken) {
      takenIn_ = driverTaken;
      if (takenIn_ && standing_) TakenIn();
    });
  }

  void Stands() {
    standing_ = true;
    Perform(*figure, "Scared");
    if (takenIn_) TakenIn();
  }

  void TakenIn() {
    Node& body = figure->GetNode();
    const Vec3 way = kTakenTo - body.Position();
    Stride(*figure, "Walk", Length(way) / kTakenSeconds);
    figure->GetFace().Show(Expression::Smile);
    tween::Rotate(body, {0, std::atan2(way.x, way.z) * kRadToDeg, 0}, 0.4f);
    tween::Move(body, kTakenTo, kTakenSeconds).SetEase(Ease::Linear);
  }

  bool pieceShown_ = false;
  bool taken_ = false;     ///< Out of the van.
  bool standing_ = false;  ///< By the car, where he waits for the verdict.
  bool takenIn_ = false;   ///< His driver has been arrested.
};

/// Put on the piece that the collector shows, hides and takes: it tells the body.
class StowawayPiece final : public Component {
 public:
  Handle<Stowaway> body;

 private:
  void OnEnable() override {
    if (body) body->PieceShown();
  }
  void OnDisable() override {
    if (body) body->PieceHidden();
  }
};

}  // namespace

std::vector<Handle<MalEvent>> AddStowaway(Node& place, float floorY, MalManager& collector) {
  Node& hollow = place.AddChild("Stowaway", {.position = {0, floorY, 0.05f}});
  Figure& figure = AddPerson(hollow, kStowaway);
  figure.BodyAnimator().SetGraph(Book().Graph({{"Hiding", "Hiding"}}));
  figure.GetFace().SetDefault(Expression::Shock);
  figure.GetNode().SetActive(false);
  auto& body = hollow.Add<Stowaway>();
  body.figure = figure;
  body.collector = collector;
  body.floorY = floorY;

  // Round him as he huddles, so that a tap on any of him takes him.
  Node& piece = hollow.AddChild("Piece", {.position = {0, 0.5f, 0.25f}});
  auto& mal = piece.Add<MalEvent>();
  mal.boxCollider = piece.Add<BoxCollider>(Vec3(0.8f, 1.0f, 0.6f));
  piece.Add<StowawayPiece>().body = body;
  piece.SetActive(false);
  return {mal};
}

Sprite StowawayPicture() {
  return PortraitOf(OutfitNamed(kStowaway), {.expression = Expression::Shock, .yaw = 8});
}

}  // namespace kestrow::BorderCheck
