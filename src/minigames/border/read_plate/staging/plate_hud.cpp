/*
 * Lays out the level's screen and hands its working parts back for the scene to wire. BuildHud
 * adds the controller to the HUD first; then helpers make the pieces and put handles to the parts
 * that change in play into settings structs. The layouts are fixed numbers measured from an
 * anchor, with y upwards, so neighbouring pieces agree through the shared constants. Button clicks
 * are bound here, but the settings reach their components later, when the scene has the other
 * parts they name.
 */
#include "minigames/border/read_plate/staging/plate_hud.h"

#include "art/ui/attention.h"
#include "art/ui/kit.h"
#include "engine/animation/animation_graph.h"
#include "engine/text/emoji.h"
#include "engine/ui/shape.h"
#include "minigames/common/level_hud.h"

namespace kestrow::CarPlateCheck {
namespace {

using namespace palette;

constexpr int kTextSwipe = 26500, kTextGas = 26501, kTextPullOver = 26502, kTextRam = 26503,
              kTextFine = 26504, kTextCardTitle = 26505;

const Vec2 kCardSize{1000, 420};
constexpr float kCardTop = -300;
const Vec2 kPhotoSize{250, 300};
/// Narrow enough that the RAM button's badge, over its top right corner, stays clear of the screen's edge.
const Vec2 kButtonSize{330, 210};
// Buttons 330 wide stand at -336, 0 and 336, so neighbours are 6 apart and the outer ones end 501
// from the middle, inside the row's half width of 540. A wider button needs a wider column.
constexpr float kColumn = 336;
const Vec2 kPedalSize{230, 300};

/// Three to a row: the picture above, and the word below it across the whole width, for the long ones.
kit::ButtonParts AddChoice(Node& row, std::string name, float x, kit::Tone tone, const kit::Text& text,
                           std::string_view emoji) {
  kit::ButtonParts parts =
      kit::AddButton(row, std::move(name), {.at = {x, 0}, .size = kButtonSize}, {.tone = tone});
  kit::AddIcon(*parts.face, "Icon", {anchor::kTop, {0, -18}, {96, 96}}, EmojiSprite(emoji));
  // The box is 24 less than the button, 306 wide, so that a long word keeps 12 clear of either
  // side.
  parts.label = kit::AddText(*parts.face, "Word", {anchor::kBottom, {0, 34}, {kButtonSize.x - 24, 64}}, text,
                             kit::Outlined(46));
  return parts;
}

Node& AddRow(Node& hud, std::string name) {
  Node& row = AddRect(hud, std::move(name), {anchor::kBottom, {0, kButtonRow}, {1080, kButtonSize.y}});
  // The pop belongs to the whole row, so its three buttons come up as one when the row is shown.
  row.Add<kit::PlayWhenShown>(kit::PopIn);
  return row.SetActive(false);
}

/// The card: the photo on the left and up to four rows beside it, in a frame whose colour says at a glance
/// whether the driver is clean.
Node& BuildCard(Node& hud, UICarIDController::Settings& card) {
  Node& holder = AddRect(hud, "IdCard", {anchor::kTop, {0, kCardTop}, kCardSize});
  // The page lies over this shape, 16 in from each edge, so a rim of 16 is what shows of the
  // frame's colour.
  card.outerIsCriminal = AddShape(holder, "Frame", Stretched(), {.fill = kWhite, .radius = 40});
  Node& page = AddShape(holder, "Page", Stretched(16),
                        {.fill = kPaper, .radius = 30, .outline = 4, .outlineColor = kMist})
                   .GetNode();
  Node& band =
      AddShape(page, "Band", {anchor::kTop, {0, 0}, {968, 74}}, {.fill = kNavy, .radius = 30}).GetNode();
  kit::AddText(band, "Title", Stretched({110, 4, 30, 4}), kTextCardTitle, kit::Outlined(42));
  kit::AddIcon(band, "Icon", {anchor::kLeft, {60, 0}, {64, 64}}, EmojiSprite("🪪"));
  Node& frame =
      AddShape(page, "PhotoFrame", {anchor::kTopLeft, {36, -96}, kPhotoSize, {0, 1}},
               {.fill = kSky, .fillBottom = kMist, .radius = 18, .outline = 5, .outlineColor = kNavy})
          .GetNode();
  card.playerFace = kit::AddIcon(frame, "Photo", Stretched(8));
  // Measured inside the page, whose width is the card's 1000 less 16 on each side, 968. The rows
  // start at 36 + 250 + 28 = 314 and are 968 - 314 - 30 = 624 wide; a change to kCardSize has to
  // be carried into the 968 by hand.
  const float rowX = 36 + kPhotoSize.x + 28, rowWidth = 968 - rowX - 30;
  for (int i = 0; i < kMostRows; ++i) {
    // The pivot {0, 1} makes the offset that of the row's top left corner: rows begin at -96,
    // -172, -248 and so on, each 66 high with 10 between.
    Node& row = AddRect(page, "Row" + std::to_string(i),
                        {anchor::kTopLeft, {rowX, -96 - i * 76.0f}, {rowWidth, 66}, {0, 1}});
    card.itemsImages[i] = AddShape(row, "Back", Stretched(), {.fill = kWhite, .radius = 14});
    card.itemsTexts[i] =
        kit::AddText(row, "Text", Stretched({18, 2, 12, 2}), "", kit::Plain(40, kInk, TextAlign::Left));
  }
  card.greenItemColor = Rgb(0x9be38f);
  card.yellowItemColor = Rgb(0xffd166);
  card.redItemColor = Rgb(0xff7a6b);
  holder.Add<kit::PlayWhenShown>(kit::PopIn);
  card.holderInfoCard = holder;
  return holder.SetActive(false);
}

/// Over the car under the beam: its plate, on a bar that fills as it is read.
void BuildMarker(Node& hud, CarPlateUIShower::Settings& marker) {
  // With its pivot at the middle of the bottom edge, the marker stands on the point where it is
  // put, and so rises above the car instead of covering it.
  Node& node = AddRect(hud, "PlateMarker", {anchor::kCenter, {}, {300, 110}, {0.5f, 0}});
  AddShape(node, "Shade", Stretched(-8), {.fill = kInk.WithAlpha(0.35f), .radius = 20, .blur = 10});
  AddShape(node, "Plate", Stretched(),
           {.fill = Rgb(0xfdf3c4), .radius = 14, .outline = 5, .outlineColor = kInk});
  // Green over the cream, so that the reading shows as it grows (yellow over cream barely showed).
  Shape& fill = AddShape(node, "Fill", Stretched(5), {.fill = kGreen.WithAlpha(0.85f), .radius = 10});
  fill.fillAmount = 0;
  marker.carPlateFront = fill;
  marker.plateText = kit::AddText(node, "Number", Stretched(6), "", kit::Plain(60, kInk));
  kit::AddIcon(node, "Lens", {anchor::kLeft, {-20, 40}, {80, 80}}, EmojiSprite("🔍"));
  marker.markerRtra = node;
  node.SetActive(false);
}

// Built at the first call and reused after that. The tracks find their node by the name "Pedal",
// which BuildPedal must therefore keep.
const AnimationGraph& PedalGraph() {
  static const AnimationGraph graph = [] {
    // Idle writes the turn too, with a single key at zero: coming back from the -28 of the pressed
    // clip, the pedal would otherwise have no track to level it.
    const Clip idle{.length = 1.2f,
                    .loop = true,
                    .tracks = {Track::Turn("Pedal", {{0, {}}}),
                               Track::Scale("Pedal", {{0, Vec3(1)}, {0.6f, Vec3(1.04f)}, {1.2f, Vec3(1)}})}};
    const Clip gas{.length = 0.12f,
                   .tracks = {Track::Turn("Pedal", {{0, {}}, {0.12f, {-28, 0, 0}, Ease::OutQuad}}),
                              Track::Scale("Pedal", {{0, Vec3(1)}, {0.12f, Vec3(0.92f)}})}};
    return AnimationGraph({{.name = "A_L_Idle", .clip = idle}, {.name = "A_Gas", .clip = gas}});
  }();
  return graph;
}

/// The pedal, in the lower right, pressed down while held.
GasButtonIEventHandler& BuildPedal(Node& hud, Node*& boost, GasButtonIEventHandler::Settings& parts) {
  Node& node = AddRect(hud, "GasPedal", {anchor::kBottomRight, {-150, kButtonRow + 260}, kPedalSize});
  Node& pedal = AddRect(node, "Pedal", Stretched());
  AddShape(pedal, "Shadow", Stretched(-6), {.fill = kInk.WithAlpha(0.3f), .radius = 40, .blur = 12});
  AddShape(pedal, "Plate", Stretched(),
           {.fill = kSteel, .fillBottom = kCharcoal, .radius = 36, .outline = 8, .outlineColor = kInk});
  for (int i = 0; i < 4; ++i)
    AddShape(pedal, "Tread", {anchor::kCenter, {0, 90 - i * 60.0f}, {150, 24}}, {.fill = kInk, .radius = 12});
  kit::AddIcon(pedal, "Flame", {anchor::kTop, {0, 70}, {110, 110}}, EmojiSprite("🔥"));
  // Handler and animator are on the outer node while the clips move its child, so the node that
  // takes the finger keeps its full size as the picture tilts and shrinks to 0.92.
  auto& handler = node.Add<GasButtonIEventHandler>();
  parts.mAnimator = node.Add<Animator>(PedalGraph());
  boost = &node;
  return handler;
}

Node& BuildSwipeHint(Node& hud) {
  Node& node = AddRect(hud, "SwipeTutorial");
  kit::AddHint(node, "Hint", kTextSwipe, anchor::kCenter, {0, 300});
  kit::AddHand(node, {.at = {0, 60}}, kit::HandMove::Scrub, {240, 0});
  return node;
}

Node& BuildGasHint(Node& hud) {
  Node& node = AddRect(hud, "GasPedalTutorial");
  kit::AddHint(node, "Hint", kTextGas, anchor::kBottom, {0, kButtonRow + 560});
  kit::AddHand(node, {anchor::kBottomRight, {-130, kButtonRow + 180}}, kit::HandMove::Hold);
  return node.SetActive(false);
}

}  // namespace

PlateHud BuildHud(Node& root, Camera& camera) {
  Node& hud = AddLevelHud(root);
  // Added with empty settings so that the clicks below have a component to call. The filled ones
  // go back in PlateHud and are assigned by the scene, since they also name the police car, the
  // drag and the card.
  auto& ui = hud.Add<CarPlateUIControlller>(CarPlateUIControlller::Settings{});
  UICarIDController::Settings card;
  BuildCard(hud, card);
  const kit::SpeechParts talk =
      kit::AddSpeechBubble(hud, "DriverLine", {anchor::kCenter, {-60, -120}, {860, 190}},
                           {.text = "", .tail = kit::TailSide::Top, .tailAt = 0.25f, .textSize = 50});
  card.talkHolder = talk.node;
  card.talkText = talk.label;
  talk.node->SetActive(false);

  CarPlateUIShower::Settings marker{.mCamera = camera};
  BuildMarker(hud, marker);

  CarPlateUIControlller::Settings buttons;
  Node& chase = AddRow(hud, "ChaseButtons");
  const kit::ButtonParts chaseLetGo =
      AddChoice(chase, "ChaseLetGoButton", -kColumn, kit::kGreen, kTextLetGo, "👍");
  const kit::ButtonParts pullOver = AddChoice(chase, "PullOverButton", 0, kit::kBlue, kTextPullOver, "🚓");
  const kit::ButtonParts ram = AddChoice(chase, "RamButton", kColumn, kit::kRed, kTextRam, "💥");
  // The video and the ticket count sit over the same corner and would overlap if shown together,
  // so the settings keep a handle to each for switching them apart.
  buttons.videoItem =
      kit::AddIcon(*ram.face, "Video", {anchor::kTopRight, {-40, -24}, {80, 80}}, kit::Icon::Video).GetNode();
  Node& ticket = AddRect(*ram.face, "Ticket", {anchor::kTopRight, {-70, -24}, {130, 70}});
  kit::AddIcon(ticket, "Icon", {anchor::kLeft, {30, 0}, {70, 70}}, kit::Icon::Ticket);
  buttons.ticketCounterText =
      kit::AddText(ticket, "Count", {anchor::kRight, {-20, 0}, {80, 60}}, "", kit::Outlined(40));
  buttons.ticketItem = ticket;
  buttons.carChaseSelections = chase;

  Node& talkRow = AddRow(hud, "TalkButtons");
  const kit::ButtonParts talkLetGo =
      AddChoice(talkRow, "LetGoButton", -kColumn, kit::kGreen, kTextLetGo, "👋");
  const kit::ButtonParts fine = AddChoice(talkRow, "FineButton", 0, kit::kGold, kTextFine, "🧾");
  const kit::ButtonParts arrest = AddChoice(talkRow, "ArrestButton", kColumn, kit::kRed, kTextArrest, "🚨");
  buttons.carTalkSelections = talkRow;

  Node* boost = nullptr;
  GasButtonIEventHandler::Settings pedalParts;
  GasButtonIEventHandler& pedal = BuildPedal(hud, boost, pedalParts);
  // boost is null until BuildPedal has pointed it at the pedal's outer node, so this has to come
  // after that call. The handle then covers the whole pedal, picture and handler together.
  buttons.boostButton = *boost;
  buttons.swipeTutorial = BuildSwipeHint(hud);
  buttons.gasPedalTutorial = BuildGasHint(hud);
  pedalParts.maskObject = buttons.gasPedalTutorial;

  chaseLetGo.button->clicked.Add(ui, &CarPlateUIControlller::Button_OnChase_LetGO);
  pullOver.button->clicked.Add(ui, &CarPlateUIControlller::Button_OnChase_PullOver);
  ram.button->clicked.Add(ui, &CarPlateUIControlller::Button_OnChase_Ram);
  talkLetGo.button->clicked.Add(ui, &CarPlateUIControlller::Button_OnTalk_LetGO);
  fine.button->clicked.Add(ui, &CarPlateUIControlller::Button_OnTalk_Fine);
  arrest.button->clicked.Add(ui, &CarPlateUIControlller::Button_OnTalk_Arrest);
  return {.hud = hud,
          .card = std::move(card),
          .marker = std::move(marker),
          .buttons = std::move(buttons),
          .pedal = pedal,
          .pedalParts = std::move(pedalParts),
          .chaseLetGo = chaseLetGo.button,
          .pullOver = pullOver.button,
          .ram = ram.button,
          .talkLetGo = talkLetGo.button,
          .fine = fine.button,
          .arrest = arrest.button};
}

}  // namespace kestrow::CarPlateCheck
