#include "minigames/airport/passport/staging/passport_props.h"

#include "art/sets/sets.h"
#include "art/ui/text.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/shape.h"

namespace kestrow::Passport {
namespace {

using namespace palette;

/// The data page, in world units; the canvas over it has this many units to each.
const Vec2 kPage{0.46f, 0.32f};
constexpr float kCanvasUnits = 2000;
constexpr Color kCover = Rgb(0x1f3a7a);
constexpr Color kPageTint = Rgb(0xf4efe0);
constexpr Color kPageLines = Rgb(0xd9e4f0);
/// The pen's ink: a blue that no printed line of the page uses.
/// See-through, so that the marked page can still be read.
constexpr Color kPenInk = Rgb(0x1d4fd8, 0.55f);

/// The booklet opened at its data page: the cover's edge round the page, and the spine along its top.
void Cover(Model& m) {
  m.Box({kPage.x + 0.03f, kPage.y + 0.03f, 0.012f}, kCover).At(0, 0, 0.008f).Round(0.008f);
  m.Box({kPage.x + 0.006f, kPage.y + 0.006f, 0.006f}, kPageTint).At(0, 0, 0.001f).Round(0.002f);
  m.Cylinder(0.012f, kPage.x + 0.02f, kCover).Aim(kRight).At(0, kPage.y / 2 + 0.012f, 0.006f);
}

Label& AddLine(Node& canvas, std::string name, Vec2 at, float size, Color color, float width = 560) {
  TextStyle style = kit::Plain(size, color);
  style.format.align = TextAlign::Left;
  style.format.wrap = false;
  return kit::AddText(canvas, std::move(name), {.at = at, .size = {width, size * 1.3f}}, "", style);
}

MeshRenderer& AddPaintLayer(Node& parent) {
  auto mesh = std::make_shared<Mesh>();
  const Vec3 normal = -kForward;
  const float w = kPage.x / 2, h = kPage.y / 2;
  mesh->vertices = {{.position = {-w, h, 0}, .normal = normal, .color = kWhite, .uv = {0, 0}},
                    {.position = {w, h, 0}, .normal = normal, .color = kWhite, .uv = {1, 0}},
                    {.position = {w, -h, 0}, .normal = normal, .color = kWhite, .uv = {1, 1}},
                    {.position = {-w, -h, 0}, .normal = normal, .color = kWhite, .uv = {0, 1}}};
  mesh->AddQuad(0, 1, 2, 3);
  Node& layer = parent.AddChild("PaintLayer", {.position = {0, 0, -0.006f}});
  auto& renderer = layer.Add<MeshRenderer>(
      mesh,
      Material{.color = kWhite, .shading = Shading::Unlit, .blend = Blend::Alpha, .receivesShadow = false});
  renderer.castsShadow = false;
  layer.Add<BoxCollider>(Vec3{kPage.x, kPage.y, 0.002f});
  return renderer;
}

}  // namespace

PassportParts BuildPassport(Node& parent) {
  Node& node = parent.AddChild("Passport");
  sets::AddPiece(node, {.name = "PassportCover", .castsShadow = false}, {}, Cover);
  Node& canvas = AddWorldCanvas(node, "Page", kPage * kCanvasUnits,
                                {.position = {0, 0, -0.004f}, .scale = Vec3(1 / kCanvasUnits)});
  kit::AddText(canvas, "Title", {anchor::kTop, {0, -40}, {840, 70}}, 22500, kit::Plain(50, kCover));
  AddShape(canvas, "PhotoFrame", {anchor::kLeft, {175, -25}, {290, 360}},
           {.fill = Rgb(0xc9dcef), .radius = 12, .outline = 4, .outlineColor = kCover});
  Image& photo = kit::AddIcon(canvas, "Photo", {anchor::kLeft, {175, -25}, {270, 340}});
  std::vector<Handle<Label>> labels, values;
  for (int i = 0; i < kPassportLines; ++i) {
    const float y = 110 - i * 150.0f;
    labels.push_back(AddLine(canvas, "Label" + std::to_string(i), {190, y + 48}, 44, kSlate));
    values.push_back(AddLine(canvas, "Value" + std::to_string(i), {190, y - 12}, 58, kNavy));
  }
  // It hangs below the page's bottom edge, over the desk: on the page it hid the lines that it asks to mark.
  Node& hint = AddRect(canvas, "DrawHint", {anchor::kBottom, {0, -24}, {820, 130}, {0.5f, 1}});
  AddShape(hint, "Back", Stretched(),
           {.fill = kYellow.WithAlpha(0.92f), .radius = 40, .outline = 5, .outlineColor = palette::kInk});
  Label& hintText = kit::AddText(hint, "Text", Stretched(20), "", kit::Plain(54, palette::kInk));
  hint.SetActive(false);

  MeshRenderer& layer = AddPaintLayer(node);
  auto& paint = layer.GetNode().Add<PaintReceiver>(
      PaintReceiver::Settings{.resultColor = kPenInk, .m_InitialColor = kClear});
  return {node, photo, labels, values, paint, hint, hintText};
}

Node& BuildPen(Node& parent, const Pose& pose) {
  return AddModel(
      parent, "Pen",
      [](Model& m) {
        m.Cylinder(0.008f, 0.16f, kNavy).At(0, 0, -0.09f).Aim(kForward);
        m.Cylinder(0.0085f, 0.03f, kGold).At(0, 0, -0.16f).Aim(kForward);
        m.Cone(0.008f, 0.02f, kSilver).At(0, 0, -0.01f).Aim(-kForward);
      },
      pose);
}

void ControlCounter(Model& m) {
  Model& counter = m.Box({2.4f, 1.0f, 0.6f}, kUniform).At(0, 0.5f, 0).Round(0.08f);
  counter.Box({2.5f, 0.07f, 0.7f}, kPaper).At(0, 0.52f, 0).Round(0.03f);
  counter.Box({2.42f, 0.06f, 0.62f}, kGold).At(0, 0.2f, 0).Round(0.03f);
  counter.Add(sets::Crest).Scale(0.3f).At(0, -0.05f, -0.31f);
  // A low glass screen along the back of the counter, clear of the passenger's face.
  sets::Pane(m, {2.3f, 0.32f}).At(0, 1.22f, 0.22f);
  m.Box({2.36f, 0.04f, 0.05f}, kSteel).At(0, 1.39f, 0.22f).Round(0.02f);
}

/// The things of a working desk: the day's arrival forms on the blotter, where each passport lands on them
/// and which fill it between passengers, and along the desk's near edge, inside the narrowest view, the entry
/// stamp on its ink pad to the left and a mug and a sticky note to the right. Each lies on the surface,
/// z = 0, and rises towards -z.
void DeskThings(Model& m) {
  // The upper one lies a sheet's thickness above the other, so that it covers the lines of the one below.
  for (const auto& [x, y, turn, above] :
       {std::tuple{-0.04f, -0.07f, 6.0f, 0.0f}, {0.03f, -0.09f, -4.0f, 0.004f}}) {
    Model& form = m.Group().At(x, y, -above).Turn(0, 0, turn);
    form.Box({0.3f, 0.22f, 0.002f}, kPaper).At(0, 0, -0.001f);
    form.Box({0.27f, 0.035f, 0.001f}, kBlue).At(0, 0.085f, -0.0025f);
    for (int line = 0; line < 5; ++line)
      form.Box({0.22f, 0.008f, 0.001f}, kSteel).At(-0.015f, 0.035f - 0.03f * float(line), -0.0025f);
  }
  Model& pad = m.Group().At(-0.25f, -0.36f, 0);
  pad.Box({0.13f, 0.09f, 0.02f}, kCharcoal).At(0, 0, -0.01f).Round(0.008f);
  pad.Box({0.11f, 0.07f, 0.005f}, kRed).At(0, 0, -0.021f);
  Model& stamp = m.Group().At(-0.25f, -0.36f, -0.024f);
  stamp.Cylinder(0.032f, 0.03f, kRed).Aim(-kForward).At(0, 0, -0.015f);
  stamp.Cylinder(0.011f, 0.06f, kWood).Aim(-kForward).At(0, 0, -0.06f);
  stamp.Ellipsoid({0.028f, 0.028f, 0.024f}, kWood).At(0, 0, -0.1f);
  Model& mug = m.Group().At(0.27f, -0.35f, 0);
  mug.Cylinder(0.04f, 0.09f, kBlue).Aim(-kForward).At(0, 0, -0.045f);
  mug.Cylinder(0.034f, 0.005f, kCocoa).Aim(-kForward).At(0, 0, -0.09f);
  mug.Torus(0.026f, 0.009f, kBlue).Turn(0, 90, 0).At(0.045f, 0, -0.045f);
  m.Box({0.1f, 0.1f, 0.004f}, kYellow).At(0.14f, -0.37f, -0.002f).Turn(0, 0, -8);
}

void OfficerDesk(Model& m) {
  m.Box({1.9f, 0.9f, 0.05f}, kWood).At(0, -0.3f, 0.04f).Round(0.02f);
  m.Box({1.94f, 0.04f, 0.08f}, kCocoa).At(0, 0.15f, 0.04f).Round(0.02f);
  m.Box({0.6f, 0.4f, 0.004f}, Rgb(0x3d5a80)).At(0, -0.08f, 0.014f).Round(0.02f);
  m.Add(DeskThings).At(0, 0, 0.012f);
}

}  // namespace kestrow::Passport
