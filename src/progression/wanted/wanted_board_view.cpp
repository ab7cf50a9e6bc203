/*
 * Builds the popup of the wanted board with one poster for each loaded person, and hands the
 * handles to WantedPosterSystem. A poster gets its wanted and its captured look at once, and its
 * name, bounty and portrait start blank; the system's CacheDATA and UpdateUIElems fill them in and
 * choose what shows. One index serves for a person, their poster and their claim button, so
 * board.wantedUIElems has to keep the order of board.wantedPeoples.
 */
#include "progression/wanted/wanted_board_view.h"

#include "art/ui/kit.h"
#include "core/localization/shared_texts.h"
#include "progression/wanted/wanted_poster_system.h"
#include "shell/home/flyer_view.h"
#include "shell/home/home_slots.h"

namespace kestrow {
namespace {

constexpr int kTextCaptured = 945;
constexpr int kTextBoard = 12030;
constexpr int wantedLocalizedID = 12031;
constexpr int rewardLocalizedID = 12032;

constexpr int kColumns = 3;
// The step is larger than the poster, which leaves 20 between columns and 26 between rows before
// the tilt.
const Vec2 kPosterSize{286, 430}, kPosterStep{306, 456};
// In degrees. Four tilts over three columns keep neighbours in a column from matching: posters 0,
// 3 and 6 get 2, -2 and 1.
constexpr std::array kTilts = {2.0f, -1.5f, 1.0f, -2.0f};

// Each poster has two of these, both stretched over its whole area; SetCaptured shows one and
// hides the other.
Node& AddPaper(Node& poster, std::string name, Color top, Color bottom) {
  const BoxStyle paper{
      .fill = top, .fillBottom = bottom, .radius = 12, .outline = 5, .outlineColor = palette::kCocoa};
  return AddShape(poster, std::move(name), Stretched(), paper).GetNode();
}

Node& AddMugshot(Node& poster, WantedUIElems& view) {
  Node& photo =
      AddShape(poster, "Photo", {anchor::kTop, {0, -176}, {236, 196}}, {.fill = palette::kMist, .radius = 10})
          .GetNode();
  // The portrait is 220 high in a frame of 196, so it has to be clipped. The radius matches the
  // frame's own corners.
  photo.Add<RectClip>(10);
  for (const float y : {-60, -20, 20, 60}) {
    AddShape(photo, "HeightLine", {anchor::kAcross, {0, y}, {0, 4}}, {.fill = palette::kSilver});
  }
  view.charImageHolder = kit::AddIcon(photo, "Portrait", {.at = {0, -6}, .size = {220, 220}});
  return photo;
}

void AddWording(Node& poster, WantedUIElems& view) {
  // Takes the distance down from the top edge as a positive number: line(48, 60) is placed at y =
  // -48 with a height of 60.
  const auto line = [](float y, float height) { return Placement{anchor::kTop, {0, -y}, {260, height}}; };
  kit::AddText(poster, "Headline", line(48, 60), wantedLocalizedID, kit::Plain(52, palette::kDeepRed));
  view.charNameTextMP = kit::AddText(poster, "Name", line(298, 42), "", kit::Plain(33));
  kit::AddText(poster, "RewardLabel", line(340, 40), rewardLocalizedID, kit::Plain(32, palette::kBrown));
  kit::AddIcon(poster, "Coin", {anchor::kTop, {-70, -388}, {54, 54}}, kit::Icon::Gold);
  view.cashRewardTextMP = kit::AddText(poster, "Bounty", {anchor::kTop, {30, -388}, {140, 56}}, "",
                                       kit::Outlined(48, palette::kGold));
}

/// Bars over the photograph, and a stamp over the headline.
Node& AddCapturedMarks(Node& poster) {
  Node& marks = AddRect(poster, "Captured");
  // The bars share the photograph's y of -176 and are 4 taller than it, so they cross its full
  // height.
  for (const float x : {-96, -48, 0, 48, 96}) {
    AddShape(marks, "Bar", {anchor::kTop, {x, -176}, {13, 200}},
             {.fill = palette::kSteel, .radius = 5, .outline = 3, .outlineColor = palette::kInk});
  }
  const kit::PlateStyle ink{.tone = kit::kRed, .radius = 14, .outline = 5, .lip = 6, .gloss = false};
  Node& stamp = kit::AddPlate(marks, "Stamp", {anchor::kTop, {0, -50}, {296, 76}}, ink).GetNode();
  kit::AddText(stamp.SetLocalEuler({0, 0, 5}), "Label", kit::OnFace(ink, 4), kTextCaptured);
  return marks;
}

WantedUIElems AddPoster(Node& cork, WantedPosterSystem& board, int index) {
  // Counts columns from the left and rows from the top, around the middle of the cork. Poster 0
  // gives (-1, 1) and lands at (-306, 456); poster 4 gives (0, 0), the centre; poster 8 gives (1,
  // -1). The grid is centred for three rows, so a tenth poster would start a fourth row below
  // them.
  const Vec2 place = kPosterStep * Vec2(index % kColumns - 1, 1 - index / kColumns);
  Node& poster = AddRect(cork, fmt::format("Poster{}", index), {.at = place, .size = kPosterSize});
  poster.SetLocalEuler({0, 0, kTilts[index % kTilts.size()]});
  WantedUIElems view{.holderWantedBG = AddPaper(poster, "WantedPaper", palette::kCream, palette::kSand),
                     .holderCapturedBG = AddPaper(poster, "CapturedPaper", palette::kMist, palette::kSilver)};
  AddMugshot(poster, view);
  AddWording(poster, view);
  // Added after the photograph and the wording, so that the bars and the stamp lie over them.
  view.capturedObjectTextHolder = AddCapturedMarks(poster);
  AddShape(poster, "Pin", {anchor::kTop, {0, -4}, {30, 30}}, kit::Capsule(palette::kBlue, 4));

  const kit::ButtonParts claim = kit::AddButton(poster, "ClaimButton", {anchor::kBottom, {0, 60}, {256, 100}},
                                                {.tone = kit::kGreen, .text = kTextClaim, .pulse = true});
  // The index is passed as the objectID, which works because LoadWantedPeople numbers people by
  // their position.
  claim.button->clicked.Add(board, [&board, index] { board.OnClaimObject(index); });
  view.claimReferance = claim.node;
  return view;
}

}  // namespace

void BuildWantedBoard(HomeSlots& home) {
  auto& board = home.managers->Add<WantedPosterSystem>();
  // Has to be loaded before the loop below, which makes one poster per person.
  board.wantedPeoples = LoadWantedPeople();
  board.goldUfo = AddFlyer(*home.flyerLayer, "BountyFlyer", home.gold);
  IWantedPosters::current = board;

  const kit::PopupParts popup = kit::AddPopup(*home.popupLayer, "WantedBoard",
                                              {.title = kTextBoard, .size = {1020, 1560}, .at = {0, 20}});
  popup.close->clicked.Add(board, &WantedPosterSystem::Button_ClosePanel);
  board.holderPanel = popup.node->SetActive(false);
  board.exclamationMark = kit::AddBadge(*popup.title->GetNode().Parent()).node;

  Node& cork = AddShape(*popup.page, "Cork", Stretched(),
                        {.fill = palette::kWood, .fillBottom = palette::kTan, .radius = 36})
                   .GetNode();
  // WantedPosterSystem looks up a poster for every person with at(), so a missing one would throw
  // there.
  for (int i = 0; i < std::ssize(board.wantedPeoples); ++i)
    board.wantedUIElems.push_back(AddPoster(cork, board, i));
}

}  // namespace kestrow
