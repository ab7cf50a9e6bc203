/*
 * Logs the billboard calls and keeps a list of surfaces waiting for a poster. AddPlacement fills
 * the list whether or not the service runs, and the view collects it through TakeBlankPlacements.
 */
#include "platform/ads/local_billboards.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace kestrow {

void LocalBillboards::Init() {
  calls_.Add({"billboards", "init"});
  running_ = true;
}

void LocalBillboards::Terminate() {
  calls_.Add({"billboards", "terminate"});
  running_ = false;
}

void LocalBillboards::AddPlacement(MeshRenderer& surface) {
  std::erase(blank_, Handle<MeshRenderer>());
  blank_.emplace_back(surface);
}

// Hands each entry out once, as the list is emptied on return. While stopped it keeps the entries,
// so surfaces added before Init are given out after it.
std::vector<Handle<MeshRenderer>> LocalBillboards::TakeBlankPlacements() {
  if (!running_) return {};
  std::erase(blank_, Handle<MeshRenderer>());
  return std::exchange(blank_, {});
}

void LocalBillboards::SetMainCamera(const Camera& camera) { Set("camera", camera.GetNode().name); }

void LocalBillboards::Configure(const Record& settings) {
  // The first value is stored as an integer because the consent framework defines that key as a
  // number, 1 or 0.
  ApplySettings(
      settings,
      {{"gdpr_applies", [this](const Record& applies) { store_.Set(kGdprAppliesKey, applies.Int()); }},
       {"consent_string", [this](const Record& consent) { store_.Set(kConsentStringKey, consent.Text()); }}});
}

void LocalBillboards::Set(const std::string& what, ParamValue value) {
  calls_.Add({"billboards", what, "", {{"value", std::move(value)}}});
}

}  // namespace kestrow
