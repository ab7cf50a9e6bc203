#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "minigames/airport/body_scanner/cabin_records.h"
#include "minigames/airport/body_scanner/xray_kabin_parts.h"

namespace kestrow::HandSearch {
class XrayKabinHandSearch;
}

namespace kestrow::XrayKabin {

class XrayKabinController;
class XrayKabinUI;

/// What the scene gives the people of the cabin. The scene builds and owns every node and component named
/// here. Positions of the queue and the way out are in the space of the node that holds the pool, along its
/// z: the cabin's middle at `kabinCenterPos`, the first to wait at `firstLinePos`, and the rest each
/// `distanceBtwLine` further back. The camera's poses are its local ones.
struct XrayKabinMenSettings {
  Handle<XrayKabinController> kabinController;
  Handle<XrayKabinUI> kabinUI;
  /// The pool; each passenger's body is the node above its animator, which moves and turns as a whole.
  std::vector<Handle<Animator>> menAnimators;
  /// By pool: the knife that a resisting passenger pulls, hidden.
  std::vector<Handle<Node>> knives;
  Handle<HandSearch::XrayKabinHandSearch> ellerSearch;
  Handle<Node> eller;  ///< The hands, with a camera of their own.
  Handle<Node> camTra;
  Vec3 camRayPos, camRayRot;
  Vec3 camSearchPos, camSearchRot;
  /// The fight's view. Its rotation stays `camRayRot`: the camera only moves in, and is never turned back.
  Vec3 camResistPos, camResistRot;
  Vec3 endGoPos;     ///< Where a handcuffed passenger is led.
  Vec3 endGoPosSol;  ///< Where a released one walks.
  float distanceBtwLine = 1.2f, firstLinePos = -1.2f, kabinCenterPos = 0;
  Handle<Node> ray;  ///< Its clip ends by calling `OnRayComplete`.
  Handle<Node> rayTablet;
  /// The tablet's silhouettes and the places of items on the body, as many as a passenger carries at most.
  std::vector<Handle<Image>> tabletItemImgs;
  std::vector<Handle<XrayKabinCollider>> itemColliders;
};

/// The people of the cabin: lines up the level's three passengers, brings each into the cabin, runs the ray
/// and the tablet, hides the items on the body for the hand search, shows each find, and walks the passenger
/// out after the decision. The walks "walk" and "kelepce" cover a unit a second times the animator's float
/// "pace", which the moves set. The ray's clip calls it, so the scene makes it first and gives it its
/// settings once, after the parts that they name:
///
///     men.Configure({.kabinController = controller, .kabinUI = ui, .menAnimators = bodies, ...});
class XrayKabinMenManager final : public Component {
 public:
  void Configure(XrayKabinMenSettings given) { settings = std::move(given); }
  XrayKabinMenSettings settings;

  void Init(const Stage& stage);
  /// Brings passenger `MenSira` in.
  void StartMenCome();
  /// After a decision: "walk" to be released, "kelepce" to be led away in handcuffs.
  void StartMenGo(const std::string& walkStr);
  /// The hands have searched out an item. Answers whether the search goes on.
  bool OnRayTriggerEnter(const Item& item, Vec3 showPos, Vec3 camPos);
  void OnRayComplete();
  /// Search was chosen: the view goes to the hands.
  void PassTheSearchPos();
  /// Moves on to the next passenger of the level.
  void NextMen();

  int MenSira() const { return menSira_; }
  /// The pool's index of passenger `MenSira`.
  int WhichMen() const;
  Animator& CurrentMenAnimator() const { return *settings.menAnimators.at(WhichMen()); }
  Node& CurrentBody() const { return *CurrentMenAnimator().GetNode().Parent(); }
  const ItemGroup& CurrentGroup() const { return selectedStage_->passengers.at(menSira_); }
  int TotalFoundItemCount() const { return totalFoundItemCount_; }
  int FoundItemCount() const { return foundItemCount_; }
  const Tween& MenGoTween() const { return menGoTween_; }
  /// Moves the camera over `seconds`, stopping the move before it.
  void MoveCamera(Vec3 localPosition, float seconds);
  /// Eases the camera back to the ray's view.
  void CameraToRay(float seconds) { MoveCamera(settings.camRayPos, seconds); }

 private:
  Routine Come();
  /// The current passenger's walk keeps pace with a move of `distance` in `seconds`.
  void Pace(float distance, float seconds) const;
  Vec3 QueueSpot(int place) const { return {0, 0, settings.firstLinePos - settings.distanceBtwLine * place}; }

  const Stage* selectedStage_ = nullptr;
  Tween camTwe_;
  Tween menGoTween_;
  RoutineHandle comeCor_;
  int menSira_ = 0;
  int foundItemCount_ = 0;
  int totalFoundItemCount_ = 0;
};

}  // namespace kestrow::XrayKabin
