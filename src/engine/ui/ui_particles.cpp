/*
 * Paints each particle as a unit square, stretched into place by the pen's transform.
 */
#include "engine/ui/ui_particles.h"

#include "engine/ui/paint/draw_list.h"

namespace kestrow {

void UiParticles::Paint(DrawList& list) const {
  const DrawList::Scope scope(list);
  const glm::mat3 toCanvas = list.pen.transform;
  for (const Particle& particle : swarm_.Particles()) {
    const std::array<Vec3, 4> corners = swarm_.CornersOf(particle, kRight, kUp);
    const Vec2 origin = corners[0], up = corners[1] - corners[0], right = corners[3] - corners[0];
    // Takes (0, 0) to corner 0, (1, 0) to corner 3 and (0, 1) to corner 1. It starts from the
    // transform saved before the loop, so one particle's placement does not carry into the next.
    list.pen.transform = toCanvas * glm::mat3(Vec3(right, 0), Vec3(up, 0), Vec3(origin, 1));
    const Color tint = color * swarm_.ColorOf(particle) * kWhite.WithAlpha(swarm_.PresenceOf(particle));
    list.Picture(swarm_.options.Picture(), {{0, 0}, {1, 1}}, tint, swarm_.options.blend == Blend::Additive);
  }
}

}  // namespace kestrow
