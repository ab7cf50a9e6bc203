/*
 * Compares the pairs of colliders that touch in this step with those of the step before, and tells
 * listeners what began, lasted or ended. BeginStep must run before the colliders move, because it
 * notes where fast ones start; FinishStep runs after and does the search. There, Place gives each
 * collider bounds that cover its travel, MayTouch discards pairs cheaply, and Meet decides the
 * rest. Touches are keyed by both serials, which is how a pair is known again in the next step.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/physics/listeners.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace kestrow {
namespace {

/// Solids this near are in contact, since the simulation keeps them from overlapping.
constexpr float kContactSkin = 0.01f;

/// Its own node, and its body's if that is another.
std::array<const Node*, 2> ListeningNodes(const Collider& collider, const RigidBody* body) {
  const Node* own = &collider.GetNode();
  return {own, body && &body->GetNode() != own ? &body->GetNode() : nullptr};
}

}  // namespace

void ContactTracker::BeginStep(const std::vector<Collider*>& colliders) {
  for (Collider* collider : colliders) {
    collider->stepStart_ = collider->isFast ? std::optional(collider->WorldShape().center) : std::nullopt;
  }
}

void ContactTracker::FinishStep(const std::vector<Collider*>& colliders) {
  // FindTouches finishes before the exchange stores its result, so Meet still sees the last step's
  // touches while it searches.
  const std::map<Serials, Touch> before = std::exchange(touches_, FindTouches(colliders));
  for (const auto& [serials, touch] : before) {
    if (!touches_.contains(serials)) Report(touch, Phase::Exit);
  }
  std::vector<const Touch*> order;
  for (const auto& [serials, touch] : touches_) order.push_back(&touch);
  // A touch found without a sweep has fraction 0 and goes first; equal fractions keep the map's
  // order, by serials.
  std::ranges::stable_sort(order, {}, &Touch::fraction);
  for (const Touch* touch : order)
    Report(*touch, before.contains(touch->serials) ? Phase::Stay : Phase::Enter);
}

ContactTracker::Placed ContactTracker::Place(Collider& collider) {
  const Collider::Found& found = collider.Lookup();
  const ConvexShape shape = collider.WorldShape();
  const Vec3 start = collider.stepStart_.value_or(shape.center);
  const Vec3 reach = shape.Reach() + kContactSkin;
  return {&collider,
          found.body,
          shape,
          shape.center - start,
          glm::min(start, shape.center) - reach,
          glm::max(start, shape.center) + reach,
          found.heard};
}

// Only pairs that somebody listens to are tested, so scenery may overlap for free.
std::map<ContactTracker::Serials, ContactTracker::Touch> ContactTracker::FindTouches(
    const std::vector<Collider*>& colliders) const {
  std::vector<Placed> placed;
  for (Collider* collider : colliders) placed.push_back(Place(*collider));
  std::map<Serials, Touch> found;
  for (const Placed& a : placed) {
    if (!a.heard) continue;
    for (const Placed& b : placed) {
      // A pair in which both are heard would come up twice, so it is taken only when `a` stands
      // earlier. An unheard `b` never gets a turn as `a`, so its pair is taken here.
      if ((b.heard && &b <= &a) || !MayTouch(a, b)) continue;
      if (const auto touch = &a < &b ? Meet(a, b) : Meet(b, a)) found.emplace(touch->serials, *touch);
    }
  }
  return found;
}

bool ContactTracker::MayTouch(const Placed& a, const Placed& b) {
  for (int axis = 0; axis < 3; ++axis) {
    if (a.min[axis] > b.max[axis] || b.min[axis] > a.max[axis]) return false;
  }
  const Node& first = a.collider->GetNode();
  const Node& second = b.collider->GetNode();
  const bool sameRope =
      a.collider->IsRopeLink() && b.collider->IsRopeLink() && first.Parent() == second.Parent();
  return &first != &second && !(a.body && a.body == b.body) && !sameRope &&
         Physics::LayersCollide(first.layer, second.layer);
}

std::optional<ContactTracker::Touch> ContactTracker::Meet(const Placed& first, const Placed& second) const {
  Touch touch{first.collider, second.collider, {first.collider->serial_, second.collider->serial_}};
  const Vec3 travel = first.travel - second.travel;
  // Only a new pair that has moved relative to each other is swept. One that touched in the last
  // step is judged by where it ends, so that it can part.
  if (Length(travel) > 0 && !touches_.contains(touch.serials)) {
    ConvexShape start = first.shape;
    // `second` stays at its end pose while `first` takes on the whole relative motion: travels of
    // 3 and -1 along x make one sweep of 4.
    start.center -= travel;
    const std::optional<SweepHit> hit = Sweep(start, Normalized(travel), Length(travel), second.shape);
    if (hit) {
      touch.fraction = hit->travelled / Length(travel);
      // The hit lies on `second` at its end pose, so it is moved back to where that was at the
      // time: with a travel of 4 and a fraction of 0.25, back by 3.
      touch.point = hit->point - second.travel * (1 - touch.fraction);
      touch.normal = hit->normal;
      return touch;
    }
  }
  const bool rounded = first.collider->IsRopeLink() && second.collider->IsRopeLink();
  const Gap gap =
      rounded ? GapBetweenRounded(first.shape, second.shape) : GapBetween(first.shape, second.shape);
  if (gap.distance > (first.collider->isTrigger || second.collider->isTrigger ? 0 : kContactSkin)) return {};
  touch.point = gap.point;
  touch.normal = gap.normal;
  return touch;
}

bool ContactTracker::IsCurrent(const Touch& touch) {
  // The serials differ if either collider was enabled again since the touch was found, so an old
  // touch is not reported for it.
  return touch.first && touch.second && touch.first->IsRunning() && touch.second->IsRunning() &&
         touch.serials == Serials(touch.first->serial_, touch.second->serial_);
}

// Both sides hear of a touch even if the first to hear hides itself, as a bursting rocket does.
void ContactTracker::Report(const Touch& touch, Phase phase) {
  if (!IsCurrent(touch)) return;
  using Listener = ContactListener;
  const int hook = static_cast<int>(phase);
  const auto onTrigger =
      std::array{&Listener::OnTriggerEnter, &Listener::OnTriggerStay, &Listener::OnTriggerExit}[hook];
  const auto onContact =
      std::array{&Listener::OnContactEnter, &Listener::OnContactStay, &Listener::OnContactExit}[hook];
  const bool isTrigger = touch.first->isTrigger || touch.second->isTrigger;
  for (const Contact& contact : {Contact{*touch.first, *touch.second, touch.point, touch.normal},
                                 Contact{*touch.second, *touch.first, touch.point, -touch.normal}}) {
    for (const Node* node : ListeningNodes(contact.own, contact.own.Body())) {
      if (!node) continue;
      TellListeners<Listener>(*node, "a contact callback", [&](Listener& listener) {
        isTrigger ? (listener.*onTrigger)(contact.other) : (listener.*onContact)(contact);
      });
    }
  }
}

}  // namespace kestrow
