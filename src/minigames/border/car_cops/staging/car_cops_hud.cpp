/*
 * Builds the whole screen as a tree of nodes and collects handles to its parts in one settings
 * object for the UI manager. Button presses are connected to that manager as each button is made,
 * so it is added before the rest. Parts that come and go start hidden, and several play a pop each
 * time they are shown. What the acting and the camera need beyond the settings goes back to the
 * scene in CarCopsHud.
 */
#include "minigames/border/car_cops/staging/car_cops_hud.h"

#include "art/ui/kit.h"
#include "engine/animation/animation_graph.h"
#include "engine/text/emoji.h"
#include "engine/ui/shape.h"
#include "minigames/common/level_hud.h"

namespace kestrow::CarCops {
namespace {

using namespace palette;

// The first six go to the UI manager as ids in its settings; the others go straight to the hint
// lines.
constexpr int kTextDriverLicense = 27000, kTextName = 27001, kTextPlate = 27002, kTextCheck = 27003,
              kTextMatch = 27004, kTextUnmatch = 27005, kTextTapToStart = 27006, kTextCheckPhoto = 27007,
              kTextCheckPlate = 27008, kTextSwipeToPlate = 27009, kTextSwipeToTrunk = 27010,
              kTextTapTheTrunk = 27026, kTextDecide = 27027;

const Vec2 kCardSize{1000, 430};
// The card's middle lies this far below the screen's top: at 430 tall it spans 115 to 545 below
// it. The hints under the card are placed from this too.
constexpr float kCardTop = -330;
// The swipe hints, their hands and the two later hints are placed from this row, so they move with
// the slider.
constexpr float kSliderRow = kButtonRow + 250;
const Vec2 kPhotoSize{250, 300};
const Vec2 kPlateSize{430, 120};

// ---- The check backgrounds, whose animator the UI plays.

AnimationGraph CheckGraph() {
  // Each state sets all three nodes at time 0, so that entering it clears what the last one
  // showed. A state that left one out could keep the glow lit under a result.
  const auto shows = [](bool glow, bool right, bool wrong) {
    return std::vector{Track::Show("Glow", {{0, glow}}), Track::Show("Right", {{0, right}}),
                       Track::Show("Wrong", {{0, wrong}})};
  };
  std::vector<Track> blink = shows(true, false, false);
  // The last key equals the first and falls on the clip's length, 0.9 s, so the loop has no jump.
  blink.push_back(Track::Scale("Glow", {{0, Vec3(1)}, {0.45f, Vec3(1.06f, 1.1f, 1)}, {0.9f, Vec3(1)}}));
  std::vector<Track> right = shows(false, true, false);
  // Lands from 1.3 times its size in 0.25 s, inside the clip's 0.3 s.
  right.push_back(Track::Scale("Right", {{0, Vec3(1.3f)}, {0.25f, Vec3(1), Ease::OutBack}}));
  std::vector<Track> wrong = shows(false, false, true);
  // Rocks 6 degrees each way and is level again by 0.26 s, before the clip ends, so the badge does
  // not stay crooked.
  wrong.push_back(Track::Turn("Wrong", {{0, {}}, {0.08f, {0, 0, 6}}, {0.16f, {0, 0, -6}}, {0.26f, {}}}));
  // No transition leads into A_IDIdle or A_Blink. The two results are reached by their triggers
  // and cut in without a fade.
  return AnimationGraph({{.name = "A_IDIdle", .clip = Clip{.tracks = shows(false, false, false)}},
                         {.name = "A_Blink", .clip = Clip{.length = 0.9f, .loop = true, .tracks = blink}},
                         {.name = "Correct", .clip = Clip{.length = 0.3f, .tracks = right}},
                         {.name = "NotCorrect", .clip = Clip{.length = 0.3f, .tracks = wrong}}},
                        {{.to = "Correct", .when = {When::Trigger("Correct")}, .fade = 0},
                         {.to = "NotCorrect", .when = {When::Trigger("NotCorrect")}, .fade = 0}});
}

/// A glow behind a check while it waits, and a green or a red result over it, each with its word.
struct CheckBack {
  // References to components on the nodes that AddCheckBack builds, good only while those nodes
  // live.
  Animator& animator;
  Label& match;
  Label& unmatch;
};

CheckBack AddCheckBack(Node& parent, const Placement& placement) {
  Node& node = AddRect(parent, "CheckBack", placement);
  // The negative inset pushes the glow 16 past each side of the check. The button added later
  // covers the middle, so only this margin is seen.
  AddShape(node, "Glow", Stretched(-16), {.fill = kYellow.WithAlpha(0.55f), .radius = 34, .blur = 14});
  const auto result = [&node](std::string name, Color color, const char* mark) -> Label& {
    Node& over = AddShape(node, std::move(name), Stretched(-6),
                          {.fill = color.WithAlpha(0.28f), .radius = 30, .outline = 8, .outlineColor = color})
                     .GetNode();
    kit::AddIcon(over, "Mark", {anchor::kTopRight, {-6, -6}, {92, 92}}, EmojiSprite(mark));
    // Two lines' height: "NO MATCH" is one long word or two in several languages.
    Node& tag =
        AddShape(over, "Tag", {anchor::kBottom, {0, -30}, {300, 92}}, kit::Capsule(color, 5)).GetNode();
    // The word starts empty; its label is returned so that the card can pass it on in matchTexts
    // or unmatchTexts.
    return kit::AddText(tag, "Word", Stretched({10, 4, 10, 4}), "", kit::Outlined(36));
  };
  Label& match = result("Right", kGreen, "✅");
  Label& unmatch = result("Wrong", kRed, "❌");
  // Hidden here, so that nothing shows before the animator plays a state. CheckGraph's tracks use
  // these same names, so rename them in both places.
  for (const char* name : {"Glow", "Right", "Wrong"}) node.Named(name).SetActive(false);
  auto& animator = node.Add<Animator>(CheckGraph());
  return {animator, match, unmatch};
}

// ---- The ID card, in its two layouts.

struct CardLook {
  std::string name;
  kit::Tone tone;
  Color page;
  Color band;
  // The defaults describe the plain card; the fake one overrides both this and the tilt.
  bool photoOnRight = false;
  float tilt = 0;
};

// Returns the value's label and hands the caption's back through `caption`, which is set only once
// the call has returned. The value sits 46 below the caption, the caption's own height.
Label& AddField(Node& page, Vec2 at, float width, Label*& caption) {
  caption = &kit::AddText(page, "Caption", {anchor::kTopLeft, at, {width, 46}, {0, 1}}, "",
                          kit::Plain(34, kSlate, TextAlign::Left));
  return kit::AddText(page, "Value", {anchor::kTopLeft, at + Vec2(0, -46), {width, 70}, {0, 1}}, "",
                      kit::Plain(54, kNavy, TextAlign::Left));
}

IdCardLayout BuildCard(Node& holder, const CardLook& look, CarCopsUIManager& ui) {
  IdCardLayout card;
  kit::Plate& plate =
      kit::AddPlate(holder, look.name, {.size = kCardSize}, {.tone = look.tone, .gloss = false});
  Node& node = plate.GetNode();
  node.SetLocalEuler({0, 0, look.tilt});
  // The card is switched off at the end of BuildCard, so this pop plays when it is later shown.
  node.Add<kit::PlayWhenShown>(kit::PopIn);
  card.card = node;
  Node& page =
      AddShape(node, "Page", Stretched({20, 30, 20, 20}), {.fill = look.page, .radius = 26}).GetNode();
  Node& band =
      AddShape(page, "Band", {anchor::kTop, {0, 0}, {960, 78}}, {.fill = look.band, .radius = 26}).GetNode();
  card.driverLicenseText = kit::AddText(band, "Title", Stretched({110, 4, 30, 4}), "", kit::Outlined(44));
  kit::AddIcon(band, "Icon", {anchor::kLeft, {60, 0}, {70, 70}}, EmojiSprite("🚗"));

  // 960 is the page's width, the card's 1000 less 20 on each side, and has to follow kCardSize.
  // The photo starts at 960 - 40 - 250 = 670 on the right, or at 40 on the left.
  const float photoX = look.photoOnRight ? 960 - 40 - kPhotoSize.x : 40;
  const Placement photoAt{anchor::kTopLeft, {photoX, -100}, kPhotoSize, {0, 1}};
  // Added before the button and the picture, so that it lies behind both.
  const CheckBack photoBack = AddCheckBack(page, photoAt);
  // The pictures lie over their buttons rather than on them, so that a check done, whose button no longer
  // takes a press, still shows them in colour.
  const kit::ButtonParts photo = kit::AddButton(page, "PhotoButton", photoAt, {.tone = kit::kPaper});
  Node& frame = AddShape(page, "Frame", photoAt, {.fill = kSky, .fillBottom = kMist, .radius = 16}).GetNode();
  // Cut to 214 by 256, so that some of the paper button under it stays uncovered.
  RectOf(frame).SetSizeDelta(kPhotoSize - Vec2(36, 44));
  card.charImage = kit::AddIcon(frame, "Photo", Stretched());
  photo.button->clicked.Add(ui, &CarCopsUIManager::ButtonCheckProfilePhoto);
  card.photoButton = photo.button;
  card.peopleBG = photoBack.animator;
  // Index 0 is the photo's and 1 the plate's, in both arrays.
  card.matchTexts[0] = photoBack.match;
  card.unmatchTexts[0] = photoBack.unmatch;

  // The text takes the side that the photo leaves: from 330 a 600 wide field ends at 930, inside
  // the page, and from 40 it ends at 640, short of a photo at 670.
  const float textX = look.photoOnRight ? 40 : 40 + kPhotoSize.x + 40;
  Label* caption = nullptr;
  card.idName = AddField(page, {textX, -104}, 600, caption);
  card.nameText = *caption;
  card.plateText = kit::AddText(page, "PlateCaption", {anchor::kTopLeft, {textX, -232}, {600, 46}, {0, 1}},
                                "", kit::Plain(34, kSlate, TextAlign::Left));
  const Placement plateAt{anchor::kTopLeft, {textX, -280}, kPlateSize, {0, 1}};
  const CheckBack plateBack = AddCheckBack(page, plateAt);
  const kit::ButtonParts plateButton = kit::AddButton(page, "PlateButton", plateAt, {.tone = kit::kPaper});
  Node& plateFace = AddShape(page, "Plate", plateAt,
                             {.fill = Rgb(0xfdf3c4), .radius = 12, .outline = 5, .outlineColor = kInk})
                        .GetNode();
  // Cut to 390 by 76 for the same reason as the photo's frame.
  RectOf(plateFace).SetSizeDelta(kPlateSize - Vec2(40, 44));
  card.plateNumber = kit::AddText(plateFace, "Number", Stretched(4), "", kit::Plain(60, kInk));
  plateButton.button->clicked.Add(ui, &CarCopsUIManager::ButtonCheckIdPlate);
  card.plateButton = plateButton.button;
  card.plateBG = plateBack.animator;
  card.matchTexts[1] = plateBack.match;
  card.unmatchTexts[1] = plateBack.unmatch;
  node.SetActive(false);
  return card;
}

// ---- The rest of the screen.

/// Keeps a hint's hand on the check that the hint asks for, on whichever layout of the card is shown, as the
/// card pops in and moves with the slider: the fake card has its photo on the right.
class PointsAtCheck final : public Component {
 public:
  Handle<CarCopsUIManager> ui;
  // Names a button within a layout rather than one button, so that the same choice works on either
  // card. It is null until PointAt sets it, which must be before the first late update.
  Handle<Button> IdCardLayout::*check = nullptr;
  Vec2 offset;  ///< From the check's middle.

 private:
  // Late, so that the card's moves in this frame's updates are already in. The active card is
  // asked for anew each time, since it may change.
  void OnLateUpdate() override {
    const Node& button = (ui->ActiveCard().*check)->GetNode();
    Node& hand = GetNode();
    // The button and the hand have different parents, so the button's rectangle is taken in the
    // space that the hand's local position uses.
    const Rect at = button.Require<RectTransform>().RectIn(*hand.Parent());
    hand.SetLocalPosition(Vec3(at.Center() + offset, hand.LocalPosition().z));
  }
};

// The hint must have a child named Hand, so it has to come from AddHintWithHand.
void PointAt(Node& hint, CarCopsUIManager& ui, Handle<Button> IdCardLayout::*check, Vec2 offset) {
  auto& points = hint.Named("Hand").Add<PointsAtCheck>();
  points.ui = ui;
  points.check = check;
  points.offset = offset;
}

/// A line that says what to do, and a hand that shows where, shown and hidden together.
Node& AddHintWithHand(Node& hud, std::string name, int text, Vec2 at, Anchors anchors, kit::HandMove move,
                      Placement hand, Vec2 reach = {}) {
  Node& node = AddRect(hud, std::move(name));
  kit::AddHint(node, "Line", text, anchors, at);
  kit::AddHand(node, hand, move, reach);
  return node.SetActive(false);
}

Slider& BuildSlider(Node& holder) {
  // Starts at 0.5, the driver's place, which is also where CarCopsActing's lastSlider_ starts.
  Slider& slider = kit::AddSlider(holder, "MoveSlider", {anchor::kBottom, {0, kSliderRow}, {860, 120}}, 0.5f);
  kit::AddIcon(slider.knob->GetNode(), "Eye", {anchor::kCenter, {}, {80, 80}}, EmojiSprite("👀"));
  // The marks stand for values 0, 0.5 and 1: the plate, the driver and the trunk. The outer two
  // lie 40 beyond the ends of the 860 wide slider.
  for (const auto& [mark, x] : {std::pair{"🔢", -470.0f}, {"🧑", 0.0f}, {"🧳", 470.0f}})
    kit::AddIcon(slider.GetNode(), "Stop", {anchor::kCenter, {x, 100}, {90, 90}}, EmojiSprite(mark));
  return slider;
}

// Makes two things at once: the node is returned, and the ribbon's label goes out through `text`.
Node& BaggageMark(Node& hud, std::string name, kit::Tone tone, const char* mark, Handle<Label>& text) {
  Node& node = AddRect(hud, std::move(name), {.at = {0, 120}, .size = {760, 160}});
  text = kit::AddRibbon(node, "Ribbon", {.size = {760, 150}}, "", tone);
  kit::AddIcon(node, "Mark", {anchor::kTop, {0, 110}, {150, 150}}, EmojiSprite(mark));
  node.Add<kit::PlayWhenShown>(kit::PopIn);
  return node.SetActive(false);
}

// CarCopsActing looks up the children Picture and Name by name when a thing lands, and fills them
// then; both are blank until that moment.
Node& BuildFindTag(Node& hud) {
  Node& tag = AddRect(hud, "FindTag", {.at = {0, 330}, .size = {520, 130}});
  AddShape(tag, "Back", Stretched(), kit::Capsule(kWhite));
  kit::AddIcon(tag, "Picture", {anchor::kLeft, {75, 0}, {110, 110}});
  kit::AddText(tag, "Name", Stretched({150, 6, 30, 6}), "", kit::Plain(50, kInk, TextAlign::Left));
  tag.Add<kit::PlayWhenShown>(kit::PopIn);
  return tag.SetActive(false);
}

}  // namespace

CarCopsHud BuildHud(Node& root) {
  Node& hud = AddLevelHud(root);
  auto& ui = hud.Add<CarCopsUIManager>();
  // Gathered piece by piece and handed over whole in Configure below.
  CarCopsUIManager::Settings s;

  // The camera moves the holder from (0, 0) in its place, towards the top at the trunk.
  Node& place = AddRect(hud, "IdCardPlace", {anchor::kTop, {0, kCardTop}, kCardSize});
  Node& holder = AddRect(place, "IdCardHolder", {.size = kCardSize});
  // Both layouts lie in the same spot in one holder, so they move as one, and showing both would
  // put one over the other.
  s.IdCard = BuildCard(holder, {.name = "IdCard", .tone = kit::kBlue, .page = kPaper, .band = kBlue}, ui);
  s.fakeIdCard = BuildCard(holder,
                           {.name = "FakeIdCard",
                            .tone = kit::kGold,
                            .page = Rgb(0xfff4d6),
                            .band = Rgb(0xe0762f),
                            .photoOnRight = true,
                            .tilt = -2.5f},
                           ui);

  const kit::SpeechParts bubble =
      kit::AddSpeechBubble(hud, "DriverLine", {.at = {-40, -120}, .size = {800, 190}},
                           {.text = "", .tail = kit::TailSide::Top, .tailAt = 0.45f, .textSize = 52});
  s.talkObject = bubble.node;
  s.speechBubble = bubble.label;

  // A holder of its own, so that switching it off hides the slider with its marks. CarCopsActing
  // also reads its state to tell whether the trunk can be open.
  Node& sliderHolder = AddRect(hud, "SliderHolder");
  s.sliderObject = sliderHolder;
  Slider& slider = BuildSlider(sliderHolder);
  s.moveSlider = slider;

  const DecisionParts buttons = AddArrestButtons(hud);
  buttons.stop.button->clicked.Add(ui, &CarCopsUIManager::ButtonArrest);
  buttons.pass.button->clicked.Add(ui, &CarCopsUIManager::ButtonLetGo);
  s.arrestSelectionsObject = buttons.node;
  s.arrestButton = buttons.stop.button;
  s.letGoButton = buttons.pass.button;

  // Below the match badge that hangs under the photo, and below the hand that touches the plate's end.
  const float underCard = kCardTop - kCardSize.y / 2 - 200;
  // This hint stands near the bottom, while the two check hints stand at underCard: -330 - 215 -
  // 200 = -745 from the top.
  s.tutorials[kTapToStart] = AddHintWithHand(hud, "TapToStart", kTextTapToStart, {0, 560}, anchor::kBottom,
                                             kit::HandMove::Tap, {anchor::kBottom, {40, 420}});
  // The hand's place here and in the plate's hint is only a start: PointsAtCheck overwrites it
  // every frame that the hint is shown.
  s.tutorials[kCheckPhoto] = AddHintWithHand(hud, "CheckPhoto", kTextCheckPhoto, {0, underCard}, anchor::kTop,
                                             kit::HandMove::Tap, {anchor::kTop, {-300, kCardTop - 40}});
  s.tutorials[kCheckPlate] = AddHintWithHand(hud, "CheckPlate", kTextCheckPlate, {0, underCard}, anchor::kTop,
                                             kit::HandMove::Tap, {anchor::kTop, {120, kCardTop - 110}});
  // The photo's hand touches its upper half, the plate's its right end, so that neither hides the face or
  // the number that the player compares.
  PointAt(*s.tutorials[kCheckPhoto], ui, &IdCardLayout::photoButton, {0, 40});
  // 430 / 2 - 40 puts the hand 175 right of the plate's middle, 40 short of its end.
  PointAt(*s.tutorials[kCheckPlate], ui, &IdCardLayout::plateButton, {kPlateSize.x / 2 - 40, 0});
  // The hand travels from 120 to -200, towards the plate's mark; the trunk's hint mirrors it, from
  // -120 to 200.
  s.tutorials[kSwipeToPlate] =
      AddHintWithHand(hud, "SwipeToPlate", kTextSwipeToPlate, {0, kSliderRow + 200}, anchor::kBottom,
                      kit::HandMove::Swipe, {anchor::kBottom, {120, kSliderRow - 30}}, {-320, 0});
  s.tutorials[kSwipeToTrunk] =
      AddHintWithHand(hud, "SwipeToTrunk", kTextSwipeToTrunk, {0, kSliderRow + 200}, anchor::kBottom,
                      kit::HandMove::Swipe, {anchor::kBottom, {-120, kSliderRow - 30}}, {320, 0});

  // Both marks take the same place, so they are meant to be shown one at a time.
  s.checkCorrect = BaggageMark(hud, "CheckCorrect", kit::kGreen, "✅", s.checkCorrectText);
  s.checkWrong = BaggageMark(hud, "CheckWrong", kit::kRed, "🚨", s.checkWrongText);
  s.driverLicenseID = kTextDriverLicense;
  s.nameID = kTextName;
  s.plateID = kTextPlate;
  s.checkID = kTextCheck;
  s.matchID = kTextMatch;
  s.unmatchID = kTextUnmatch;
  // The fake card's title is set smaller, 40 against the 44 that BuildCard gives both.
  s.fakeIdCard.driverLicenseText->format.size = 40;
  // The settings are moved away here, so nothing below may use `s`. The scene adds the game and
  // camera managers later, through the UI manager's own settings.
  ui.Configure(std::move(s));
  // Above the slider, where the swipe hints were: the decision's hint comes once the trunk's has gone.
  Node& trunkHint = AddRect(hud, "TapTheTrunk");
  // This hint and the next are not among the tutorials: CarCopsActing switches them.
  kit::AddHint(trunkHint, "Line", kTextTapTheTrunk, anchor::kBottom, {0, kSliderRow + 200});
  trunkHint.SetActive(false);
  Node& decisionHint = AddRect(hud, "Decide");
  // Shares the trunk hint's place. They do not overlap, because CarCopsActing hides that one while
  // the decision waits.
  kit::AddHint(decisionHint, "Line", kTextDecide, anchor::kBottom, {0, kSliderRow + 200});
  decisionHint.SetActive(false);
  return {.ui = ui,
          .node = hud,
          .cardHolder = RectOf(holder),
          .findTag = BuildFindTag(hud),
          .trunkHint = trunkHint,
          .decisionHint = decisionHint};
}

}  // namespace kestrow::CarCops
