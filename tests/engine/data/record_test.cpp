/*
 * Parses small JSON texts and checks both what the typed readers return and which error a bad
 * text, a wrong type or a missing file raises.
 */
#include "engine/data/record.h"

#include <gmock/gmock.h>

#include "engine/base/fatal_error.h"

namespace kestrow {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const char* const kBags =
    R"({"bags": [{"weight": 12.5, "at": [1, 2, 3], "tint": "#ff000080"}, {"weight": "x"}]})";

TEST(Record, ReadsFieldsAndFallsBackOnlyForAbsentOnes) {
  const Record bags = Record::Parse(kBags, "bags.json")["bags"];
  EXPECT_EQ(bags[0]["weight"].Float(), 12.5f);
  EXPECT_EQ(bags[0]["at"].Vector3(), Vec3(1, 2, 3));
  EXPECT_EQ(bags[0]["tint"].Colour(), Rgb(0xff0000, 128 / 255.0f));
  // A missing element gives a record that can still be indexed, so the fallback is reached at the
  // end of the chain.
  EXPECT_EQ(bags[7]["deep"]["count"].Int(4), 4);
  // The field is there but holds a string, so the fallback does not apply.
  EXPECT_THROW(bags[1]["weight"].Float(1), RecordError);
  EXPECT_THROW(bags[0]["weight"].Int(), RecordError);
}

TEST(Record, ErrorsNameTheSourceAndTheField) {
  const Record root = Record::Parse(kBags, "bags.json");
  EXPECT_THAT([&] { root["bags"].List([](const Record& bag) { return bag["weight"].Float(); }); },
              ThrowsMessage<RecordError>("bags.json: bags[1].weight: expected a number"));
  EXPECT_THAT([] { Record::Load("nowhere.json"); }, ThrowsMessage<FatalError>(HasSubstr("nowhere.json")));
}

TEST(Record, RefusesHostileText) {
  EXPECT_THROW(Record::Parse("{\"a\":", "reply"), RecordError);
  // The brackets balance, so it is the depth that is refused.
  EXPECT_THROW(Record::Parse(std::string(100000, '[') + std::string(100000, ']'), "reply"), RecordError);
  // This is 2^32, which would become 0 if cut to 32 bits.
  EXPECT_THROW(Record::Parse("4294967296", "reply").Int(), RecordError);
  EXPECT_THROW(Record::Parse("1e300", "reply").Long(), RecordError);
}

}  // namespace
}  // namespace kestrow
