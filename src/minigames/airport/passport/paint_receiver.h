#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace kestrow::Passport {

/// A surface to draw on: a small point-filtered texture on its node's mesh (slot 0), whose texels are stamped
/// in the paint colour. Its node carries a collider that maps the texture the same way (a `BoxCollider`'s
/// face). The first stroke since a reset is the player's mark.
class PaintReceiver final : public Component {
 public:
  /// What the scene gives as it adds the surface; none of it changes.
  struct Settings {
    int m_Width = 28;  ///< Texels, across and up; the texture is made anew at each reset.
    int m_Height = 28;
    Color resultColor = kBlack;     ///< The paint at the start; `ChangePaintedColor` changes it.
    Color m_InitialColor = kWhite;  ///< The blank surface; clear for a layer over something to read.
  };
  explicit PaintReceiver(Settings given) : settings(given), resultColor_(given.resultColor) {}
  Settings settings;

  /// With the texture, after each upload.
  Event<const SharedTexture&> OnUpdatedTexture;
  /// The first stroke since the last reset has been drawn. A single stamp is no stroke.
  Event<> firstStroke;

  /// A new blank texture on the mesh, nothing painted.
  void ResetColor();
  void InitializePaintedPixels();
  /// One stamp; `strength` is unused, as the stamp paints in full.
  void CreateSplash(Vec2 uv, float distance, float strength);
  /// Stamps along a segment, `spacing` brush sizes apart, and counts as a stroke.
  void DrawLine(Vec2 startUV, Vec2 endUV, float distance, float strength, float spacing);
  /// Every texel within `distance` (in texels, as a square) of `uv`.
  void PaintOver(Vec2 uv, float distance);
  bool IsPainted() const { return isPainted_; }
  int PaintedCount() const;
  /// Every painted texel takes the colour at the next refresh.
  void ChangePaintedColor(Color color);
  const SharedTexture& Texture() const { return m_NewTexture; }
  /// The paint as it stands.
  Color resultColor() const { return resultColor_; }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  Color resultColor_;
  SharedTexture m_NewTexture;
  Bitmap m_CurrentTexture;
  std::vector<bool> m_PaintedPixels;
  bool isPainted_ = false;
  bool m_Dirty = false;
};

}  // namespace kestrow::Passport
