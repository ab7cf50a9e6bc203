/*
 * Draws the newspaper of the lost-level panel and animates its arrival. Two sheets lie on a common
 * parent, and the upper one carries the masthead, two headlines in one spot, a photo, dummy print
 * and a stamp. The manager gets both headlines and shows the neutral one when it has no other. Two
 * animations start as the paper is shown, and the stamp's delay is reckoned from the spin's
 * length, so that it strikes after the paper has settled.
 */
#include "shell/end_panels/newspaper.h"

#include "art/ui/kit.h"
#include "core/util/sound/sound_manager.h"
#include "shell/end_panels/officer_pictures.h"

namespace kestrow {
namespace {

constexpr int kTextMasthead = 10750;
constexpr int kTextNeutralHeadline = 10751;
constexpr int kTextFailed = 10752;

const Vec2 kPageSize{920, 860};
constexpr Color kNewsprint = Rgb(0xfbf4e2);
constexpr Color kSmallPrint = Rgb(0xc9c2b4);
constexpr float kTilt = 2.5f;
constexpr float kSpinSeconds = 0.55f;

Tween SpinIn(Node& node) {
  SoundManager::Play(WhichSound::Woosh);
  // Grows the paper while it unwinds two full turns: at t = 0 it has no size and stands at 722.5
  // degrees, halfway it is half size at 362.5, and it ends at full size, tilted by 2.5.
  const auto show = [&node](float t) { node.SetLocalScale(t).SetLocalEuler({0, 0, kTilt + 720 * (1 - t)}); };
  // Sets the starting pose at once, so the paper is not seen at full size before the tween's first
  // step.
  show(0);
  return tween::Value(node, 0, 1, kSpinSeconds, show).SetUnscaled();
}

/// Comes down on the page once that has landed.
Tween Slam(Node& stamp) {
  // Relies on the Group that AddStamp adds, which fades the stamp's border and lettering together.
  auto& group = stamp.Require<Group>();
  const auto show = [&stamp, &group](float t) {
    stamp.SetLocalScale(Lerp(3.0f, 1.0f, t));
    group.alpha = t;
  };
  // Keeps the stamp invisible through its delay.
  show(0);
  // The blow shakes the upper sheet, which is the stamp's parent. The paper's own scale belongs to
  // SpinIn, and the sheet beneath stays still.
  const auto land = [&page = *stamp.Parent()] {
    SoundManager::Play(WhichSound::Tekme);
    tween::PunchScale(page, Vec3(-0.04f), 0.25f).SetUnscaled();
  };
  // Starts 0.55 + 0.25 = 0.8 s after the panel is shown and lands at 0.98 s.
  return tween::Value(stamp, 0, 1, 0.18f, show)
      .SetDelay(kSpinSeconds + 0.25f)
      .SetEase(Ease::InQuad)
      .SetUnscaled()
      .OnComplete(land);
}

Node& AddSheet(Node& paper, Color color, float tilt) {
  return AddShape(paper, "Sheet", Stretched(),
                  {.fill = color, .radius = 18, .outline = kit::kOutline, .outlineColor = palette::kInk})
      .GetNode()
      .SetLocalEuler({0, 0, tilt});
}

void AddRule(Node& page, float y, float thickness) {
  AddShape(page, "Rule", {anchor::kTop, {0, y}, {830, thickness}}, {.fill = palette::kInk});
}

void AddMasthead(Node& page) {
  kit::AddText(page, "Masthead", {anchor::kTop, {0, -76}, {640, 90}}, kTextMasthead,
               kit::Plain(62, palette::kDeepRed));
  for (const float x : {-370.0f, 370.0f})
    kit::AddIcon(page, "Siren", {anchor::kTop, {x, -74}, {76, 76}}, EmojiSprite("🚨"));
  AddRule(page, -134, 8);
  AddRule(page, -148, 3);
  AddRule(page, -416, 3);
}

Label& AddHeadline(Node& page, std::string name, const kit::Text& text) {
  Label& headline =
      kit::AddText(page, std::move(name), {anchor::kTop, {0, -282}, {830, 240}}, text, kit::Plain(96));
  headline.format.lineSpacing = 1.05f;
  return headline;
}

void AddPhoto(Node& page) {
  Node& frame = AddShape(page, "PhotoFrame", {anchor::kBottomLeft, {255, 232}, {420, 376}},
                         {.fill = palette::kSilver,
                          .fillBottom = palette::kSlate,
                          .outline = 5,
                          .outlineColor = palette::kInk})
                    .GetNode();
  Image& photo = kit::AddIcon(frame, "Photo", Stretched(5));
  photo.greyscale = 0.45f;
  ShowPlayersOfficer(
      photo.GetNode(),
      {"SadIdle",
       0,
       Expression::Sad,
       {.width = 410, .height = 366, .yaw = -14, .pitch = -8, .focus = PictureFocus{{0, 1.3f, 0.1f}, 1.1f}}});
}

void AddSmallPrint(Node& page) {
  constexpr float kLineWidths[] = {380, 380, 380, 250, 380, 380, 380, 380, 170};
  // Nine bars step down by 43 from 404 to 60. The short fourth and ninth look like the ends of
  // paragraphs, and the pivot on the left edge keeps every bar flush at 495 whatever its width.
  for (float y = 404; const float width : kLineWidths) {
    AddShape(page, "Print", {anchor::kBottomLeft, {495, y}, {width, 18}, {0, 0.5f}},
             {.fill = kSmallPrint, .radius = 9});
    y -= 43;
  }
}

void AddStamp(Node& page) {
  Node& stamp =
      AddShape(
          page, "Stamp", {anchor::kBottomRight, {-245, 200}, {440, 160}},
          {.fill = kNewsprint.WithAlpha(0.85f), .radius = 26, .outline = 14, .outlineColor = palette::kRed})
          .GetNode()
          .SetLocalEuler({0, 0, 13});
  kit::AddText(stamp, "Verdict", Stretched({30, 16, 30, 16}), kTextFailed, kit::Plain(96, palette::kRed));
  stamp.Add<Group>();
  stamp.Add<kit::PlayWhenShown>(Slam);
}

}  // namespace

void AddNewspaper(Node& parent, FailPanelManager& panel) {
  Node& paper = AddRect(parent, "Newspaper", {.size = kPageSize});
  // Added before the page so that it lies underneath. Darker and turned by -5.5 degrees, it shows
  // at the edges as a second sheet.
  AddSheet(paper, palette::Darker(kNewsprint, 0.18f), -5.5f);
  Node& page = AddSheet(paper, kNewsprint, 0);
  AddMasthead(page);
  panel.newTitle = AddHeadline(page, "Headline", "");
  // Shares its place and size with the headline above. SetHeadline activates it only while that
  // one is empty, so the two do not overlap.
  panel.neutralTitle = AddHeadline(page, "NeutralHeadline", kTextNeutralHeadline).GetNode();
  AddPhoto(page);
  AddSmallPrint(page);
  AddStamp(page);
  paper.Add<kit::PlayWhenShown>(SpinIn);
}

}  // namespace kestrow
