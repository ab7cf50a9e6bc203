/*
 * Gives billboard placements a mesh, starts the billboard service unless ads are disabled, and
 * stops it when they are switched off later. OnStart prepares the placements, repeats that for
 * scenes loaded afterwards, and then tries to start the service; OnUpdate polls for ads being
 * disabled. The level camera and the initialised flag live in run state, so the static camera
 * methods need no instance, and a camera set before the start is kept until TryInit uses it.
 */
#include "services/ads/gadsme_ads_bootstrap.h"

#include <algorithm>

#include "core/persistence/data_model.h"
#include "engine/base/log.h"
#include "engine/frame/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "platform/ads/billboards.h"
#include "platform/platform.h"
#include "services/ads/ad_manager.h"
#include "services/lasting_instance.h"

namespace kestrow {
namespace {

constexpr double kNoAdsPollSeconds = 1;
constexpr Vec3 kClickBox{1, 1, 0.02f};

struct BillboardState {
  bool initialised = false;
  Handle<Camera> levelCamera;
};

BillboardState& BillboardRun() { return RunState<BillboardState>(); }
Billboards& Service() { return Platform::Current().billboards; }

SharedMesh UnitSquare() {
  Mesh square;
  // v runs downward while y runs up: uv (0, 0) lands at (-0.5, 0.5), the top left, and (1, 1) at
  // (0.5, -0.5).
  for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    square.vertices.push_back({.position = {uv.x - 0.5f, 0.5f - uv.y, 0}, .normal = -kForward, .uv = uv});
  }
  square.AddQuad(0, 1, 2, 3);
  return Share(std::move(square));
}

void EnsurePlacementMeshes() {
  for (const GadsmePlacement* placement : Scenes::FindAll<GadsmePlacement>(Among::All)) {
    Node& node = placement->GetNode();
    if (MeshRenderer* renderer = node.Get<MeshRenderer>(); renderer && !renderer->mesh) {
      renderer->mesh = UnitSquare();
      Log::Warning("[Gadsme] Placement '{}' had no mesh — assigned built-in Quad.", node.name);
    }
    if (placement->clickInteraction && !node.Get<Collider>()) node.Add<BoxCollider>(kClickBox);
  }
}

void HidePlacementsIfAdsDisabled() {
  if (!AdManager::AdsDisabled()) return;
  int count = 0;
  for (const GadsmePlacement* placement : Scenes::FindAll<GadsmePlacement>(Among::All)) {
    // Read before the switch-off, so the log counts just the nodes this call turned off and stays
    // silent on repeats.
    count += placement->GetNode().IsActiveSelf();
    placement->GetNode().SetActive(false);
  }
  if (count > 0) Log::Info("[Gadsme] Ads disabled — deactivated {} placement object(s).", count);
}

void PreparePlacements() {
  EnsurePlacementMeshes();
  HidePlacementsIfAdsDisabled();
}

void ApplyConsent() {
  const KeyValueStore& store = Platform::Current().store;
  const int gdprApplies = store.GetInt(Billboards::kGdprAppliesKey, -1);
  // -1 stands for no stored answer, and then the service is told nothing; 1 is passed as true, 0
  // as false.
  if (gdprApplies >= 0) Service().SetGdprApplies(gdprApplies == 1);
  const std::string consent = store.GetString(Billboards::kConsentStringKey);
  // A stored consent string takes precedence; the saved yes-or-no choice is sent when there is
  // none.
  if (consent.empty()) return Service().SetGdprConsent(!DataModel::IsUserRemoveAdConsent);
  Service().SetGdprConsentString(consent);
}

void LookThrough(const Camera* camera) {
  if (camera) Service().SetMainCamera(*camera);
}

// Consent, camera and volume are set before Init. With ads disabled the flag stays false, which
// also keeps OnUpdate from polling.
void TryInit() {
  if (BillboardRun().initialised) return;
  if (AdManager::AdsDisabled()) return Log::Info("[Gadsme] Ads are disabled; the SDK stays off.");
  ApplyConsent();
  LookThrough(BillboardRun().levelCamera ? BillboardRun().levelCamera.Get() : Camera::Main());
  Service().SetVideoAdVolume(0);
  Service().Init();
  BillboardRun().initialised = true;
  Log::Info("[Gadsme] SDK initialised.");
}

void Shutdown(std::string_view reason) {
  Service().Terminate();
  BillboardRun().initialised = false;
  HidePlacementsIfAdsDisabled();
  Log::Info("[Gadsme] {} — SDK terminated, placements deactivated.", reason);
}

Camera* CameraOf(Node* levelRoot) {
  const auto cameras = levelRoot ? levelRoot->FindAll<Camera>(Among::All) : std::vector<Camera*>();
  if (cameras.empty()) return Camera::Main();
  // A running camera wins, else the first one found: with three cameras and just the second
  // running, the second is taken. The main camera serves when the level has none.
  const auto running = std::ranges::find_if(cameras, &Camera::IsRunning);
  return running == cameras.end() ? cameras.front() : *running;
}

}  // namespace

void GadsmePlacement::OnStart() {
  // Adding the renderer together with its square here is what lets the Require below succeed on a
  // bare node.
  if (!GetNode().Get<MeshRenderer>()) GetNode().Add<MeshRenderer>(UnitSquare()).castsShadow = false;
  Service().AddPlacement(GetNode().Require<MeshRenderer>());
}

void GadsmeAdsBootstrap::SetLevelCameraFrom(Node* levelRoot) {
  PreparePlacements();
  SetLevelCamera(CameraOf(levelRoot));
}

void GadsmeAdsBootstrap::SetLevelCamera(Camera* camera) {
  BillboardRun().levelCamera = camera;
  if (BillboardRun().initialised) LookThrough(camera);
}

void GadsmeAdsBootstrap::ResetToMainCamera() {
  BillboardRun().levelCamera = nullptr;
  if (BillboardRun().initialised) LookThrough(Camera::Main());
}

void GadsmeAdsBootstrap::OnCreate() { LastingInstance<GadsmeAdsBootstrap>::Claim(*this); }

void GadsmeAdsBootstrap::OnStart() {
  PreparePlacements();
  Scenes::Current().loaded.Add(*this, [](Scene&) { PreparePlacements(); });
  TryInit();
}

void GadsmeAdsBootstrap::OnUpdate() {
  // Unscaled time keeps the poll going while the game's time scale is 0. A check at 12.5 sets the
  // next for 13.5.
  const double now = Time::Now(TimeBase::Unscaled);
  if (!BillboardRun().initialised || now < nextPoll_) return;
  nextPoll_ = now + kNoAdsPollSeconds;
  if (AdManager::AdsDisabled()) Shutdown("Ads were switched off");
}

}  // namespace kestrow
