/*
 * Checks that a record's "wanted" field becomes a person only by its full name, and that a missing
 * field and a null both mean nobody.
 */
#include "minigames/common/wanted_records.h"

#include <gmock/gmock.h>

#include "engine/data/record.h"

namespace kestrow {
namespace {

using testing::ThrowsMessage;

// The name "person" given to Parse is what error messages start with, followed by the field, as in
// "person: wanted: ...".
std::optional<WantedPersonEnum> Read(std::string_view json) {
  return ReadWanted(Record::Parse(json, "person")["wanted"]);
}

TEST(ReadWanted, ReadsEveryPersonByNameAndRefusesOthers) {
  EXPECT_EQ(Read(R"({"wanted": "Level_ReadPlate_Ulkucudayi"})"),
            WantedPersonEnum::Level_ReadPlate_Ulkucudayi);
  EXPECT_EQ(Read(R"({"wanted": "Xray_Tunsel"})"), WantedPersonEnum::Xray_Tunsel);
  EXPECT_EQ(Read(R"({"wanted": "LevelStreetCop_Holvik"})"), WantedPersonEnum::LevelStreetCop_Holvik);
  EXPECT_EQ(Read(R"({"wanted": null})"), std::nullopt);
  EXPECT_EQ(Read("{}"), std::nullopt);
  EXPECT_THAT([] { Read(R"({"wanted": "Holvik"})"); },
              ThrowsMessage<RecordError>(R"(person: wanted: "Holvik" is not one of the choices)"));
  EXPECT_THROW(Read(R"({"wanted": 7})"), RecordError) << "a number says nothing of whom it means";
}

}  // namespace
}  // namespace kestrow
