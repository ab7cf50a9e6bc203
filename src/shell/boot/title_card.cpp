/*
 * Builds the picture that is shown while the game loads, from the back to the front: sky, turning
 * rays, two rows of towers, a street, the squad, the logo and a loading bar. The officers are
 * posed as figures in a stage of their own and reach the card as a finished picture, which
 * TitleCardPictures lists along with the dog's. Everything hangs under the sky's node, which
 * AddTitleCard returns together with the bar's slider.
 */
#include "shell/boot/title_card.h"

#include "art/clips/clip_book.h"
#include "art/dogs/dog.h"
#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "art/ui/kit.h"
#include "engine/frame/time.h"
#include "engine/render/picture_asset.h"
#include "shell/boot/emblem.h"

namespace kestrow {
namespace {

using namespace palette;

constexpr int kTextMotto = 10950;
constexpr int kTextLoading = 10951;

constexpr float kStreetHeight = 330;
const Vec2 kEmblemAt{0, 600};

/// Width and height, from left to right; enough of them for the widest screen.
const std::vector<Vec2> kFarTowers = {{200, 520}, {150, 660}, {190, 470}, {170, 600},
                                      {210, 430}, {160, 560}, {180, 690}, {220, 500}};
const std::vector<Vec2> kNearTowers = {{230, 330}, {210, 450}, {240, 290}, {200, 360},
                                       {230, 280}, {190, 470}, {220, 340}};

void AddWindows(Node& tower, Vec2 size, Color color) {
  // Rows begin 56 below the top and repeat every 76 until 60 from the foot. A tower 290 high has
  // the limit 230 and so gets three rows, at 56, 132 and 208.
  for (float down = 56; down < size.y - 60; down += 76) {
    for (const float x : {-0.2f * size.x, 0.2f * size.x}) {
      AddShape(tower, "Window", {.anchors = anchor::kTop, .at = {x, -down}, .size = {40, 44}},
               {.fill = color, .radius = 10});
    }
  }
}

void AddSkyline(Node& card, const std::vector<Vec2>& towers, Color wall, Color windows) {
  // The left edge of the first tower, measured from the middle of the screen. The far row then
  // reaches from -740 to 712 and the near row to 756, so a change of widths moves the right end.
  float left = -740;
  for (const Vec2 size : towers) {
    // The foot stands 30 below the top of the street, which hides the rounded lower corners with
    // their radius of 24. For that the street has to be added after the towers.
    const Placement placement{
        .anchors = anchor::kBottom, .at = {left, kStreetHeight - 30}, .size = size, .pivot = {0, 0}};
    AddWindows(AddShape(card, "Tower", placement, {.fill = wall, .radius = 24}).GetNode(), size, windows);
    // Neighbours overlap by 4, so that no gap shows between their walls.
    left += size.x - 4;
  }
}

void AddTown(Node& card) {
  AddSkyline(card, kFarTowers, Rgb(0x8cc6ff), Rgb(0xa9d6ff));
  AddSkyline(card, kNearTowers, Rgb(0x5c9ff0), kCream);
  const Placement street{.anchors = anchor::kBottomEdge, .size = {0, kStreetHeight}, .pivot = {0.5f, 0}};
  Node& road = AddShape(card, "Street", street, {.fill = kSilver, .fillBottom = kDenim}).GetNode();
  AddShape(road, "Kerb", {.anchors = anchor::kTopEdge, .size = {0, 22}}, {.fill = kSnow});
}

void PoseSquad(Node& stage) {
  const auto pose = [&stage](const Outfit& outfit, Pose place, const char* clip, float seconds) {
    AddPosedFigure(stage.AddChild("Officer", place), outfit, Expression::Smile, Clips().Get(clip), seconds);
  };
  pose(CaptainOutfit(), {.position = {0, 0, -0.35f}}, "ProudIdle", 0);
  pose(OfficerOutfit(0, 0), {.position = {0.85f, 0, 0.1f}, .euler = {0, -14, 0}}, "Wave", 0.5f);
  pose(OfficerOutfit(7, 1), {.position = {-0.85f, 0, 0.1f}, .euler = {0, 14, 0}}, "Cheer", 0.5f);
}

// Both AddSquad and TitleCardPictures take the description from here, so the picture asked for is
// the one that was listed. Its 1024 by 700 has nearly the proportions of the 1000 by 684 at which
// it is shown; changing one alone would stretch the officers.
PictureAsset SquadPicture() {
  return {.name = "title_squad",
          .build = PoseSquad,
          .options = {.width = 1024,
                      .height = 700,
                      .yaw = 0,
                      .pitch = 6,
                      .margin = 0.01f,
                      .lighting = PortraitLighting()}};
}

void AddGroundShadow(Node& squad, Vec2 at, float width) {
  AddShape(squad, "Shadow", {.at = at, .size = {width, 44}},
           {.fill = kInk.WithAlpha(0.4f), .radius = kFullyRound, .blur = 16});
}

// The shadows are placed by hand and do not follow the pictures: whoever moves a figure has to
// move its shadow too. The last one, at -385, is the dog's.
void AddSquad(Node& card) {
  Node& squad = AddRect(card, "Squad", {.anchors = anchor::kBottom, .at = {0, 215}});
  AddGroundShadow(squad, {-183, 22}, 230);
  AddGroundShadow(squad, {60, 52}, 210);
  AddGroundShadow(squad, {322, 26}, 160);
  AddGroundShadow(squad, {-385, 16}, 230);
  kit::AddIcon(squad, "Officers", {.at = {80, 0}, .size = {1000, 684}, .pivot = {0.5f, 0}},
               ShippedPicture(SquadPicture()));
  kit::AddIcon(squad, "Dog", {.at = {-385, -12}, .size = {320, 320}, .pivot = {0.5f, 0}},
               ShippedPicture(DogPictureAsset(0, 384)));
}

/// Both go by the clock, so that they carry on unbroken from the boot scene to the splash.
class Turning final : public Component {
  // A full turn takes about 26 seconds. The angle is worked out afresh and not added to, so the
  // frame rate has no effect on it.
  void OnUpdate() override { GetNode().SetLocalEuler({0, 0, -14 * Time::Now(TimeBase::Real)}); }
};

class Bobbing final : public Component {
 public:
  explicit Bobbing(float phase) : phase_(phase) {}

 private:
  void OnUpdate() override {
    // One swing lasts about 1.26 seconds and goes 7 up and 7 down. A larger phase lags behind, and
    // the phase grows with a letter's x, so the wave runs from left to right.
    const float wave = std::sin(static_cast<float>(Time::Now(TimeBase::Real)) * 5 - phase_);
    RectOf(*this).SetAnchoredPosition({0, 7 * wave});
  }

  float phase_;
};

std::vector<Handle<Node>> AddWordmark(Node& card) {
  struct Letter {
    const char* text;
    float x;
  };
  std::vector<Handle<Node>> nodes;
  for (const Letter letter :
       {Letter{"K", -418}, {"E", -288}, {"S", -168}, {"T", -43}, {"R", 88}, {"O", 228}, {"W", 395}}) {
    // The letters lie on an arch and lean outwards: K, at -418, sits about 27 below the peak of
    // 200 and is tilted by 7.6 degrees. Bobbing overwrites the position of its own node each
    // frame, so the letter's place is kept in this outer one.
    Node& place = AddRect(card, "Letter", {.at = {letter.x * 0.97f, 200 - letter.x * letter.x / 6500}});
    place.SetLocalEuler({0, 0, -letter.x / 55});
    kit::AddText(place, "Logo", {.size = {260, 280}}, letter.text, kit::Outlined(194, kGold))
        .GetNode()
        .Add<Bobbing>(letter.x / 170);
    nodes.push_back(place);
  }
  return nodes;
}

void PopInTurn(const std::vector<Handle<Node>>& nodes) {
  // With the emblem, seven letters and the motto there are nine parts, so the last one starts
  // after 0.4 seconds.
  for (float delay = 0; const Handle<Node>& node : nodes) {
    kit::PopWhenShown(*node, delay);
    delay += 0.05f;
  }
}

std::vector<Handle<Node>> AddLogo(Node& card) {
  std::vector<Handle<Node>> parts = AddWordmark(card);
  Node& emblem =
      kit::AddIcon(card, "Emblem", {.at = kEmblemAt, .size = {660, 660}}, EmblemSprite()).GetNode();
  // Created after the letters but put first in the list, since the list's order is the order of
  // the entrance.
  parts.insert(parts.begin(), emblem);
  kit::AddRibbon(card, "Motto", {.at = {0, 10}, .size = {660, 104}}, kTextMotto, kit::kRed);
  parts.push_back(card.Named("Motto"));
  return parts;
}

}  // namespace

// The dog's arguments must stay the same as in AddSquad, which asks for the shipped picture by
// them.
std::vector<PictureAsset> TitleCardPictures() { return {SquadPicture(), DogPictureAsset(0, 384)}; }

TitleCard AddTitleCard(Node& canvas, bool makesEntrance) {
  Shape& sky =
      AddShape(canvas, "TitleCard", Stretched(), {.fill = Rgb(0x1f74f0), .fillBottom = Rgb(0xb4f4ff)});
  sky.blocksTouches = true;
  Node& card = sky.GetNode();

  // Shares its centre with the emblem, so that the rays spread out from behind it.
  Image& rays = kit::AddIcon(card, "Rays", {.at = kEmblemAt, .size = {1500, 1500}}, kit::SunburstSprite());
  rays.color = kWhite.WithAlpha(0.45f);
  rays.GetNode().Add<Turning>();
  AddTown(card);
  AddSquad(card);
  const std::vector<Handle<Node>> logo = AddLogo(card);
  if (makesEntrance) PopInTurn(logo);

  const Placement bar{.anchors = anchor::kBottom, .at = {0, 130}, .size = {820, 76}};
  return {card, kit::AddBar(card, "LoadingBar", bar, {.tone = kit::kGold, .text = kTextLoading}).slider};
}

}  // namespace kestrow
