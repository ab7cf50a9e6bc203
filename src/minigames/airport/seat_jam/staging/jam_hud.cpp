/*
 * Builds what the player reads on the screen and above the floor, and gives the handles to the
 * classes that drive it. BuildHud serves AirportJamUIManager, BuildHint the mission's infoText,
 * and BuildTutorial the tutorial selector. Listeners added here recolour the count, swap Restart
 * for the verdict and clear the hint, so those classes need not do it.
 */
#include "minigames/airport/seat_jam/staging/jam_hud.h"

#include "art/model/surfaces.h"
#include "art/ui/icon_painter.h"
#include "minigames/airport/seat_jam/jam_events.h"
#include "minigames/airport/seat_jam/jam_texts.h"
#include "minigames/common/level_hud.h"

namespace kestrow::AirportJam {
namespace {

// The count turns from gold to coral at this number: 3 left is still gold, 2 is coral.
constexpr int kFewMoves = 2;
/// Of the tutorial's canvas, in a world unit: about as many as the screen has in the first mission.
constexpr float kUnitsPerMetre = 90;

void AddMoves(Node& live, AirportJamUISettings& parts) {
  Node& moves = AddRect(live, "Moves", {anchor::kTop, {0, -225}, {380, 124}});
  kit::AddPlate(moves, "Plate", Stretched(), {.tone = kit::kNavy, .radius = 56, .gloss = false});
  kit::AddText(moves, "Caption", Stretched({34, 26, 150, 14}), kTextMoves, kit::Outlined(50));
  Label& count = kit::AddText(moves, "Count", {anchor::kRight, {-88, 6}, {130, 104}}, "", kit::Outlined(84));
  // Only the colour and the bump are handled here; the number itself is written by
  // AirportJamUIManager::CheckMove.
  Hub::UpdateUI.Add(count, [&count](int movesLeft) {
    count.color = movesLeft <= kFewMoves ? palette::kCoral : palette::kGold;
    kit::Bump(count.GetNode());
  });
  parts.moveObject = moves;
  parts.moveText = count;

  const auto bubble = kit::AddSpeechBubble(live, "MovesHint", {anchor::kTop, {0, -365}, {960, 104}},
                                           {.text = "", .tail = kit::TailSide::Top});
  parts.tutorialObject = bubble.node;
  parts.moveTextInfo = bubble.label;
}

/// An arrow that bites its own tail.
Sprite RestartSign() {
  // Painted at the first call and kept, so a HUD built later reuses the same sprite.
  static const Sprite kSign = [] {
    const auto ring = kit::Stencil::Stroke(surfaces::Arc({0, -2}, 27, 100, -185, 24), 15);
    const auto head = kit::Stencil::Polygon({{-26, 24}, {-2, 41}, {-2, 7}}).Grown(2);
    kit::IconPainter painter(128);
    painter.Solid(ring + head, palette::kSnow, palette::kSilver);
    return MakeSprite(painter.Result());
  }();
  return kSign;
}

Node& AddRestart(Node& live, AirportJamUIManager& ui) {
  const auto restart =
      kit::AddIconButton(live, "RestartButton", {anchor::kTopRight, {-100, -95}, {130, 130}},
                         {.tone = kit::kBlue, .caption = kTextRestart, .icon = RestartSign()});
  restart.button->clicked.Add(ui, &AirportJamUIManager::RestartGame);
  return *restart.node;
}

/// The end panel is on its way, so there is nothing left to restart.
void ShowVerdict(Node& live, Node& restart, bool isWon) {
  restart.SetActive(false);
  ShowVerdictRibbon(live, {anchor::kBottom, {0, kButtonRow - 20}, {760, 160}}, isWon,
                    isWon ? kTextWon : kTextLost);
}

}  // namespace

AirportJamUIManager& BuildHud(Node& root) {
  Node& hud = AddLevelHud(root);
  auto& ui = hud.Add<AirportJamUIManager>();
  // Everything below hangs from this node, so the manager can show or hide the whole screen
  // through gameLive alone.
  Node& live = AddRect(hud, "GameLive", Stretched());
  AirportJamUISettings parts{
      .gameLive = live,
      .levelText = kit::AddText(live, "Level", {anchor::kTop, {0, -95}, {600, 110}}, "", kit::Outlined(84))};
  AddMoves(live, parts);
  Node& restart = AddRestart(live, ui);
  // The share of moves left that a win sends is dropped, as the ribbon tells only won from lost.
  Hub::OnSucces.Add(live, [&live, &restart](float) { ShowVerdict(live, restart, true); });
  Hub::OnFail.Add(live, [&live, &restart] { ShowVerdict(live, restart, false); });
  // Comes last because parts is moved away, and AddMoves must have filled in its handles by then.
  ui.Configure(std::move(parts));
  return ui;
}

Handle<Label> BuildHint(Node& mission, const Mission& records) {
  const int tip = records.tip;
  const auto hint = kit::AddHint(AddLevelHud(mission), "Hint", tip ? kit::Text(tip) : "", anchor::kBottom,
                                 {0, kButtonRow - 40});
  // The verdict's ribbon comes up at nearly the same height, so the hint makes way for it.
  Hub::OnSucces.Add(*hint.node, [node = hint.node](float) { node->SetActive(false); });
  Hub::OnFail.Add(*hint.node, [node = hint.node] { node->SetActive(false); });
  // With a tip of its own the mission gets an empty handle, so its Init leaves the tip's text
  // alone. A tip of 0 means there is none.
  if (tip) return {};
  return hint.label;
}

AirportJamTutorialSelector& BuildTutorial(Node& mission, const Mission& records) {
  auto& tutorial = mission.AddChild("Tutorial").Add<AirportJamTutorialSelector>();
  // Lies flat, 10 units up, for a camera that looks straight down. Its scale makes 90 canvas units
  // one world unit.
  Node& canvas =
      AddWorldCanvas(tutorial.GetNode(), "Guide", {}, {kUp * 10.0f, {90, 0, 0}, Vec3(1 / kUnitsPerMetre)});
  const Booking& tutee = records.passengers.at(records.tutorialNumber);
  // The canvas's origin is the tutee, where the selector's Init puts the node. A seat two cells
  // further along x therefore lies 2 * kCellSize * 90 canvas units away.
  const Vec2 toSeat = Vec2(tutee.seat - tutee.start) * Vorn_Pathfinding::kCellSize * kUnitsPerMetre;
  const auto balloon = kit::AddSpeechBubble(canvas, "Balloon", {.at = {180, -250}, .size = {640, 170}},
                                            {.text = "", .tail = kit::TailSide::Top, .tailAt = 0.2f});
  // Hands and balloon all start hidden, as the selector's Init decides whether this player sees
  // them.
  tutorial.Configure({.hand1 = kit::AddHand(canvas, {.at = {45, 45}}).GetNode().SetActive(false),
                      .hand2 = kit::AddHand(canvas, {.at = toSeat}).GetNode().SetActive(false),
                      .speechBallon = balloon.node->SetActive(false),
                      .infoText = balloon.label});
  return tutorial;
}

}  // namespace kestrow::AirportJam
