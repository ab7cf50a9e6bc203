/*
 * Maps the text of a record's field to a wanted person through a fixed table.
 */
#include "minigames/common/wanted_records.h"

#include "engine/data/record.h"

namespace kestrow {

std::optional<WantedPersonEnum> ReadWanted(const Record& name) {
  using enum WantedPersonEnum;
  // Absence is settled first, so Choice is asked only about a field that is there.
  if (!name.Exists()) return std::nullopt;
  // Each text spells out its enumerator, but nothing ties the two together. A person missing from
  // this table cannot be named in a record.
  return name.Choice<WantedPersonEnum>({{"Level_ReadPlate_Ulkucudayi", Level_ReadPlate_Ulkucudayi},
                                        {"Level_Xray_HapMan", Level_Xray_HapMan},
                                        {"LevelStreetCop_Brezzan", LevelStreetCop_Brezzan},
                                        {"LevelStreetCop_Bodyguard", LevelStreetCop_Bodyguard},
                                        {"LevelPullOver_Regularman", LevelPullOver_Regularman},
                                        {"LevelStreetCop_lsdMan", LevelStreetCop_lsdMan},
                                        {"LevelStreetCop_Thief", LevelStreetCop_Thief},
                                        {"Xray_Tunsel", Xray_Tunsel},
                                        {"LevelStreetCop_Holvik", LevelStreetCop_Holvik}});
}

}  // namespace kestrow
