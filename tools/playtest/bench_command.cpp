#include <map>

#include <sys/resource.h>

#include "engine/frame/frame_diary.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "playtest/command.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"

namespace kestrow::playtest {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kSecondsAtHome = 10;
/// A scene that starts itself and never ends: as long as its bot takes to win.
constexpr float kSecondsOfItsOwn = 40;
/// The splash or the curtain hides a scene's first second, in which its meshes and pictures are made.
constexpr float kWarmUp = 1.2f;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return std::round(values.at(share * (values.size() - 1)) * 100) / 100;
}

double PeakMib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

/// A note that the slowest frames leave out.
constexpr double kNoteworthyMs = 0.2;

/// Draws and times each frame for as long as it lives: as the window draws them, each waiting for the one
/// before to be filled, or, `finishingEach`, each waiting for its own.
class Stopwatch : public Object {
 public:
  explicit Stopwatch(Driver& driver, bool finishingEach = false) : finishingEach_(finishingEach) {
    FrameDiary::Open(true);
    driver.beforeFrame.Add(*this, [this] { start_ = Clock::now(); });
    driver.afterFrame.Add(*this, [this, &driver] { Lap(driver); });
  }
  ~Stopwatch() { FrameDiary::Open(false); }

  std::vector<double> logic, whole;
  /// Of each frame: what it noted, in milliseconds.
  std::vector<Reply> notes;
  gl::DrawTally most;

  /// The `count` frames that stand at `share` of the way from the slowest to the quickest, slowest first,
  /// with what took their time: 0 gives the slowest, 0.5 those of a median frame.
  Reply Ranked(double share, std::size_t count) const {
    std::vector<std::size_t> frames(whole.size());
    std::iota(frames.begin(), frames.end(), 0);
    std::ranges::sort(frames, std::greater{}, [&](std::size_t i) { return whole[i]; });
    count = std::min(count, frames.size());
    const auto first = std::min(static_cast<std::size_t>(share * static_cast<double>(frames.size() - count)),
                                frames.size() - count);
    Reply ranked = Reply::array();
    for (std::size_t i : std::span(frames).subspan(first, count)) {
      ranked.push_back(
          {{"frame", i}, {"ms", Rounded(whole[i])}, {"logic_ms", Rounded(logic[i])}, {"notes", notes[i]}});
    }
    return ranked;
  }

  /// Each kind of note's median over every frame, a frame without it counting as nothing: where a typical
  /// frame's time goes.
  Reply Typical() const {
    std::map<std::string, std::vector<double>> spent;
    for (const Reply& noted : notes) {
      for (const auto& [what, ms] : noted.items()) spent[what].push_back(ms.get<double>());
    }
    Reply typical = Reply::object();
    for (auto& [what, ms] : spent) {
      ms.resize(notes.size(), 0);
      if (const double median = Percentile(ms, 0.5); median > 0) typical[what] = median;
    }
    return typical;
  }

 private:
  static double Rounded(double ms) { return std::round(ms * 100) / 100; }

  void Lap(Driver& driver) {
    logic.push_back(MillisecondsSince(start_));
    FrameDiary::Take();  // What the logic noted is in its own figure.
    finishingEach_ ? driver.DrawAndFinish() : driver.DrawAsTheWindowDoes();
    whole.push_back(MillisecondsSince(start_));
    Reply noted = Reply::object();
    for (const FrameDiary::Entry& entry : FrameDiary::Take()) {
      if (entry.ms < kNoteworthyMs) continue;
      const double sum = noted.contains(entry.what) ? noted[entry.what].get<double>() : 0;
      noted[entry.what] = Rounded(sum + entry.ms);
    }
    notes.push_back(std::move(noted));
    const gl::DrawTally drawn = Renderer::Current().Stats();
    most.draws = std::max(most.draws, drawn.draws);
    most.triangles = std::max(most.triangles, drawn.triangles - drawn.shadowTriangles);
  }

  bool finishingEach_;
  Clock::time_point start_;
};

struct Load {
  double ms, logicMs;
  Reply notes;
};

/// The frame that built the scene, until its first picture is filled.
Load TimeLoad(Driver& driver, bool isHome) {
  Stopwatch watch(driver, true);
  const auto isOpen = [isHome] { return isHome ? bool(GameManager::instance) : Bot::HasOneForOpenLevel(); };
  if (!driver.WaitFor(isOpen, 10) || watch.whole.empty()) {
    throw std::runtime_error("bench must be the first command to run frames, with the --scene that it names");
  }
  Load load{watch.whole.back(), watch.logic.back(), watch.notes.back()};
  driver.Wait(kWarmUp);
  return load;
}

void Bench(Driver& driver, Arguments& arguments, Reply& reply) {
  const std::string scene = arguments.Word();
  const auto slowest = static_cast<std::size_t>(arguments.Number(0));
  const bool isHome = scene == "Home";
  driver.Service("ads", R"({"auto": "finish"})");
  Renderer::Current().spreadsPictures = true;  // As in the window.
  driver.DrawAndFinish();
  const Load load = TimeLoad(driver, isHome);

  Stopwatch watch(driver);
  if (isHome) {
    driver.Wait(kSecondsAtHome);
  } else if (Bot::HasOneForSceneOfItsOwn()) {
    driver.PlayFor(Goal::Win, kSecondsOfItsOwn);  // It has no end panel to play to.
  } else {
    driver.Play(Goal::Win);
  }
  reply["scene"] = scene;
  reply["median_ms"] = Percentile(watch.whole, 0.5);
  reply["p99_ms"] = Percentile(watch.whole, 0.99);
  reply["logic_ms"] = Percentile(watch.logic, 0.5);
  reply["draws"] = watch.most.draws;
  reply["triangles"] = watch.most.triangles;
  reply["load_ms"] = std::round(load.ms);
  reply["rss_mib"] = PeakMib();
  if (slowest == 0) return;
  reply["slowest"] = watch.Ranked(0, slowest);
  reply["middling"] = watch.Ranked(0.5, slowest);
  reply["median_notes"] = watch.Typical();
  reply["load"] = {{"logic_ms", std::round(load.logicMs * 100) / 100}, {"notes", load.notes}};
}

const Command kBench("bench", Bench);

}  // namespace
}  // namespace kestrow::playtest
