#pragma once

#include <functional>
#include <list>
#include <optional>
#include <vector>

#include "art/model/outline.h"
#include "art/model/palette.h"
#include "art/model/surfaces.h"
#include "engine/math/rotation.h"

namespace kestrow {

/// A tree of coloured shapes that becomes one mesh, written one line to a shape:
///
///     void Cart(Model& m) {
///       m.Box({1, 0.4f, 2}, kRed).At(0, 0.5f, 0).Round(0.1f);
///       Model& wheel = m.Cylinder(0.3f, 0.2f, kRubber).At(0.5f, 0.3f, 0.6f).Aim(kRight).Mirror().MirrorZ();
///       wheel.Ball(0.12f, kSilver).At(0, 0.07f, 0);
///     }
///
/// Each shape is itself a Model, owned by the one it was added to, and what is added to it is placed in its
/// space. Shapes are centred on their origin, and round ones stand along y. Angles are in degrees.
class Model {
 public:
  // Shapes.

  /// Its edges are rounded by a fifth of its thinnest side (0.12 at most) unless Round says otherwise.
  Model& Box(Vec3 size, Color color);
  Model& Ball(float radius, Color color) { return Ellipsoid(Vec3(radius), color); }
  Model& Ellipsoid(Vec3 radii, Color color);
  /// The upper half of an ellipsoid, closed, standing on its origin.
  Model& Dome(Vec3 radii, Color color);
  /// `height` includes the caps.
  Model& Capsule(float radius, float height, Color color);
  /// Between the centres of its caps.
  Model& Capsule(Vec3 from, Vec3 to, float radius, Color color) { return Tube({from, to}, radius, color); }
  /// Its rims are slightly rounded unless Round says otherwise.
  Model& Cylinder(float radius, float height, Color color);
  /// A cylinder between the centres of its ends. It is already placed: do not use At, Turn or Aim on it.
  Model& Rod(Vec3 from, Vec3 to, float radius, Color color);
  Model& Cone(float radius, float height, Color color) { return Cylinder(radius, height, color).Taper(0); }
  /// Lies flat; `radius` reaches the middle of the ring, `thickness` is the ring's own radius.
  Model& Torus(float radius, float thickness, Color color);
  /// Turns (radius, height) points, listed from the bottom up, about y. Start and end at radius 0 to close
  /// it.
  Model& Lathe(Outline profile, Color color);
  /// An (x, y) outline, concave or not, made `depth` thick along z. Round bevels its two faces.
  Model& Extrude(Outline outline, float depth, Color color);
  /// A round-ended hose that curves through every point.
  Model& Tube(std::vector<Vec3> path, float radius, Color color);
  /// Any one-sided surface. Seen from outside, u runs to the right and v upwards, both over [0, 1].
  Model& Sheet(int columns, int rows, surfaces::SheetFunction pointAt, Color color);
  /// No shape, only a place for others.
  Model& Group() { return children_.emplace_back(); }
  /// A group filled by another modelling function: `m.Add(Wheel).At(1, 0, 0)`, `m.Add(Suitcase, kRed)`.
  template <class Make, class... Arguments>
  Model& Add(Make&& make, Arguments&&... arguments) {
    Model& group = Group();
    make(group, std::forward<Arguments>(arguments)...);
    return group;
  }

  // Placement, in the parent's space. Whatever the order of the calls: scale, turn, move, then copy.

  Model& At(Vec3 position) { return Set(position_, position); }
  Model& At(float x, float y, float z) { return At({x, y, z}); }
  Model& Turn(float x, float y, float z) { return Turn(FromEuler({x, y, z})); }
  /// Adds to earlier turns.
  Model& Turn(Quat rotation) { return Set(rotation_, rotation * rotation_); }
  /// Tips the shape so that its y axis points along `direction`.
  Model& Aim(Vec3 direction) { return Turn(FromToRotation(kUp, direction)); }
  Model& Scale(float factor) { return Scale(factor, factor, factor); }
  Model& Scale(float x, float y, float z) { return Set(scale_, scale_ * Vec3(x, y, z)); }

  // Copies. Each call copies all that the earlier ones made.

  /// Adds the mirror image across x = 0, or across z = 0.
  Model& Mirror();
  Model& MirrorZ();
  /// `count` in all, each `step` on from the last.
  Model& Repeat(int count, Vec3 step);
  /// `count` in all, spread evenly round an axis through the parent's origin.
  Model& Around(int count, Vec3 axis = kUp);

  // Form and colour of this shape alone.

  /// The radius of the edges of a box, cylinder, cone, lathe or extrusion; 0 is sharp and cheapest.
  Model& Round(float radius) { return Set(form_.round, radius); }
  /// The radius at the top of a cylinder, or at the far end of a rod, capsule or tube.
  Model& Taper(float endRadius) { return Set(form_.endRadius, endRadius); }
  /// Keeps only this many degrees of a torus or anything else that is turned, centred on +z. The cut is open.
  Model& Arc(float degrees) { return Set(form_.arc, degrees); }
  /// Moves each point, in the shape's own space: a cabin that narrows, a bent peak. Normals follow.
  Model& Warp(std::function<Vec3(Vec3)> warp) { return Set(warp_, std::move(warp)); }
  /// Colours each vertex by its place in the shape's own space.
  Model& Paint(std::function<Color(Vec3)> paint) { return Set(paint_, std::move(paint)); }

  /// Tips its normals towards the sky, so that its underside is less dark: about 0.5 for a face or a cloud.
  Model& Brighten(float amount) { return Set(brighten_, amount); }

  // These also hold for everything inside, unless it says otherwise.

  /// Curves are cut by their size; this multiplies that. About 0.5 for far things, 2 for close-ups.
  Model& Detail(float factor) { return Set(detail_, factor); }
  /// Exactly this many sides to a circle: 6 makes a nut of a cylinder.
  Model& Sides(int sides) { return Set(sides_, sides); }
  /// Keeps this share of every cut, even of sheets and of `Sides`: a finished model, for seeing small.
  Model& Thin(float share) { return Set(share_, share); }
  /// Which of the renderer's materials paints it. Each slot in use costs a draw call.
  Model& Slot(int slot) { return Set(slot_, slot); }
  /// Follows one bone (an index or an enumerator) rigidly; the copy made by Mirror follows `twin`.
  template <class Index>
  Model& Bind(Index bone, Index twin) {
    return Set(binding_,
               Binding{.bone = static_cast<std::uint8_t>(bone), .twin = static_cast<std::uint8_t>(twin)});
  }
  template <class Index>
  Model& Bind(Index bone) {
    return Bind(bone, bone);
  }
  /// Bends: each vertex gets its bones by its place in the whole model.
  Model& Weigh(std::function<BoneWeights(Vec3)> weigh) {
    return Set(binding_, Binding{.weigh = std::move(weigh)});
  }

  /// On the root of a skinned model: where each bone stands, unturned, in the model's space.
  Model& Bones(std::vector<Vec3> joints) { return Set(joints_, std::move(joints)); }

  Mesh Build() const;

 private:
  struct Form {
    std::optional<float> round;
    std::optional<float> endRadius;
    float arc = 360;
  };
  struct Binding {
    std::uint8_t bone = 0, twin = 0;
    std::function<BoneWeights(Vec3)> weigh;
  };
  struct Copy {
    Mat4 transform{1};
    bool twin = false;
  };
  struct Inherited;
  using Generator = std::function<Mesh(const Form&, surfaces::Fineness)>;

  template <class Field, class Value>
  Model& Set(Field& field, Value&& value) {
    field = std::forward<Value>(value);
    return *this;
  }
  Model& AddShape(Color color, Generator generate);
  Model& AddTurned(Color color, float radius,
                   std::function<Outline(const Form&, surfaces::Fineness)> profile);
  Model& Multiply(int count, const std::function<Mat4(int)>& transformOf, bool twins = false);
  void Emit(Mesh& out, Inherited inherited) const;
  Mesh OwnSurface(const Inherited& inherited) const;

  Generator generate_;
  Form form_;
  Color color_;
  std::function<Vec3(Vec3)> warp_;
  std::function<Color(Vec3)> paint_;
  float brighten_ = 0;
  Vec3 position_;
  Quat rotation_;
  Vec3 scale_{1};
  std::vector<Copy> copies_ = std::vector<Copy>(1);
  float detail_ = 1;
  float share_ = 1;
  std::optional<int> sides_;
  std::optional<int> slot_;
  std::optional<Binding> binding_;
  std::vector<Vec3> joints_;
  std::list<Model> children_;
};

}  // namespace kestrow
