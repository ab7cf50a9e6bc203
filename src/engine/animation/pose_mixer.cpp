/*
 * Mixes the clip shares that a StatePlayer reports into one pose and writes it to nodes and bound
 * values. Apply looks up the graph's targets if they are not bound, adds the shares layer by layer
 * from the top, and then writes each target that was keyed now or in the pose before. A target
 * gathers a weighted sum and the weight behind it; the weight still missing from 1 goes to rest.
 * Visibility and bound values wait in a list until the transforms are written.
 */
#include "engine/animation/pose_mixer.h"

#include <algorithm>

namespace kestrow {
namespace {

Vec4 Pack(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat Unpack(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

Vec4 RestOf(const Node& node, Channel channel) {
  switch (channel) {
    case Channel::Position: return {node.LocalPosition(), 0};
    case Channel::Rotation: return Pack(node.LocalRotation());
    case Channel::Scale: return {node.LocalScale(), 0};
    default: return Vec4(node.IsActiveSelf() ? 1.0f : 0.0f);
  }
}

}  // namespace

void PoseMixer::BindValue(std::string property, std::function<void(float)> write, float rest) {
  const auto old = std::ranges::find(values_, property, &Value::property);
  // A known name is overwritten in place, so the indices that targets hold into `values_` stay
  // right.
  Value& value = old == values_.end() ? values_.emplace_back() : *old;
  value = {std::move(property), std::move(write), rest};
  Rebind();
}

// When nothing matches, the target keeps a null node and a value of -1. It still takes its place
// in the list, because Add finds targets by property index.
PoseMixer::Target PoseMixer::Find(const CompiledGraph::Property& property, Node& root) const {
  Target target{.channel = property.channel};
  if (property.channel == Channel::Value) {
    const auto value = std::ranges::find(values_, property.target, &Value::property);
    if (value == values_.end()) return target;
    target.value = value - values_.begin();
    target.rest = Vec4(value->rest);
  } else if (Node* node = property.target.empty() ? &root : root.FindNamed(property.target)) {
    target.node = node;
    target.rest = RestOf(*node, property.channel);
  }
  return target;
}

void PoseMixer::Bind(const CompiledGraph& graph, Node& root) {
  List<Target> known = std::exchange(targets_, {});
  for (const CompiledGraph::Property& property : graph.properties) {
    Target& target = targets_.emplace_back(Find(property, root));
    const auto same = std::ranges::find_if(known, [&](const Target& old) {
      return old.channel == target.channel && old.node == target.node && old.value == target.value;
    });
    if (same == known.end()) continue;
    // The node may be in the middle of a motion, so its present pose is not its rest; the one
    // noted earlier is. A bound value takes its rest from its latest binding instead.
    if (target.node) target.rest = same->rest;
    target.written = same->written;
    known.erase(same);
  }
  // Targets that the new graph lacks but the last pose wrote are kept, so that the next Apply puts
  // them back to rest. They go behind the graph's own, whose indices must not shift.
  std::ranges::copy_if(known, std::back_inserter(targets_), &Target::written);
  bound_ = true;
}

void PoseMixer::PrefetchTargets() const {
  large_pages::Prefetch(targets_.data(), targets_.size() * sizeof(Target));
}

void PoseMixer::PrefetchNodes() const {
  for (const Target& target : targets_) {
    if (const Node* node = target.node.Get()) node->PrefetchPose();
  }
}

void PoseMixer::Apply(const StatePlayer& player, Node& root) {
  if (!bound_) Bind(player.Graph().Compiled(), root);
  for (int layer = kAnimationLayers - 1; layer >= 0; --layer) {
    shares_.clear();
    player.CollectShares(layer, shares_);
    for (const StatePlayer::Share& share : shares_) Add(share, layerWeights[layer]);
    if (layer == 0 || shares_.empty()) continue;
    // Set only after the whole layer is added, so that shares within one layer do not reduce each
    // other. Where an upper layer took 0.75 of a target, the lower one gets 0.25 of its usual
    // weight.
    for (Target& target : targets_) target.covered = target.weight;
  }
  for (Target& target : targets_) {
    if (!target.keyed && !target.written) continue;
    Write(target);
    // A target that is no longer keyed has a zero sum here, so it was just written at rest; with
    // `written` now false, it is left alone from the next pose on.
    target.written = std::exchange(target.keyed, false);
    target.sum = {};
    target.weight = target.covered = 0;
  }
  if (!deferred_.empty()) WriteDeferred();
}

void PoseMixer::Add(const StatePlayer::Share& share, float layerWeight) {
  const int* property = share.motion->properties.data();
  const std::optional<Vec4>* still = share.motion->stills.data();
  for (const Track& track : share.motion->clip->tracks) {
    Target& target = targets_[*property++];
    const std::optional<Vec4>& held = *still++;
    Vec4 value = held ? *held : MixedForm(track.channel, track.At(share.seconds));
    // A rotation has two spellings, and only those on the same side average to the short way round.
    if (track.channel == Channel::Rotation && glm::dot(value, target.sum) < 0) value = -value;
    const float weight = share.weight * layerWeight * (1 - target.covered);
    target.sum += value * weight;
    target.weight += weight;
    target.keyed = true;
  }
}

// Whatever weight the clips leave over goes to the rest pose.
void PoseMixer::Write(const Target& target) {
  if (target.channel == Channel::Active || target.channel == Channel::Value)
    return deferred_.push_back(target);
  Node* node = target.node.Get();
  if (!node) return;
  const float idle = 1 - target.weight;
  if (target.channel == Channel::Position) {
    node->SetLocalPosition(target.rest + target.sum);
  } else if (target.channel == Channel::Scale) {
    // Keyed scales are factors, so idle weight counts as a factor of 1: a key of 2 at weight 0.25
    // gives 0.5 + 0.75, or 1.25 times the rest scale. Position needs no such term, as its idle
    // offset is 0.
    node->SetLocalScale(Vec3(target.rest * (target.sum + idle)));
  } else {
    // Idle weight goes to the identity rotation, in the spelling on the same side as the sum so
    // that the two do not cancel.
    const Vec4 turn = target.sum + Vec4(0, 0, 0, target.sum.w < 0 ? -idle : idle);
    node->SetLocalRotation(Unpack(target.rest) * Unpack(glm::normalize(turn)));
  }
}

void PoseMixer::WriteDeferred() {
  for (const Target& target : std::exchange(deferred_, {})) {
    const float mixed = target.sum.x + target.rest.x * (1 - target.weight);
    if (target.value >= 0) {
      // A copy, since it may bind further values.
      Guard("an animated value", nullptr, [&] { std::function(values_[target.value].write)(mixed); });
    } else if (target.node && target.node->IsActiveSelf() != (mixed > 0.5f)) {
      // Reached only on a change, since it runs hooks. A node shown at rest and hidden by a clip
      // at weight 0.4 mixes to 0.6 and stays shown.
      target.node->SetActive(mixed > 0.5f);
    }
  }
}

}  // namespace kestrow
