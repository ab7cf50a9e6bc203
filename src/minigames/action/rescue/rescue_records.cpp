/*
 * Turns levels/rescue.json into records, testing values as they are read and calling Fail on the
 * record that breaks a rule. Paths are read before levels, since a level is checked against the
 * points of its path. The other public functions answer questions about the data: which weapon or
 * armour belongs to an id or type, how many bots or guns one level needs at most, and where the
 * player stands.
 */
#include "minigames/action/rescue/rescue_records.h"

#include <map>

#include "engine/base/log.h"
#include "engine/data/record.h"
#include "minigames/action/rescue/rescue_table.h"

namespace kestrow::Rescue {
namespace {

ArmorType ReadArmorType(const Record& name) {
  using enum ArmorType;
  return name.Choice<ArmorType>({{"none", none}, {"helmet", helmet}, {"chestArmor", chestArmor}});
}

RescueBotData ReadBotData(const Record& stats) {
  RescueBotData data;
  data.maxHealth = stats["maxHealth"].Int();
  data.reloadDuration = stats["reloadDuration"].Float(2);
  data.fireRate = stats["fireRate"].Float(1);
  data.attackDamage = stats["attackDamage"].Int(10);
  data.succesfulFireChange = stats["succesfulFireChange"].Float(1);
  return data;
}

const WeaponData& ReadBotWeapon(const Record& id) {
  const WeaponData& weapon = WeaponOfID(id.Int());
  // An unknown id comes back from WeaponOfID as the first weapon, whose own id differs; without
  // this comparison a wrong id could pass as that gun.
  if (weapon.weaponID != id.Int() ||
      (weapon.type != WeaponType::pistol && weapon.type != WeaponType::rifle)) {
    id.Fail("a bot carries the basic pistol (1) or rifle (2), which its hand is posed for");
  }
  return weapon;
}

// A bot names its stats by key, so several can share one entry. Without a patrol or a
// toRunPosition it gets its starting position for them, and a startState other than Combat reads
// as Patrol.
BotProfileScriptable ReadBot(const Record& bot, const Record& stats) {
  const Record patrol = bot["patrol"];
  const Vec3 at = bot["startingPosition"].Vector3();
  return {.BotId = bot["BotId"].Int(),
          .pathID = bot["pathID"].Int(),
          .willComeLater = bot["willComeLater"].Bool(false),
          .isIdleWaiting = bot["isIdleWaiting"].Bool(false),
          .BotData = ReadBotData(stats[bot["BotData"].Text()]),
          .weaponData = ReadBotWeapon(bot["weapon"]),
          .armorType = bot["armorType"].Exists() ? ReadArmorType(bot["armorType"]) : ArmorType::none,
          .startState = bot["startState"].Text("Patrol") == "Combat" ? BotState::Combat : BotState::Patrol,
          .startingPosition = at,
          .startingRotation = {0, bot["turn"].Float(180), 0},
          .toRunPosition = bot["toRunPosition"].Vector3(at),
          .patrolPoint1 = patrol.Exists() ? patrol[0].Vector3() : at,
          .patrolPoint2 = patrol.Exists() ? patrol[1].Vector3() : at};
}

PathPointRecord ReadPoint(const Record& point) {
  return {.hasCover = point["hasCover"].Bool(false),
          .movementDuration = point["movementDuration"].Float(5),
          .WaitDuration = point["WaitDuration"].Float(0.5f),
          .pointPosition = point["pointPosition"].Vector3(),
          .lookRotation = point["lookRotation"].Vector3()};
}

std::vector<PathPointRecord> ReadPath(const Record& path) {
  std::vector<PathPointRecord> points = path.List(ReadPoint);
  // Point 0 is the start and point 1 the first fight, so two points are the least that leave
  // anywhere to fight.
  if (points.size() < 2) path.Fail("a path has a start and at least one fighting point");
  return points;
}

/// Every fighting point that waits for reinforcements must have somebody there to start with, or nothing
/// would ever die there and the point could not be cleared.
void CheckWaves(const Record& where, const LevelData& level, int points) {
  std::map<int, int> starting;
  for (const BotProfileScriptable& bot : level.botProfiles) {
    if (bot.pathID < 1 || bot.pathID >= points)
      where.Fail("a bot's pathID must name a fighting point of its path");
    if (!bot.willComeLater) ++starting[bot.pathID];
    // The player's first shot is heard once a level: whoever comes later must come fighting.
    if ((bot.pathID > 1 || bot.willComeLater) && bot.startState != BotState::Combat) {
      where.Fail("a bot of a later point, or a reinforcement, starts in Combat");
    }
    // A standing player takes a sixth, rounded down.
    if (bot.BotData.attackDamage < 6) where.Fail("an attackDamage below 6 never hurts a standing player");
  }
  for (int point = 1; point < points; ++point) {
    // A point missing from the map reads as 0. With 4 points and starting bots at 1 and 3 only,
    // point 2 fails, whether or not a reinforcement is due there.
    if (starting[point] == 0) where.Fail(fmt::format("fighting point {} has nobody to start with", point));
  }
}

DummyRecord ReadDummy(const Record& dummy) {
  return {.position = dummy["position"].Vector3(),
          .turn = dummy["turn"].Float(0),
          .health = dummy["health"].Int()};
}

}  // namespace

const WeaponData& WeaponOfID(int weaponID) {
  const std::vector<WeaponData>& weapons = Weapons();
  for (const WeaponData& weapon : weapons) {
    if (weapon.weaponID == weaponID) return weapon;
  }
  return weapons.front();
}

int WeaponIndexOf(int weaponID) {
  const std::vector<WeaponData>& weapons = Weapons();
  // Subtracting addresses gives the index because WeaponOfID returns a reference into this same
  // list, not a copy; an unknown id gives 0.
  return static_cast<int>(&WeaponOfID(weaponID) - weapons.data());
}

const ArmorData& RescueRecords::Armor(ArmorType type) const {
  for (const ArmorData& armor : armors) {
    if (armor.armorType == type) return armor;
  }
  // Static, so that the reference outlives the call. A type with no entry, none included, gets an
  // amount of 0.
  static const ArmorData none;
  return none;
}

std::vector<int> RescueRecords::BotsOfEachKind() const {
  std::vector<int> most;
  for (const LevelData& level : levels) {
    std::vector<int> count;
    for (const BotProfileScriptable& bot : level.botProfiles) {
      if (bot.BotId >= std::ssize(count)) count.resize(bot.BotId + 1);
      ++count[bot.BotId];
    }
    // The list only grows, keeping the maxima so far. Levels with kinds 0, 0, 1 and 1, 1, 2 count
    // {2, 1} and {0, 2, 1}, which gives {2, 2, 1}.
    if (count.size() > most.size()) most.resize(count.size());
    for (std::size_t kind = 0; kind < count.size(); ++kind) most[kind] = std::max(most[kind], count[kind]);
  }
  return most;
}

int RescueRecords::MostCarrying(int weaponID) const {
  std::size_t most = 0;
  for (const LevelData& level : levels) {
    most = std::max<std::size_t>(
        most, std::ranges::count_if(level.botProfiles, [&](const BotProfileScriptable& bot) {
          return bot.weaponData.weaponID == weaponID;
        }));
  }
  return static_cast<int>(most);
}

Vec3 StandingPosition(const std::vector<PathPointRecord>& path, int point) {
  const Vec3 at = path.at(point).pointPosition;
  // With the start at (0, 0, 0) and point 1 at (0, 0, 10), the player stands at (0, 0, 11).
  return point == 1 ? at + Normalized(at - path.at(0).pointPosition) : at;
}

RescueRecords LoadRescueRecords() {
  const Record file = Record::Load("levels/rescue.json");
  RescueRecords records;
  records.paths = file["paths"].List(ReadPath);
  const Record stats = file["BotData"];
  for (const Record& level : file["levels"].Items()) {
    LevelData data{.levelID = level["levelID"].Int()};
    if (data.levelID < 0 || data.levelID >= std::ssize(records.paths))
      level["levelID"].Fail("there is no such path");
    for (const Record& bot : level["botProfiles"].Items()) data.botProfiles.push_back(ReadBot(bot, stats));
    // Waits until all the level's bots are read, since the last of them may be the one that starts
    // at a point.
    CheckWaves(level, data, static_cast<int>(records.paths[data.levelID].size()));
    records.levels.push_back(std::move(data));
  }
  for (const auto& [type, amount] : file["armors"].Fields()) {
    // A field name other than helmet is taken as chest armour.
    records.armors.push_back({type == "helmet" ? ArmorType::helmet : ArmorType::chestArmor, amount.Int()});
  }
  // kRescueTable holds the mission counter at this same count, so the file and the constant have
  // to change together.
  if (std::ssize(records.levels) != kLevelCount)
    file["levels"].Fail(fmt::format("the shooter has {} levels", kLevelCount));
  const Record tutorial = file["tutorial"];
  records.tutorialPath = ReadPath(tutorial["path"]);
  records.dummies = tutorial["dummies"].List(ReadDummy);
  // The third falls to end the level; a fourth would end it again.
  if (records.dummies.size() != 3) tutorial["dummies"].Fail("the practice stand has exactly 3 dummies");
  records.offeredWeapon = file["offeredWeapon"].Int();
  return records;
}

}  // namespace kestrow::Rescue
