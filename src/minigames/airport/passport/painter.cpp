/*
 * Casts a ray at the page on each frame that the pointer is held, and turns the hit's texture
 * coordinate into a stamp or a line from the previous hit. The remembered point is what joins
 * frames into a stroke: lifting, missing the page or calling `CanPaint` clears it, so the next
 * touch starts afresh instead of drawing across the gap.
 */
#include "minigames/airport/passport/painter.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace kestrow::Passport {
namespace {

constexpr float kSamePoint = 1e-10f;  ///< Squared, in texture coordinates.
constexpr float kNoDirection = 1e-5f;

}  // namespace

void Painter::OnStart() {
  // A receiver already given through `Initialize` takes precedence over the one in the settings.
  if (settings.reciever && !m_PaintReceiver) Initialize(*settings.reciever);
}

void Painter::Initialize(PaintReceiver& receiver) {
  m_PaintReceiver = receiver;
  m_PaintReceiverCollider = receiver.GetNode().Get<Collider>();
}

void Painter::CanPaint(bool can) {
  canPaint_ = can;
  m_LastDrawPosition.reset();
}

std::optional<Ray> Painter::RayNow() const {
  if (!settings.usePen)
    return settings.cam ? std::optional(settings.cam->ScreenRay(Pointer::Position())) : std::nullopt;
  const Vec3 forward = settings.pen->Forward();
  if (Length(forward) < kNoDirection) return std::nullopt;
  return Ray{settings.pen->Position(), Normalized(forward)};
}

void Painter::OnUpdate() {
  if (!canPaint_ || !m_PaintReceiver || !m_PaintReceiverCollider) return;
  if (!Pointer::IsHeld()) return m_LastDrawPosition.reset();
  const std::optional<Ray> ray = RayNow();
  const std::optional<CastHit> hit =
      ray ? Physics::RaycastAgainst(*m_PaintReceiverCollider, *ray, settings.m_RaycastLength) : std::nullopt;
  if (!hit) return m_LastDrawPosition.reset();
  const Vec2 uv = hit->textureCoord;
  const Vec2 moved = m_LastDrawPosition ? uv - *m_LastDrawPosition : Vec2(0);
  if (settings.pen) settings.pen->SetPosition(hit->point);
  // The limit is squared, so it means a move of 1e-5 of the page. A pointer held still keeps
  // stamping, which does not count as a stroke.
  if (!m_LastDrawPosition || glm::dot(moved, moved) < kSamePoint) {
    m_PaintReceiver->CreateSplash(uv, settings.m_PaintingDistance, settings.m_Strength);
  } else {
    m_PaintReceiver->DrawLine(*m_LastDrawPosition, uv, settings.m_PaintingDistance, settings.m_Strength,
                              settings.m_Spacing);
  }
  m_LastDrawPosition = uv;
}

}  // namespace kestrow::Passport
