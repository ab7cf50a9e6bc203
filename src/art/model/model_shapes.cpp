/*
 * Gives each kind of shape a generator, a function that cuts its surface later, when Build asks
 * for it. That delay is why Round, Taper and Arc can follow the call that adds the shape: they
 * change the Form that the generator is handed. Round solids are profiles turned about y by Lathe,
 * while boxes, extrusions, tubes and sheets have surface functions of their own.
 */
#include "art/model/model.h"

namespace kestrow {
namespace {

using surfaces::Fineness;

Outline Joined(Outline first, const Outline& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// A round solid is cut as finely as its two larger radii ask, so that a thin disc keeps a round edge.
float Girth(Vec3 radii) { return (radii.x + radii.y + radii.z - std::min({radii.x, radii.y, radii.z})) / 2; }

Mesh Stretched(const Mesh& unit, Vec3 radii) {
  Mesh mesh;
  mesh.Append(unit, Compose({}, {}, radii));
  return mesh;
}

Outline Softened(const Outline& profile, float round, Fineness fineness) {
  // The profile is open, so its first and last points stay put on the axis and only the corners
  // between are rounded.
  return RoundCorners(profile, round, std::max(2, fineness.Steps(round)), false);
}

}  // namespace

Model& Model::AddShape(Color color, Generator generate) {
  // Children live in a std::list, so the reference returned stays valid however many siblings are
  // added after it.
  Model& shape = Group();
  shape.color_ = color;
  shape.generate_ = std::move(generate);
  return shape;
}

Model& Model::AddTurned(Color color, float radius, std::function<Outline(const Form&, Fineness)> profile) {
  // Captures by value, because this runs long after the caller's arguments have gone.
  return AddShape(color, [=](const Form& form, Fineness fineness) {
    // The wider end decides: a cylinder of radius 0.26 that tapers to 0.34 is cut for 0.34.
    const int sides = fineness.Sides(std::max(radius, form.endRadius.value_or(0)));
    return surfaces::Lathe(profile(form, fineness), sides, form.arc);
  });
}

Model& Model::Box(Vec3 size, Color color) {
  // A side of 0.11 gives 0.022, and a cube of side 1 stops at 0.12 instead of 0.2.
  const float usual = std::min(std::min({size.x, size.y, size.z}) / 5, 0.12f);
  return AddShape(color, [=](const Form& form, Fineness fineness) {
    return surfaces::RoundedBox(size, form.round.value_or(usual), fineness);
  });
}

Model& Model::Ellipsoid(Vec3 radii, Color color) {
  return AddShape(color, [=](const Form& form, Fineness fineness) {
    const int sides = fineness.Sides(Girth(radii));
    // A half circle from pole to pole, with half as many steps as there are sides, so that the
    // facets come out about as tall as wide. It is turned at radius 1 and stretched afterwards,
    // since turning alone gives only circular sections.
    const Outline profile = surfaces::Arc({}, 1, -90, 90, std::max(4, sides / 2));
    return Stretched(surfaces::Lathe(profile, sides, form.arc), radii);
  });
}

Model& Model::Dome(Vec3 radii, Color color) {
  return AddShape(color, [=](const Form& form, Fineness fineness) {
    // Starting from the centre adds the flat underside that closes the dome.
    const Outline profile =
        Joined({{0, 0}}, surfaces::Arc({}, 1, 0, 90, std::max(2, fineness.Steps(Girth(radii)))));
    return Stretched(surfaces::Lathe(profile, fineness.Sides(Girth(radii)), form.arc), radii);
  });
}

Model& Model::Capsule(float radius, float height, Color color) {
  // A height of 1 and a radius of 0.2 put the cap centres at 0.3 and -0.3. When the height is no
  // more than the two caps, the tiny minimum keeps the centres apart, so the tube still has a
  // direction.
  const Vec3 reach = kUp * std::max(height / 2 - radius, 1e-4f);
  return Capsule(-reach, reach, radius, color);
}

Model& Model::Cylinder(float radius, float height, Color color) {
  return AddTurned(color, radius, [=](const Form& form, Fineness fineness) {
    const float top = form.endRadius.value_or(radius);
    Outline profile{{0, -height / 2}, {radius, -height / 2}, {top, height / 2}};
    // A cone already ends on the axis, and another point there would repeat its tip. As the last
    // point of an open profile, the tip is also left sharp.
    if (top > 0) profile.push_back({0, height / 2});
    // Nobody sees the rounding on a thin pole, which would cost three times its triangles.
    const float usual = radius < 0.04f ? 0 : std::min(std::min(radius, height) / 4, 0.08f);
    return Softened(profile, form.round.value_or(usual), fineness);
  });
}

Model& Model::Rod(Vec3 from, Vec3 to, float radius, Color color) {
  // The y axis is aimed at `to`, so Taper sets the radius at that end.
  return Cylinder(radius, Distance(from, to), color).At((from + to) / 2.0f).Aim(to - from);
}

Model& Model::Torus(float radius, float thickness, Color color) {
  return AddTurned(color, radius + thickness, [=](const Form&, Fineness fineness) {
    // Passes on the detail but not the number of sides, so Sides(6) makes the ring six-sided
    // without changing the section of its hose.
    const int sides = Fineness{.detail = fineness.detail}.Sides(thickness);
    return surfaces::Arc({radius, 0}, thickness, 0, 360, std::max(7, sides));
  });
}

Model& Model::Lathe(Outline profile, Color color) {
  // The widest point sets the number of sides. The profile must not be empty, since there would be
  // no largest point to take.
  const float widest = std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x;
  return AddTurned(color, widest, [=](const Form& form, Fineness fineness) {
    return Softened(profile, form.round.value_or(0), fineness);
  });
}

Model& Model::Extrude(Outline outline, float depth, Color color) {
  return AddShape(color, [=](const Form& form, Fineness) {
    return surfaces::Extrusion(outline, depth, form.round.value_or(0));
  });
}

Model& Model::Tube(std::vector<Vec3> path, float radius, Color color) {
  return AddShape(color, [=](const Form& form, Fineness fineness) {
    // The first stretch sets the number of steps for the whole path, with at least 2. A straight
    // tube of two points needs no smoothing and takes 1.
    const int steps = path.size() > 2 ? std::max(2, fineness.Steps(Distance(path[0], path[1]) / 2)) : 1;
    return surfaces::Tube(surfaces::Smoothed(path, steps), radius, form.endRadius.value_or(radius), fineness);
  });
}

Model& Model::Sheet(int columns, int rows, surfaces::SheetFunction pointAt, Color color) {
  return AddShape(color, [=](const Form&, Fineness fineness) {
    return surfaces::Sheet(fineness.Thinned(columns, 2), fineness.Thinned(rows, 2), pointAt);
  });
}

}  // namespace kestrow
