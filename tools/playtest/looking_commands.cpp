#include <utility>

#include "playtest/command.h"

namespace kestrow::playtest {
namespace {

Reply Describe(const ScreenItem& item) {
  const glm::ivec2 corner = glm::round(item.rect.min), size = glm::round(item.rect.Size());
  return {{"name", item.name},
          {"text", item.text},
          {"rect", {corner.x, corner.y, size.x, size.y}},
          {"font_size", std::lround(item.fontSize)},
          {"problems", item.problems}};
}

const Command kUi("ui", [](Driver&, Arguments&, Reply& reply) {
  reply["items"] = Reply::array();
  for (const ScreenItem& item : ReadScreen()) reply["items"].push_back(Describe(item));
});

/// Notes each different label that comes up, however briefly.
class Proofreader : public Object {
 public:
  explicit Proofreader(Driver& driver) {
    driver.afterFrame.Add(*this, [this] {
      if (++frames_ % kFramesPerGlance == 0) Glance();
    });
  }

  std::map<std::pair<std::string, std::string>, ScreenItem> seen;

 private:
  static constexpr int kFramesPerGlance = 15;

  void Glance() {
    for (ScreenItem& item : ReadScreen()) {
      if (item.isControl) continue;
      // Anything that slides or pops in is off the screen for a moment: a label is cut by the edge only if it
      // stood still there since the last glance.
      const Rect lastRect = std::exchange(lastRects_[{item.name, item.text}], item.rect);
      if (lastRect != item.rect) std::erase(item.problems, "off screen");
      // A label that fits later still overflowed when it was first seen: its problems are kept.
      auto [sighting, isFirst] = seen.try_emplace({item.name, item.text}, item);
      if (isFirst) continue;
      for (const std::string& problem : sighting->second.problems) {
        if (std::ranges::find(item.problems, problem) == item.problems.end())
          item.problems.push_back(problem);
      }
      sighting->second = std::move(item);
    }
  }

  int frames_ = 0;
  std::map<std::pair<std::string, std::string>, Rect> lastRects_;
};

const Command kProofread("proofread", [](Driver& driver, Arguments&, Reply& reply) {
  static Proofreader reader(driver);
  reply["items"] = Reply::array();
  for (const auto& [key, item] : std::exchange(reader.seen, {})) reply["items"].push_back(Describe(item));
});

const Command kShot("shot", [](Driver& driver, Arguments& arguments, Reply&) {
  driver.Shot().SavePng(arguments.Rest());
});

const Command kFilm("film", [](Driver& driver, Arguments& arguments, Reply&) {
  const std::string file = arguments.Word();
  const float seconds = arguments.Number();
  driver.Film(seconds, TruncateToInt(arguments.Number())).SavePng(file);
});

const Command kStats("stats", [](Driver& driver, Arguments&, Reply& reply) {
  const Stats stats = driver.Measure();
  reply["nodes"] = stats.nodes;
  reply["draws"] = stats.draws;
  reply["triangles"] = stats.triangles;
  reply["rss_mib"] = std::round(stats.rssMib * 10) / 10;
});

}  // namespace
}  // namespace kestrow::playtest
