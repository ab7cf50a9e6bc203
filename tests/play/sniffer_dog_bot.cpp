/*
 * Plays the dog level with one held thumb and one button. Play runs Search if the guilty suitcase
 * is active, waits until the opened one is shown, and then gives the verdict that suits the wanted
 * outcome. Search steers towards points from FindWay, which floods a grid of half-unit cells laid
 * over the walkable area.
 */
#include <deque>
#include <map>

#include "minigames/airport/sniffer_dog/detection_dog_controller.h"
#include "minigames/airport/sniffer_dog/detection_dog_manager.h"
#include "playtest/bot.h"

namespace kestrow::playtest {
namespace {

using namespace SnifferDog;

using Cell = std::pair<int, int>;
constexpr float kCellSize = 0.5f;

Cell CellAt(Vec3 point) { return {RoundToInt(point.x / kCellSize), RoundToInt(point.z / kCellSize)}; }
Vec3 MiddleOf(Cell cell) { return Vec3(cell.first, 0, cell.second) * kCellSize; }

/// The middles of the free cells on a shortest way, in order.
std::deque<Vec3> FindWay(const WalkableArea& area, Vec3 from, Vec3 to) {
  const Cell start = CellAt(from), goal = CellAt(to);
  // The flood starts at the goal, so each entry names the next cell towards it, and the way can be
  // read from the start without being reversed.
  std::map<Cell, Cell> onwards{{goal, goal}};
  for (std::deque<Cell> open{goal}; !onwards.contains(start); open.pop_front()) {
    if (open.empty()) throw std::runtime_error("there is no way to the suspect");
    const Cell cell = open.front();
    for (const auto& [x, z] : {Cell{0, -1}, {1, 0}, {-1, 0}, {0, 1}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}}) {
      const Cell next{cell.first + x, cell.second + z};
      // The start is let in even if its middle is not walkable; otherwise a search that begins at
      // the edge of the area might find no way.
      if (onwards.contains(next) || (next != start && !area.Contains(MiddleOf(next)))) continue;
      onwards[next] = cell;
      open.push_back(next);
    }
  }
  std::deque<Vec3> way{MiddleOf(start)};
  for (Cell cell = start; cell != goal; cell = onwards[cell]) way.push_back(MiddleOf(onwards[cell]));
  return way;
}

class SnifferDogBot final : public Bot {
  Routine Play() override {
    co_await Seconds(1);
    const DetectionDogController& search = Level<DetectionDogController>();
    if (search.settings.GuiltySuitCase->IsActive()) co_await Search();
    const auto suitcaseIsOpen = [&search] { return search.settings.GuiltyOpenSuitCase->IsActive(); };
    co_await Until(suitcaseIsOpen);
    co_await Seconds(1.5f);
    // Arrests when both sides agree: a guilty traveller when winning, or an innocent one when
    // losing.
    co_await Tap(Level<DetectionDogManager>().IsGuilty() == WantsToWin() ? "ArrestButton" : "LetGoButton");
  }

  Routine Search() {
    const DetectionDogController& search = Level<DetectionDogController>();
    const Vec2 thumb(540, 500);
    std::deque<Vec3> way;
    Down(thumb);
    co_await Seconds(0.1f);
    // Travellers stroll into the way, so it is planned anew now and then.
    for (int frame = 0; search.IsSearching(); ++frame) {
      const Vec3 here = search.settings.segvay->Position();
      // Frame 0 makes the first plan, and the last point is never dropped, so front() below has a
      // point to read.
      if (frame % 180 == 0) way = FindWay(search.settings.walkable, here, search.settings.Guilty->Position());
      while (way.size() > 1 && Distance(way.front(), here) < 0.9f) way.pop_front();
      const Vec3 ahead = Normalized(way.front() - here);
      MoveTo(thumb + Vec2(ahead.x, ahead.z) * 140.0f);
      co_await NextFrame();
    }
    Up();
  }
};

const BotFor<SnifferDogBot> kBot("Level_DogDetection");

}  // namespace
}  // namespace kestrow::playtest
