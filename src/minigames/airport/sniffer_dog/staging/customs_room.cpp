/*
 * Builds the room where a caught suspect is questioned, with the suitcase open on the table and
 * the dog beside it. The walls and furniture are merged under a node of their own, while the
 * suitcase, its lid, its contents and the dog stay separate and are returned for others to use.
 * Heights start from the table's top and the suitcase's from kCase, so changing either moves what
 * rests on it.
 */
#include "minigames/airport/sniffer_dog/staging/customs_room.h"

#include "art/sets/sets.h"
#include "art/ui/kit.h"
#include "core/persistence/data_model.h"
#include "engine/render/static_merge.h"
#include "engine/ui/canvas.h"
#include "minigames/airport/sniffer_dog/staging/suitcase_contents.h"

namespace kestrow::SnifferDog {
namespace {

using namespace palette;

constexpr float kBackWall = 2.8f;
// The middle of the table's upper surface, in the room's own space; the suitcase and the dog are
// placed from it.
const Vec3 kTableTop{0, 0.36f, -1.6f};
const Vec3 kCase{1.2f, 0.17f, 0.78f};  ///< Each half.

void Table(Model& m) {
  m.Box({2.2f, 0.1f, 1.05f}, kSilver).Round(0.05f).At(0, kTableTop.y - 0.05f, 0).Brighten(0.3f);
  // The paper's top lies 0.005 above the metal, enough to keep the two surfaces from flickering.
  m.Box({2.04f, 0.02f, 0.92f}, kPaper).At(0, kTableTop.y - 0.005f, 0);
  m.Cylinder(0.06f, kTableTop.y - 0.05f, kSteel).At(0.95f, kTableTop.y / 2 - 0.025f, 0.4f).Mirror().MirrorZ();
}

/// The lines against which suspects are photographed.
void HeightChart(Model& m) {
  m.Box({2.6f, 2.3f, 0.08f}, kPaper).At(0, 1.25f, 0).Brighten(0.5f);
  sets::Panel(m, {2.4f, 0.03f}, kSlate).At(0, 0.45f, -0.05f).Repeat(5, kUp * 0.4f);
  // These short marks lie halfway between the long lines: 0.65 sits between 0.45 and 0.85.
  sets::Panel(m, {0.3f, 0.02f}, kSlate).At(1.05f, 0.65f, -0.05f).Repeat(5, kUp * 0.4f).Mirror();
  m.Add(sets::Crest).At(0, 2.85f, 0).Scale(0.75f);
}

void FloorMark(Model& m) { m.Torus(0.62f, 0.05f, kGold).Sides(28).Scale(1, 0.2f, 1); }

/// Open upwards.
void Shell(Model& m, Color color, Color lining) {
  // The walls are 0.07 thick and set so that their outer faces meet kCase: 0.545 + 0.02 + 0.035 =
  // 0.6, half the width. The lining is slightly larger than the space between them, so no gap
  // shows along its edge.
  const Vec3 inner = kCase - Vec3(0.11f, 0, 0.11f);
  m.Box({kCase.x, 0.1f, kCase.z}, color).Round(0.05f).At(0, 0.05f, 0);
  m.Box({kCase.x, kCase.y, 0.07f}, color).Round(0.034f).At(0, kCase.y / 2, inner.z / 2 + 0.02f).MirrorZ();
  m.Box({0.07f, kCase.y, kCase.z}, color).Round(0.034f).At(inner.x / 2 + 0.02f, kCase.y / 2, 0).Mirror();
  sets::Patch(m, {inner.x, inner.z}, lining).At(0, 0.105f, 0).Brighten(0.5f);
  Model& strap = m.Group().At(0.34f, 0, 0).Mirror();
  strap.Box({0.1f, kCase.y - 0.02f, 0.02f}, kCocoa).At(0, kCase.y / 2, -kCase.z / 2);
  strap.Box({0.1f, 0.02f, kCase.z - 0.04f}, kCocoa);
  strap.Box({0.13f, 0.07f, 0.04f}, kGold).At(0, kCase.y - 0.04f, -kCase.z / 2);
}

void BuildWalls(Node& room) {
  // Only this node is merged, which leaves the suitcase and the dog free to move.
  Node& set = room.AddChild("Set");
  sets::AddOpenRoom(set, {.ahead = kBackWall, .behind = 7, .halfWidth = 6}, {.tile = 0.9f});
  sets::AddWall(set, {.position = {0, 0, kBackWall}}, {.length = 12});
  AddUniqueModel(set, "HeightChart", HeightChart, {.position = {0, 0, kBackWall - 0.1f}});
  AddUniqueModel(set, "FloorMark", FloorMark);
  AddUniqueModel(set, "Table", Table, {.position = {0, 0, kTableTop.z}});
  sets::AddPottedPlant(set, {.position = {-1.85f, 0, kBackWall - 0.5f}});
  sets::AddTrolley(set, {.position = {2, 0, kBackWall - 0.55f}, .euler = {0, 75, 0}});
  MergeStatic(set);
}

Node& BuildLid(Node& suitcase, const Variant& variant) {
  // The hinge lies on the tray's back upper edge, so turning it swings the lid as a real one
  // would.
  Node& hinge = suitcase.AddChild("Lid", {.position = {0, kCase.y, kCase.z / 2}});
  const auto shell = [&](Model& m) { Shell(m, variant.suitcase, Lighter(variant.suitcase, 0.55f)); };
  // The lid is a second shell rolled upside down. At the hinge's zero rotation its rim meets the
  // tray's at 0.17 and the case is closed.
  Node& lid = AddUniqueModel(hinge, "Shell", shell, {{0, kCase.y, -kCase.z / 2}, {0, 0, 180}});

  // The label is a child of the shell, just above its lining, so it turns with the lid and is seen
  // from inside. At 1/500 it measures 0.96 by 0.4, within the lining's 1.09 by 0.67.
  Node& tag = AddWorldCanvas(lid, "Tag", {480, 200}, {{0, 0.125f, -0.07f}, {90, 180, 0}, Vec3(1 / 500.0f)});
  kit::AddPlate(tag, "Card", Stretched(),
                {.tone = kit::kPaper, .radius = 26, .lip = 0, .gloss = false, .shadow = false});
  kit::AddText(tag, "BagText", Stretched(20), variant.bagText, kit::Plain(62));
  return hinge;
}

}  // namespace

CustomsRoom BuildCustomsRoom(Node& root, Vec3 position, const Variant& variant) {
  Node& room = root.AddChild("CustomsRoom", {.position = position});
  BuildWalls(room);
  const auto tray = [&](Model& m) { Shell(m, variant.suitcase, Rgb(0x5f7fc7)); };
  // The suitcase must exist before the result is put together, because the lid and the contents
  // become its children. Its shift to the right leaves the table's left end to the dog.
  Node& suitcase = AddUniqueModel(room, "OpenSuitcase", tray, {.position = kTableTop + kRight * 0.24f});
  return {.node = room,
          .suitcase = suitcase,
          .lid = BuildLid(suitcase, variant),
          .contents = AddContents(suitcase, variant.contents, {.position = kUp * 0.11f}),
          .dog = AddDog(room, DataModel::SelectedDog,
                        {kTableTop + Vec3(-0.76f, 0, 0.1f), {0, 142, 0}, Vec3(0.85f)})};
}

}  // namespace kestrow::SnifferDog
