/*
 * Builds a popup with a row for each thing the ad network can report, and keeps the values current
 * while it is open. Each row holds a function that reads the network afresh, and a component that
 * calls it every update and paints the result on a chip. The network is held by reference
 * throughout, so it must outlive the page.
 */
#include "app/service_views/ad_debugger.h"

#include "app/service_views/system_screen.h"
#include "art/ui/kit.h"
#include "platform/ads/local_ad_network.h"

namespace kestrow {
namespace {

using namespace kit;

constexpr int kTextTitle = 10380;
constexpr int kTextService = 10381;
constexpr int kTextCountry = 10382;
constexpr int kTextConsent = 10383;
constexpr int kTextDoNotSell = 10384;
constexpr int kTextFirstFormat = 10385;  ///< Four, in the order of AdFormat.
constexpr int kTextReady = 10389;
constexpr int kTextNotReady = 10390;
constexpr int kTextYes = 10391;
constexpr int kTextNo = 10392;
constexpr int kTextNotSet = 10393;

struct Reading {
  Text text;
  Tone tone = kBlue;
};

Reading Readiness(bool ready) { return ready ? Reading{kTextReady, kGreen} : Reading{kTextNotReady, kSlate}; }

// Tells "never answered" from "no": an empty flag gives a slate chip, false a red one.
Reading Flag(std::optional<bool> flag) {
  if (!flag) return {kTextNotSet, kSlate};
  return *flag ? Reading{kTextYes, kGreen} : Reading{kTextNo, kRed};
}

/// Keeps a row's value up to date: loads go on while the page is open.
class LiveReading final : public Component {
 public:
  std::function<Reading()> read;
  Handle<Plate> chip;
  Handle<Label> label;

 private:
  // Fills the chip at once instead of showing an empty one until the first update. AddRow must
  // have set all three fields by then, since calling an empty std::function throws.
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override {
    const Reading reading = read();
    chip->style.tone = reading.tone;
    reading.text.ShowOn(*label);
  }
};

void AddRow(Node& list, std::string name, int caption, std::function<Reading()> read) {
  Node& row = AddPlate(list, std::move(name), {.size = {820, 112}}, Matte(kMist)).GetNode();
  AddText(row, "Caption", Stretched({32, 16, 330, 8}), caption,
          Plain(kBodyText, palette::kInk, TextAlign::Left));
  auto& live = row.Add<LiveReading>();
  live.read = std::move(read);
  // The chip covers 16 to 312 from the right edge (164 give or take 148), which the caption's
  // inset of 330 leaves free.
  live.chip = AddPlate(row, "Chip", {anchor::kRight, {-164, 5}, {296, 78}}, Matte(kBlue, 26));
  live.label = AddText(live.chip->GetNode(), "Value", Stretched({14, 12, 14, 4}), "", Outlined(38));
}

}  // namespace

Button& BuildAdDebugger(Node& canvas, LocalAdNetwork& ads) {
  const PopupParts popup =
      AddPopup(canvas, "Page", {.title = kTextTitle, .size = {960, 1240}, .closeName = kDismissButton});
  Node& list =
      AddElement<ColumnLayout>(*popup.page, "Rows", Stretched(), LineOptions{.spacing = 16}).GetNode();
  AddRow(list, "Service", kTextService, [&ads] { return Readiness(ads.IsInitialized()); });
  AddRow(list, "Country", kTextCountry, [&ads] { return Reading{ads.CountryCode()}; });
  AddRow(list, "Consent", kTextConsent, [&ads] { return Flag(ads.UserConsent()); });
  AddRow(list, "DoNotSell", kTextDoNotSell, [&ads] { return Flag(ads.DoNotSell()); });
  for (const AdFormat format : kAdFormats) {
    // The caption's number is the format's value added to the first: value 2 gives 10387. Four
    // formats end at 10388, and a fifth would run into kTextReady.
    AddRow(list, std::string(NameOf(format)), kTextFirstFormat + static_cast<int>(format),
           [&ads, format] { return Readiness(ads.IsReady(format)); });
  }
  popup.close->clicked.Add([&ads] { ads.CloseDebugger(); });
  return *popup.close;
}

}  // namespace kestrow
