#pragma once

#include <string>

namespace kestrow {

class Camera;
class MeshRenderer;

/// The service that draws ads on surfaces inside the 3D world.
class Billboards {
 public:
  /// Where a consent platform leaves its answers in the key-value store.
  static constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";
  static constexpr const char* kConsentStringKey = "IABTCF_TCString";

  virtual ~Billboards() = default;

  virtual void Init() = 0;
  virtual void Terminate() = 0;
  /// The service paints it for as long as it runs.
  virtual void AddPlacement(MeshRenderer& surface) = 0;
  /// The camera through which the placements are seen.
  virtual void SetMainCamera(const Camera& camera) = 0;
  virtual void SetVideoAdVolume(float volume) = 0;
  virtual void SetGdprApplies(bool applies) = 0;
  virtual void SetGdprConsent(bool consent) = 0;
  virtual void SetGdprConsentString(const std::string& consent) = 0;
};

}  // namespace kestrow
