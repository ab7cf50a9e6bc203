/*
 * Draws eyes, brows, mouth, blush, freckles, puffed cheeks and drops as small meshes that follow
 * the head's surface. A Pen turns flat shapes, given as a bottom and a top at each `u`, into
 * strips of quads on the skin, and an Ink says how they are coloured and layered. FaceParts lists
 * the pieces with the controls that they read. FaceSketch::Draw keeps the pieces between calls,
 * draws again those whose controls have changed, and joins them all into one mesh.
 */
#include "art/people/face_drawing.h"

#include "art/model/model_cache.h"
#include "art/people/head_shape.h"

namespace kestrow {
namespace {

using namespace palette;

constexpr Color kLine = Rgb(0x33202b);
constexpr Color kShavedLips = Rgb(0xf0b4a8);  // Plain pale skin within a beard would look like more teeth.
constexpr Color kThroat = Rgb(0x6e1f33);
constexpr Color kTongue = Rgb(0xff7d8a);
// Keeps overlapping shapes from lying in the same surface. With the usual lift of 0.002, layer 0
// stands 0.002 off the skin and layer 6 stands 0.0086 off.
constexpr float kLayerGap = 0.0011f;

/// The height of a unit circle above its middle, at `u` across.
float Bulge(float u) { return std::sqrt(std::max(1 - u * u, 0.0f)); }

/// The bottom and the top of a shape, at `u` from -1 to 1 across it.
using Extent = std::function<Vec2(float u)>;

// Some callers fill this by position, as in colour, top colour, layer, columns, rows, so the order
// of the fields matters. With a top colour, each strip blends from `color` at its bottom to that
// at its top.
struct Ink {
  Color color;
  std::optional<Color> topColor;
  int layer = 0;
  int columns = 8;
  int rows = 1;
};

/// Draws on one part of the face, in units of `size` from `center`. Every shape is a run of upright strips,
/// so keeping one inside another (an iris between lids, teeth between lips) is only a matter of clamping.
struct Pen {
  Mesh& mesh;
  Vec2 center;
  // A negative x mirrors the drawing for the left side of the face, so that `u` = 1 is the outer
  // end on both sides.
  Vec2 size;
  float lift = 0.002f;

  void Fill(float x, float halfWidth, const Extent& extent, const Ink& ink) const {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int column = 0; column <= ink.columns; ++column) {
      // Columns crowd towards the ends, where round shapes turn fastest; and always run towards -x.
      const float u = std::cos(kPi * column / ink.columns) * (size.x < 0 ? -1 : 1);
      const Vec2 span = extent(u);
      for (int row = 0; row <= ink.rows; ++row) {
        const float v = static_cast<float>(row) / ink.rows;
        // A top below its bottom is raised to it: the strip closes to nothing instead of turning
        // inside out.
        AddPoint({x + u * halfWidth, Lerp(span.x, std::max(span.x, span.y), v)}, v, ink);
      }
    }
    const std::uint32_t height = ink.rows + 1;
    for (std::uint32_t i = first; i + height < mesh.vertices.size(); ++i) {
      // The last point of a column has no quad above it and is skipped. With 2 rows a column has 3
      // points: points 0 and 1 start quads that reach to points 3 and 4, or 4 and 5, and point 2
      // starts none.
      if ((i - first + 1) % height) mesh.AddQuad(i, i + 1, i + height + 1, i + height);
    }
  }

  void Oval(Vec2 at, Vec2 radii, const Ink& ink, const Extent& within = {}) const {
    const auto extent = [&](float u) {
      const Vec2 span = at.y + Vec2(-radii.y, radii.y) * Bulge(u);
      if (!within) return span;
      // The limit is asked for in the pen's units, not the oval's own. An oval can reach past 1,
      // where Bulge gives 0 instead of the root of a negative number. The larger of the two limits
      // is taken below because a clamp needs its bounds in order.
      const Vec2 limit = within(at.x + u * radii.x);
      return glm::clamp(span, limit.x, std::max(limit.x, limit.y));
    };
    Fill(at.x, radii.x, extent, ink);
  }

  void AddPoint(Vec2 point, float v, const Ink& ink) const {
    const Vec3 position = head::FacePoint(center + point * size, lift + ink.layer * kLayerGap);
    // Lit as if tipped towards the sky, so that eyes and teeth are the brightest things on the figure.
    const Vec3 normal = Normalized(head::Normal(position) * 0.4f + Vec3(0, 0.6f, 0.5f));
    mesh.vertices.push_back({position, normal, Lerp(ink.color, ink.topColor.value_or(ink.color), v)});
  }
};

/// What shows of an eye between its lids; `u` is 1 at the outer corner.
Extent EyeOpening(const FaceShape& shape, float side) {
  // Opening an eye beyond 1 counts against the droop, so a surprised eye lifts its lid as well as
  // growing.
  const float droop = shape.lid + (side < 0 ? 0.45f * shape.lopsided : 0) - std::max(shape.eyeOpen - 1, 0.0f);
  const float open = Clamp01(shape.eyeOpen) * SmoothStep(1, 0.7f, shape.squint);
  // The result refers to `shape` and does not copy it, so it must not outlive the shape that it
  // was made from.
  return [=, &shape](float u) {
    const float round = Bulge(u), arch = 1 - u * u;
    const float low = Lerp(-0.9f * round, 0.55f * arch - 0.1f * u * u, shape.squint);
    // In the middle of an untilted eye, the lid is at 0.95 with no droop and at -0.1 with a droop
    // of 1. Before it is used it is clamped between the lower lid and the eye's round outline.
    const float lid = 0.95f - 1.05f * droop + 0.5f * shape.lidTilt * u - 0.15f * u * u * droop;
    const float shut = std::max(low, -0.42f * arch) + 0.4f * shape.lidTilt * u * (1 - open);
    const float high = Lerp(shut, Clamp(lid, low, std::max(low, round)), open);
    // At `open` 0 the bottom equals the top and the eye is a mere line; by 0.25 the bottom has
    // already reached the lower lid.
    return Vec2(Lerp(high, low, open * 4), high);
  };
}

void DrawIris(const Pen& pen, const Features& features, const FaceShape& shape, const Extent& opening,
              float side) {
  const Vec2 radii = Vec2(0.76f, 0.82f) * shape.pupil;
  // The pen is mirrored on the left, so `side` undoes that for lookX and both eyes turn the same
  // way: at lookX 1 the right iris goes from -0.12 to 0.2 and the left from -0.12 to -0.44.
  // Without `side`, crossEyed moves both towards the nose.
  const Vec2 at{shape.lookX * side * 0.32f - 0.12f - 0.3f * shape.crossEyed,
                shape.lookY * 0.3f + 0.03f + 0.2f * shape.crossEyed * side};
  pen.Oval(at, radii, {features.eyes, Darker(features.eyes, 0.85f), 2, 10, 2}, opening);
  pen.Oval(at + Vec2(0, 0.04f), radii * 0.6f, {.color = kInk, .layer = 3}, opening);
  // Multiplying by `side` puts the large glint on the same side of both eyes, as from one light,
  // and the small one opposite it.
  pen.Oval(at + radii * Vec2(0.36f * side, 0.38f), Vec2(0.27f, 0.24f) * shape.pupil,
           {.color = kSnow, .layer = 4, .columns = 6}, opening);
  pen.Oval(at - radii * Vec2(0.38f * side, 0.42f), radii * 0.14f, {.color = kSnow, .layer = 4, .columns = 3},
           opening);
}

void DrawEye(Mesh& mesh, const Features& features, const FaceShape& shape, float side) {
  const Pen pen{mesh, head::kEye * Vec2(side, 1),
                Vec2(0.063f * side, 0.074f) * features.eyeSize * std::max(shape.eyeOpen, 1.0f)};
  const Extent opening = EyeOpening(shape, side);
  // An eye almost shut gets neither white nor iris, and its lash line alone stands for it.
  if (const Vec2 middle = opening(0); middle.y - middle.x > 0.05f) {
    pen.Fill(0, 1, opening, {kSnow, kMist, 1, 12, 2});
    DrawIris(pen, features, shape, opening, side);
  }
  const float weight = features.lashes ? 0.22f : 0.15f;
  const auto lashLine = [&](float u) {
    const float thickness = weight * (0.55f + 0.6f * Bulge(u) + (features.lashes ? 0.3f * u : 0));
    // The line starts 0.09 below the lid's edge, so it covers the seam, and it rides on the
    // opening, so it comes down with the lid in a blink.
    return opening(u).y + Vec2(-0.09f, thickness - 0.04f);
  };
  pen.Fill(0, 1.04f, lashLine, {.color = kLine, .layer = 5, .columns = 12});
  if (!features.lashes) return;
  const auto flick = [root = opening(0.8f).y](float u) {
    return root + Vec2(0.02f + 0.17f * u, 0.21f + 0.04f * u);
  };
  // Spans 0.8 to 1.32, so it springs from the very place where `root` was measured.
  pen.Fill(1.06f, 0.26f, flick, {.color = kLine, .layer = 5, .columns = 2});
}

void DrawBrow(Mesh& mesh, const Features& features, const FaceShape& shape, float side) {
  const float lift = shape.browLift + (side > 0 ? shape.lopsided : -0.3f * shape.lopsided);
  const Pen pen{mesh, {(head::kEye.x + 0.002f) * side, 0.108f + 0.026f * lift}, {0.056f * side, 0.056f}};
  const auto stroke = [&](float u) {
    // A tilt either way flattens the arch, from 0.2 at no tilt to 0.06 at 1 or -1, so a strong
    // tilt reads as a straight slope.
    const float arch = (0.2f - 0.14f * std::abs(shape.browTilt)) * (1 - u * u);
    const float middle = arch + (0.42f * shape.browTilt - 0.06f) * u;
    // The cube keeps the stroke thick until near its ends: at `u` = 0.8 it has 0.86 of its
    // thickness, where a plain Bulge would leave 0.6.
    return middle + Vec2(-1, 1) * (0.2f - 0.05f * u) * features.browWeight * Bulge(u * u * u);
  };
  pen.Fill(0, 1, stroke, {.color = features.brows, .layer = 6});
}

/// The gap between the lips.
Extent MouthOpening(const FaceShape& shape) {
  return [&shape](float u) {
    // With a full smile on a closed mouth the corners rise to 0.231 and the middle sinks to
    // -0.189. Opening the mouth halves the bend.
    const float line = shape.smile * 0.42f * (u * u - 0.45f) * (1 - 0.5f * shape.mouthOpen) +
                       shape.smirk * 0.2f * u * (1 + u * 0.6f) +
                       shape.wobble * 0.08f * std::cos(u * 2.5f * kPi);
    const float gap = shape.mouthOpen * 1.35f * std::pow(Bulge(u), 1 - 0.5f * shape.teeth);
    // The share of the gap that opens upwards. A plain mouth fully open takes 0.42 of its 1.35
    // above the line and runs from -0.867 to 0.483 in the middle; a full smile makes the share 0,
    // so it opens downwards alone.
    const float above = Clamp(0.42f - 0.5f * shape.smile, 0, 0.8f);
    return line - 0.2f * shape.mouthOpen * above + gap * Vec2(above - 1, above);
  };
}

void DrawMouth(Mesh& mesh, const Features& features, const FaceShape& shape) {
  // The lift carries the whole mouth out past a beard, which would otherwise cover it. A lift
  // above 0 also brings the shaved patch below.
  const Pen pen{mesh,
                {shape.smirk * 0.02f, head::kMouthHeight},
                {0.076f * shape.mouthWidth, 0.066f},
                0.0035f + features.mouthLift};
  const Extent opening = MouthOpening(shape);
  const float lip = features.lips ? 0.13f : 0.1f;
  const auto lips = [&](float u) {
    return opening(u) + Vec2(-lip, lip * 0.8f) * (0.35f + 0.65f * Bulge(u * u));
  };
  if (features.mouthLift > 0) {
    const auto shaved = [&](float u) { return opening(u) + Vec2(-0.34f, 0.3f) * Bulge(u * u); };
    pen.Fill(0, 1.3f, shaved, {.color = features.skin * kShavedLips, .columns = 10, .rows = 2});
  }
  // The darker the skin, the darker the line must be to show on it.
  const Color line = Lerp(kLine, features.lips.value_or(kThroat), InverseLerp(0.3f, 0.75f, features.skin.g));
  // The pen's width already grows with mouthWidth, so dividing by it keeps the lips' overhang at
  // the corners the same for narrow and wide mouths.
  pen.Fill(0, 1 + 0.07f / shape.mouthWidth, lips, {.color = line, .layer = 1, .columns = 12});
  if (shape.mouthOpen < 0.04f) return;
  pen.Fill(0, 1, opening, {.color = kThroat, .layer = 2, .columns = 12});
  // Centred on the lowest point of the gap and clamped to it, so just the upper part of the oval
  // shows as a tongue.
  pen.Oval({0, opening(0).x}, {0.62f, 0.6f * shape.mouthOpen}, {.color = kTongue, .layer = 3}, opening);
  const auto teeth = [&, middle = opening(0)](float u) {
    const Vec2 gap = opening(u);
    // The teeth hang from the upper lip by a share of the gap's height in the middle, and stop at
    // the lower lip where the gap is shallower.
    return Vec2(std::max(gap.x, gap.y - shape.teeth * (middle.y - middle.x)), gap.y);
  };
  pen.Fill(0, 1, teeth, {.color = kSnow, .layer = 4, .columns = 12});
  if (shape.teeth < 0.8f) return;
  // Gaps between the teeth, for a mouth nearly filled by them. The extent is taken at `x` and
  // ignores the strip's own `u`, which would span the whole mouth.
  for (float x : {-0.45f, 0.0f, 0.45f})
    pen.Fill(x, 0.03f, [&](float) { return teeth(x); }, {.color = kSlate, .layer = 5, .columns = 1});
}

Color Rosy(const Features& features, const FaceShape& shape) {
  return Lerp(features.skin, features.skin * Rgb(0xff6a78), shape.blush);
}

/// A fan that fades into the skin and is lit like it.
void DrawBlush(Mesh& mesh, const Features& features, const FaceShape& shape, float side) {
  constexpr std::uint32_t kSides = 8;
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const auto add = [&](Vec2 offset, Color color) {
    // The centre alone is mirrored and not the offsets, so the fan winds the same way on both
    // cheeks.
    const Vec3 position = head::FacePoint(Vec2(0.175f * side, -0.1f) + offset * Vec2(0.06f, 0.048f), 0.003f);
    mesh.vertices.push_back({position, Normalized(head::Normal(position) + kUp * head::kBrightening), color});
  };
  add({}, Rosy(features, shape));
  for (Vec2 offset : surfaces::Arc({}, 1, 0, 360, kSides)) add(offset, features.skin);
  // The last triangle uses the eighth and ninth points of the rim, so the arc has to end with its
  // first point again.
  for (std::uint32_t i = 1; i <= kSides; ++i) mesh.triangles.push_back({first, first + i, first + i + 1});
}

void DrawFreckles(Mesh& mesh, const Features& features, float side) {
  const Pen pen{mesh, {0.15f * side, -0.1f}, {0.007f * side, 0.007f}};
  const Ink ink{.color = features.skin * Rgb(0xcf9070), .layer = 1, .columns = 3};
  for (Vec2 at : {Vec2(-3.5f, 0), {0, -2}, {3.5f, 0.8f}}) pen.Oval(at, {1, 1}, ink);
}

void AddPuffedCheeks(Mesh& mesh, const Features& features, const FaceShape& shape) {
  const auto flush = [&](Vec3 p) {
    return Lerp(features.skin, Rosy(features, shape), InverseLerp(0.06f, 0.12f, p.z + 0.4f * p.x));
  };
  Model cheeks;
  cheeks.Ball(0.11f * shape.puff, features.skin)
      .Sides(12)
      .Brighten(head::kBrightening)
      .Paint(flush)
      .At(head::FacePoint({0.165f, -0.135f}, -0.052f))
      .Mirror();
  mesh.Append(cheeks.Build());
}

/// It swells as it starts from `from` and dwindles as it reaches `to`.
void AddDrop(Mesh& mesh, Vec2 from, Vec2 to, float progress, float radius) {
  const SharedMesh drop = CachedMesh("people/drop", [](Model& m) {
    m.Lathe({{0, -1}, {0.7f, -0.72f}, {1, -0.05f}, {0.72f, 0.75f}, {0, 1.9f}}, Lighter(kSky, 0.3f)).Sides(8);
  });
  // The drop has its full size from a sixth of the way to five sixths. At 0 and at 1 the size is
  // nothing and the test below leaves the drop out.
  const float size = radius * std::min(1.0f, 2 * std::sin(progress * kPi));
  if (size > 0.002f)
    mesh.Append(*drop, Compose(head::FacePoint(Lerp(from, to, progress), 0.022f), {}, Vec3(size)));
}

/// One piece of a face, and the controls that it reads: a change to any other leaves it as it was.
struct FacePart {
  // Must name every control that `draw` uses: one left out would leave a stale piece on the face
  // when it changes. Features are not listed, as FaceSketch::Forget answers for them.
  std::vector<float FaceShape::*> reads;
  std::function<void(Mesh&, const Features&, const FaceShape&)> draw;
};

/// In drawing order, which is the order of the mesh's vertices and triangles.
const std::vector<FacePart>& FaceParts() {
  using S = FaceShape;
  static const std::vector<FacePart> kParts = [] {
    std::vector<FacePart> parts;
    for (float side : {-1.0f, 1.0f}) {
      parts.push_back({{&S::blush}, [side](Mesh& mesh, const Features& features, const FaceShape& shape) {
                         if (!features.masked) DrawBlush(mesh, features, shape, side);
                       }});
      parts.push_back({{&S::eyeOpen, &S::lid, &S::lidTilt, &S::squint, &S::lopsided, &S::pupil, &S::lookX,
                        &S::lookY, &S::crossEyed},
                       [side](Mesh& mesh, const Features& features, const FaceShape& shape) {
                         DrawEye(mesh, features, shape, side);
                       }});
      parts.push_back({{&S::browLift, &S::browTilt, &S::lopsided},
                       [side](Mesh& mesh, const Features& features, const FaceShape& shape) {
                         DrawBrow(mesh, features, shape, side);
                       }});
      // Reads no control, so it is drawn when the sketch is fresh and then kept.
      parts.push_back({{}, [side](Mesh& mesh, const Features& features, const FaceShape&) {
                         if (features.freckles) DrawFreckles(mesh, features, side);
                       }});
    }
    parts.push_back(
        {{&S::smile, &S::mouthOpen, &S::mouthWidth, &S::smirk, &S::wobble, &S::teeth}, DrawMouth});
    // Outside the loop over sides, since the cheeks are mirrored as they are modelled.
    parts.push_back({{&S::puff, &S::blush}, [](Mesh& mesh, const Features& features, const FaceShape& shape) {
                       if (shape.puff > 0.3f) AddPuffedCheeks(mesh, features, shape);
                     }});
    parts.push_back({{&S::sweat}, [](Mesh& mesh, const Features&, const FaceShape& shape) {
                       AddDrop(mesh, {0.2f, 0.09f}, {0.235f, -0.06f}, shape.sweat, 0.032f);
                     }});
    parts.push_back({{&S::tear}, [](Mesh& mesh, const Features&, const FaceShape& shape) {
                       AddDrop(mesh, {0.16f, -0.06f}, {0.17f, -0.17f}, shape.tear, 0.022f);
                     }});
    return parts;
  }();
  return kParts;
}

bool ReadsChanged(const FacePart& part, const FaceShape& was, const FaceShape& is) {
  return std::ranges::any_of(part.reads,
                             [&](float FaceShape::*control) { return was.*control != is.*control; });
}

/// Every part is drawn on its own, so its vertices are numbered from its own start.
void Join(Mesh& mesh, const Mesh& part) {
  // Taken before the vertices are added, or the triangles would point past the part that they
  // belong to.
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.insert(mesh.vertices.end(), part.vertices.begin(), part.vertices.end());
  for (const Triangle& triangle : part.triangles)
    mesh.triangles.push_back({base + triangle.a, base + triangle.b, base + triangle.c, triangle.slot});
}

}  // namespace

Mesh FaceSketch::Draw(const Features& features, const FaceShape& shape) {
  const std::vector<FacePart>& parts = FaceParts();
  // Must be asked before the resize, which fills the list with empty pieces. It is true for a new
  // sketch and after Forget, and then all parts are drawn whatever the shape.
  const bool fresh = pieces_.empty();
  pieces_.resize(parts.size());
  size_t vertices = 0, triangles = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    // In a blink eyeOpen alone changes, so 2 of the 12 parts are drawn again and the other 10 are
    // joined as they were.
    if (fresh || ReadsChanged(parts[i], drawn_, shape)) {
      pieces_[i] = {};
      parts[i].draw(pieces_[i], features, shape);
    }
    vertices += pieces_[i].vertices.size();
    triangles += pieces_[i].triangles.size();
  }
  // Set after the loop, which needs the former shape for its comparison.
  drawn_ = shape;
  Mesh mesh;
  mesh.vertices.reserve(vertices);
  mesh.triangles.reserve(triangles);
  for (const Mesh& piece : pieces_) Join(mesh, piece);
  return mesh;
}

Mesh DrawFace(const Features& features, const FaceShape& shape) { return FaceSketch().Draw(features, shape); }

}  // namespace kestrow
