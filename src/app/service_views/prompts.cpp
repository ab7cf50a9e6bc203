/*
 * Builds the permission, consent and rating questions on one shared page: a title, a question, and
 * a no and a yes button below. Each builder adds its own picture or row of stars at the top, and
 * connects both buttons to the service that asked. An answer only changes that service's state;
 * nothing here closes the page. The services are captured by reference and must outlive it.
 */
#include "app/service_views/prompts.h"

#include "app/service_views/system_screen.h"
#include "art/ui/kit.h"
#include "platform/ads/local_ad_network.h"
#include "platform/notifications/local_notifications.h"
#include "platform/rating/local_rate_prompt.h"

namespace kestrow {
namespace {

using namespace kit;

struct Wording {
  int title;
  int question;
  int no;
  int yes;
};

constexpr Wording kPermissionWording{10360, 10361, 10362, 10363};
constexpr Wording kConsentWording{10364, 10365, 10366, 10367};
constexpr Wording kRatingWording{10368, 10369, 10370, 10371};

constexpr int kMostStars = 5;
const Vec2 kPictureAt{0, -150};

struct Prompt {
  Node& page;
  Button& no;
  Button& yes;
};

/// Leaves the top of the page for a picture.
Prompt AddPrompt(Node& canvas, const Wording& wording, std::string yesName) {
  Node& page = *AddPopup(canvas, "Prompt",
                         {.title = wording.title, .size = {920, 900}, .at = {0, -60}, .closeName = ""})
                    .page;
  // The insets keep the question clear of its neighbours: the buttons reach 178 from the bottom
  // (108 + 70), under its 200, and the picture's disc reaches 265 from the top (150 + 115), under
  // its 280.
  AddText(page, "Question", Stretched({44, 200, 44, 280}), wording.question, Plain(46));
  const auto addAnswer = [&](std::string name, float x, Tone tone, int text) -> Button& {
    return *AddButton(page, std::move(name), {anchor::kBottom, {x, 108}, {380, 140}},
                      {.tone = tone, .text = text, .textSize = 50})
                .button;
  };
  // Braced initialisers run from left to right, so the no button is added before the yes button.
  return {page, addAnswer(kDismissButton, -202, kSlate, wording.no),
          addAnswer(std::move(yesName), 202, kGreen, wording.yes)};
}

void AddPicture(Node& page, std::string_view emoji) {
  const BoxStyle disc{.fill = palette::kMist, .radius = kFullyRound};
  Node& holder = AddShape(page, "Disc", {anchor::kTop, kPictureAt, Vec2(230)}, disc).GetNode();
  AddIcon(holder, "Picture", Stretched(36), EmojiSprite(emoji)).GetNode().Add<PlayWhenShown>(Wiggle);
}

/// A row of stars, lit up to the one that was touched.
class StarChoice final : public Component {
 public:
  std::vector<Handle<Image>> stars;
  Handle<Button> send;

  int Chosen() const { return chosen_; }

  // Needs `send` and all kMostStars stars in place, as it goes through the whole row each time. A
  // count of 3 lights stars 0 to 2, which bump 0, 0.04 and 0.08 seconds in, and dims the other
  // two.
  void Choose(int count) {
    chosen_ = count;
    send->interactable = count > 0;
    for (int i = 0; i < kMostStars; ++i) {
      stars[i]->greyscale = i < count ? 0 : 1;
      stars[i]->color.a = i < count ? 1 : 0.5f;
      if (i < count) Bump(stars[i]->GetNode()).SetDelay(0.04f * i);
    }
  }

 private:
  int chosen_ = 0;
};

StarChoice& AddStars(Node& page, Button& send) {
  auto& choice = AddElement<StarChoice>(page, "Stars", {anchor::kTop, kPictureAt, {750, 150}});
  choice.send = send;
  for (int count = 1; count <= kMostStars; ++count) {
    const Placement place{anchor::kLeft, {150.0f * count - 75, 0}, Vec2(146)};
    Button& star = AddElement<Button>(choice.GetNode(), "Star" + std::to_string(count), place);
    choice.stars.emplace_back(AddIcon(AddPressBody(star), "Icon", Stretched(), Icon::Star));
    // `count` is captured by value, because the loop's variable is gone by the time a star is
    // touched.
    star.clicked.Add([&choice, count] { choice.Choose(count); });
  }
  // Comes after the loop, once every star exists. It dims the row and locks the send button until
  // a star has been touched.
  choice.Choose(0);
  return choice;
}

}  // namespace

Button& BuildPermissionPrompt(Node& canvas, LocalNotifications& notifications) {
  const Prompt prompt = AddPrompt(canvas, kPermissionWording, "AllowButton");
  AddPicture(prompt.page, "🔔");
  prompt.yes.clicked.Add([&notifications] { notifications.AnswerPrompt(true); });
  prompt.no.clicked.Add([&notifications] { notifications.AnswerPrompt(false); });
  return prompt.no;
}

Button& BuildConsentForm(Node& canvas, LocalAdNetwork& ads) {
  const Prompt prompt = AddPrompt(canvas, kConsentWording, "AgreeButton");
  AddPicture(prompt.page, "🛡️");
  prompt.yes.clicked.Add([&ads] { ads.AnswerConsentForm(true); });
  prompt.no.clicked.Add([&ads] { ads.AnswerConsentForm(false); });
  return prompt.no;
}

Button& BuildRatePrompt(Node& canvas, LocalRatePrompt& rating) {
  const Prompt prompt = AddPrompt(canvas, kRatingWording, "SendButton");
  const StarChoice& stars = AddStars(prompt.page, prompt.yes);
  // `stars` refers to the component on the page, not to a local, so it is still there at the click
  // and gives the choice as it stands then. The lock on the button keeps this between 1 and 5, and
  // leaves 0 to mean a refusal.
  prompt.yes.clicked.Add([&rating, &stars] { rating.Answer(stars.Chosen()); });
  prompt.no.clicked.Add([&rating] { rating.Answer(0); });
  return prompt.no;
}

}  // namespace kestrow
