#include "minigames/common/road/chase_road.h"

#include "art/sets/sets.h"
#include "engine/render/static_merge.h"
#include "minigames/common/billboard.h"
#include "minigames/common/road/road_set.h"

namespace kestrow {
namespace {

/// Three stretches of a street, with a crossing in the middle one, or a tile of the fields.
constexpr float kPieceLength = 3 * sets::kStretchLength;
/// Of each, round the camera: enough for the furthest that either chase's camera sees ahead, 120 units.
constexpr int kPieces = 4;

/// A street without its ends, which would stand across the avenue half way along: the first piece's near
/// end, which closes the town behind the start, and its clouds, which keep ahead of the camera, stay behind
/// on `avenue` as that piece moves on.
Node& AddTownPiece(Node& avenue, int index, const ChaseRoadOptions& o) {
  Node& piece = avenue.AddChild("TownPiece", {.position = kForward * (o.from + kPieceLength * index)});
  Node& street = sets::AddStreet(piece, {},
                                 {.length = kPieceLength,
                                  .lanes = o.lanes,
                                  .pavement = o.pavement,
                                  .seed = o.seed + index,
                                  .farEnd = false});
  for (const char* end : {"NearEnd", "Clouds"}) {
    Node& part = street.Named(end);
    if (index == 0)
      part.SetParent(avenue);
    else
      part.DestroyNow();
  }
  return piece;
}

/// Along one pavement, every `billboardGap` from half of it on: those that fall on the first pieces, which
/// then carry them on.
void AddBillboards(std::vector<Handle<Node>>& pieces, const ChaseRoadOptions& o) {
  if (o.billboardGap <= 0) return;
  const float beside =
      static_cast<float>(o.billboardSide) * (static_cast<float>(o.lanes) * sets::kLaneWidth + o.pavement) / 2;
  const float end = o.from + kPieceLength * static_cast<float>(pieces.size());
  for (float z = o.billboardGap / 2; z < end; z += o.billboardGap) {
    const int slot = FloorToInt((z - o.from) / kPieceLength);
    if (slot < 0) continue;
    const float along = z - o.from - kPieceLength * static_cast<float>(slot);
    AddBillboard(*pieces.at(static_cast<std::size_t>(slot)), {.position = {beside, 0, along}}, {.legs = 3});
  }
}

RollingRoad& Roll(Node& node, std::vector<Handle<Node>> pieces, float start, int slots, Node& watcher) {
  return node.Add<RollingRoad>(RollingRoad::Settings{.pieces = std::move(pieces),
                                                     .start = start,
                                                     .length = kPieceLength,
                                                     .slots = slots,
                                                     .watcher = watcher});
}

}  // namespace

int RollingRoad::WantedFirst() const {
  const Settings& s = settings;
  const float z = GetNode().ToLocal(s.watcher->Position()).z;
  int first = std::max(0, FloorToInt((z - s.behind - s.start) / s.length));
  if (s.slots > 0) first = std::min(first, std::max(0, s.slots - static_cast<int>(s.pieces.size())));
  return first;
}

void RollingRoad::Lay() {
  if (!settings.watcher || settings.pieces.empty()) return;
  const int first = WantedFirst();
  if (first == first_) return;
  first_ = first;
  const int count = static_cast<int>(settings.pieces.size());
  for (int slot = first; slot < first + count; ++slot) {
    settings.pieces[static_cast<std::size_t>(slot % count)]->SetLocalPosition(
        kForward * (settings.start + settings.length * static_cast<float>(slot)));
  }
}

ChaseRoad AddChaseRoad(Node& parent, std::string name, Node& watcher, const ChaseRoadOptions& o) {
  Node& avenue = parent.AddChild(std::move(name));
  const int townSlots = std::max(1, CeilToInt((o.town - o.from) / kPieceLength));
  std::vector<Handle<Node>> town;
  for (int i = 0; i < std::min(kPieces, townSlots); ++i) town.emplace_back(AddTownPiece(avenue, i, o));
  AddBillboards(town, o);
  for (const Handle<Node>& piece : town) MergeStatic(*piece);
  MergeStatic(avenue.Named("NearEnd"));

  const float fieldsFrom = o.from + kPieceLength * static_cast<float>(townSlots);
  Node& fieldsRoad = parent.AddChild("OutOfTown");
  std::vector<Handle<Node>> fields;
  for (int i = 0; i < kPieces; ++i) {
    fields.emplace_back(AddRoadTile(fieldsRoad, {.position = kForward * (fieldsFrom + kPieceLength * i)},
                                    {.length = kPieceLength, .lanes = o.lanes, .seed = o.seed + i}));
  }
  return {.avenue = avenue,
          .town = Roll(avenue, std::move(town), o.from, townSlots, watcher),
          .fields = Roll(fieldsRoad, std::move(fields), fieldsFrom, 0, watcher)};
}

}  // namespace kestrow
