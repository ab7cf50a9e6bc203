#include "play/plane_park_bot.h"

#include "engine/physics/collider.h"
#include "engine/ui/rect_transform.h"
#include "minigames/border/plane_park/parking_level_controller.h"
#include "minigames/border/plane_park/parking_level_ui.h"
#include "minigames/border/plane_park/parking_plane_controller.h"
#include "minigames/border/plane_park/parking_tags.h"
#include "playtest/bot.h"

namespace kestrow::playtest {
namespace {

using namespace PlanePark;

/// Holds the slider from the start and keeps it at the heading towards its mark: the next pad of the stand
/// to win, the nearest person or obstacle to lose. A press that leaves the slider where it is does not roll
/// the plane, so the first one lands a little off the middle.
class PlaneParkBot final : public Bot {
  Routine Play() override {
    co_await Until([this] { return IsReady(); });
    co_await Seconds(0.6f);
    if (Plane().state().win) co_return;
    Down(SliderPoint(Steering() + 1));
    while (!Plane().state().win) {
      co_await NextFrame();
      MoveTo(SliderPoint(Steering()));
    }
    co_await NextFrame();
    Up();
  }

  bool IsReady() const {
    return !LevelSkeleton::IsCaptainSpeaking() && Ui().settings.slider->GetNode().IsActive();
  }

  ParkingPlaneController& Plane() const { return Level<ParkingPlaneController>(); }
  ParkingLevelUI& Ui() const { return Level<ParkingLevelUI>(); }

  /// Where on the screen the slider's knob stands at that value.
  Vec2 SliderPoint(float value) const {
    const Slider& slider = *Ui().settings.slider;
    const Rect travel = RectOf(*slider.knob->GetNode().Parent()).ScreenRect();
    const float share = InverseLerp(slider.Min(), slider.Max(), Clamp(value, slider.Min(), slider.Max()));
    return {Lerp(travel.min.x, travel.max.x, share), travel.Center().y};
  }

  /// The slider's value for a heading towards the mark: the plane faces -z less twice the value.
  float Steering() const {
    const Vec3 to = Mark() - Plane().GetNode().Position();
    const float heading = std::atan2(to.x, to.z) / kDegToRad;
    return (Repeat(-heading, 360) - 180) / 2;
  }

  Vec3 Mark() const {
    if (WantsToWin()) return NextPad();
    return Nearest(planeParkLoss == ParkingLoss::Person ? kPersonTag : kObstacleTag);
  }

  Node& Layout() const {
    for (const Handle<Node>& layout : Level<ParkingLevelController>().settings.levels) {
      if (layout->IsActiveSelf()) return *layout;
    }
    throw std::logic_error("no layout is shown");
  }

  Vec3 NextPad() const {
    const ParkingPlaneController::State& touched = Plane().state();
    const int next = !touched.p1 ? 0 : !touched.p2 ? 1 : 2;
    return Layout().Named(fmt::format("ParkArea{}", next + 1)).Position();
  }

  /// The nearest thing ahead with that tag, in the layout or along the lane, that the plane can reach
  /// without brushing anything else that it could touch on the way; or, when there is none, the nearest.
  Vec3 Nearest(std::string_view tag) const {
    if (const std::optional<Vec3> clear = Nearest(tag, true)) return *clear;
    if (const std::optional<Vec3> any = Nearest(tag, false)) return *any;
    throw std::logic_error("nothing ahead to run into");
  }

  std::optional<Vec3> Nearest(std::string_view tag, bool onlyClear) const {
    const Vec3 plane = Plane().GetNode().Position() * Vec3(1, 0, 1);
    const std::vector<const Collider*> all = Touchables();
    const std::vector<Vec3> pads = PadsLeft();
    std::optional<Vec3> nearest;
    for (const Collider* collider : all) {
      const Vec3 at = collider->GetNode().Position() * Vec3(1, 0, 1);
      if (!collider->HasTag(tag) || at.z > plane.z - 1) continue;
      const auto onTheWay = [&](Vec3 there) {
        return there.z < plane.z && there.z > at.z && DistanceToLine(there, plane, at) < kClearance;
      };
      const bool clear =
          !onlyClear ||
          (std::ranges::none_of(pads, onTheWay) && std::ranges::none_of(all, [&](const Collider* other) {
             return other != collider && onTheWay(other->GetNode().Position() * Vec3(1, 0, 1));
           }));
      if (clear && (!nearest || Distance(at, plane) < Distance(*nearest, plane))) nearest = at;
    }
    return nearest;
  }

  std::vector<const Collider*> Touchables() const {
    std::vector<const Collider*> found;
    for (Node* scope : {&Layout(), GetNode().GetScene().Top().FindNamed("Lane")}) {
      for (const Collider* collider : scope->FindAll<Collider>()) {
        if (collider->HasTag(kPersonTag) || collider->HasTag(kObstacleTag)) found.push_back(collider);
      }
    }
    return found;
  }

  /// The pads not yet touched, which a plane that means to lose keeps clear of.
  std::vector<Vec3> PadsLeft() const {
    const ParkingPlaneController::State& touched = Plane().state();
    std::vector<Vec3> pads;
    for (const auto& [area, done] : {std::pair{1, touched.p1}, {2, touched.p2}, {3, touched.p3}}) {
      if (!done) pads.push_back(Layout().Named(fmt::format("ParkArea{}", area)).Position() * Vec3(1, 0, 1));
    }
    return pads;
  }

  static float DistanceToLine(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = Normalized(to - from);
    const Vec3 off = point - from;
    return Length(off - along * Dot(off, along));
  }

  /// Half the widest wingspan and a little more.
  static constexpr float kClearance = 3.6f;
};

const BotFor<PlaneParkBot> kBot("Level_PlanePark");

}  // namespace
}  // namespace kestrow::playtest
