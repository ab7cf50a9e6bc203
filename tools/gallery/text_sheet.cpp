/*
 * Photographs the text engine at work: many scripts, outlines, inline markup, emoji and input
 * fields. Two scene builders each create a Page, which stacks rows downwards from the top of a
 * canvas, and fill it through its helpers. The sheet then takes both scenes at two resolutions. A
 * Page lives only while its scene is being built; the nodes it made stay with the scene.
 */
#include "core/localization/right_to_left.h"
#include "engine/text/emoji.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/image.h"
#include "engine/ui/shape.h"
#include "gallery/sheet.h"

namespace kestrow::gallery {
namespace {

constexpr Color kInk = Rgb(0x1d2238);
constexpr TextOutline kInkOutline{.width = 0.09f, .drop = 0.05f, .color = kInk};

/// Stacks rows from the top of the screen.
class Page {
 public:
  explicit Page(Scene& scene) : canvas_(AddCanvas(scene, "Page")) {
    AddShape(canvas_, "Backdrop", Stretched(), {.fill = Rgb(0x2f8cff)});
  }

  // Reads top_ before moving it on, so the order matters. The first row starts at 40; after one
  // 82.8 high, the next starts at 40 + 82.8 + 20 = 142.8. Nothing checks for the bottom of the
  // screen, so a new row can push the last ones off it.
  Node& Row(float height) {
    const Placement placement{
        .anchors = anchor::kTop, .at = {0, -top_}, .size = {1000, height}, .pivot = {0.5f, 1}};
    top_ += height + 20;
    return AddRect(canvas_, "Row", placement);
  }

  Label& Outlined(std::string_view text, float size) {
    return Row(size * 1.15f).Add<Label>(text, TextStyle{.format = {.size = size}, .outline = kInkOutline});
  }

  Node& Card(float height) {
    Node& row = Row(height);
    row.Add<Shape>(BoxStyle{.fill = Rgb(0xf3f6ff), .radius = 24});
    return row;
  }

  // The label is a child of the card, inset by 20, so the card's own shape stays behind it.
  Label& OnPaper(std::string_view text, float height, TextFormat format) {
    return AddLabel(Card(height), "Text", Stretched(20), text, {.format = format, .color = kInk});
  }

 private:
  Node& canvas_;
  float top_ = 40;
};

void BuildScripts(Scene& scene) {
  const std::string samples[] = {"Chào buổi sáng, đội trưởng!",
                                 "İyi günler, çantayı açın. Şoför?",
                                 "Əllər yuxarı, sürücü!",
                                 "Құжаттарыңызды әкеліңіз, өтінем",
                                 "가방을 열어 주세요",
                                 "警察です。バッグを開けて！",
                                 "กรุณาเปิดกระเป๋าที่นี่",
                                 "कृपया अपना बैग खोलिए, श्रीमान",
                                 HebrewSupport::Fix("שָׁלוֹם! יש לך 100 מטבעות"),
                                 ArabicSupport::Fix("السَّلام عليكم! لديك 100 عملة"),
                                 "∞ × 3 ★ 🎁 👮‍♀️ 👍🏽 ✔️"};
  Page page(scene);
  std::string all;
  for (const std::string& sample : samples) {
    page.Outlined(sample, 72);
    // Gathers the samples into one text, so the scripts are also seen mixed within a single label.
    all += sample + '\n';
  }
  page.OnPaper(all, 700, {.size = 40, .lineSpacing = 1.5f});
}

void AddEmojiRow(Page& page) {
  Node& row = page.Row(300);
  // Starts at 0, 80, 176, 296, 456 and 684; the last emoji ends at 984, just inside the row's
  // 1000.
  float x = 0;
  for (const float size : {32, 48, 72, 112, 180, 300}) {
    AddElement<Image>(row, "Emoji",
                      {.anchors = anchor::kLeft, .at = {x, 0}, .size = Vec2(size), .pivot = {0, 0.5f}},
                      EmojiSprite("🚓"));
    x += size + 48;
  }
}

InputField& AddField(Page& page, std::string text) {
  InputField& field = page.Card(96).Add<InputField>(TextStyle{.color = kInk});
  field.Placeholder().SetText("Your name");
  field.SetValue(std::move(text));
  return field;
}

void BuildFeatures(Scene& scene) {
  Page page(scene);
  page.Outlined("PLAY 12", 220);
  page.Outlined("DAILY REWARD", 72).GetNode().SetLocalEuler({0, 0, 2}).SetLocalScale(1.1f);
  page.Outlined("Daily · Spin · Quests · 1,250 · ×1 · 警察 · Русский", 32);
  page.Outlined("Win <color=#ffc531><size=96>250</size></color> 💎 today", 60);
  page.Outlined("Fading away", 60).color.a = 0.5f;
  AddEmojiRow(page);
  const std::string story =
      "This gentleman says that the ticking in his suitcase is a very punctual sandwich.";
  // Stops after 66 of the 81 characters, in the middle of "punctual", as if the text were still
  // being typed out.
  page.OnPaper(story, 210, {.align = TextAlign::Left}).visibleCharacters = 66;
  page.OnPaper(story + " " + story, 150, {});
  AddField(page, "");
  AddField(page, "secret").masked = true;
  AddField(page, story).Focus();
}

const Sheet kText("text", [](Studio& studio) {
  // Both shots are 9:16, the second with twice the pixels each way, so the same layout can be
  // compared at two densities.
  for (const Shot& shot : {Shot{540, 960}, Shot{1080, 1920}}) {
    studio.Screenshot("Scripts", BuildScripts, shot);
    studio.Screenshot("Labels", BuildFeatures, shot);
  }
});

}  // namespace
}  // namespace kestrow::gallery
