/*
 * Checks the JSON line written for an outgoing call and the size limit of the file that collects
 * such lines.
 */
#include "platform/calls/call_log.h"

#include <sstream>

#include <gtest/gtest.h>

#include "engine/data/record.h"
#include "platform/files/data_folder.h"

namespace kestrow {
namespace {

TEST(CallLog, WritesParametersInOrderWithTheirKinds) {
  const OutgoingCall call{"analytics",
                          "event",
                          "Test",
                          {{"z", "a\"\n\xff"}, {"y", 1}, {"x", 0.01f}, {"w", std::int64_t{1}}, {"v", true}}};
  // The int and the long both print as 1, so only the types list tells them apart. The byte \xff
  // is not valid UTF-8 and comes out as the replacement character.
  EXPECT_EQ(call.ToJson(), R"({"service":"analytics","call":"event","name":"Test",)"
                           R"("params":{"z":"a\"\n�","y":1,"x":0.01,"w":1,"v":true},)"
                           R"("types":["text","int","float","long","bool"]})");
}

TEST(CallLog, StaysWithinItsSizeAcrossRunsAndKeepsTheNewestWholeLines) {
  const TemporaryFolder folder;
  const DataFolder files(folder.Path());
  int written = 0;
  for (int run = 0; run < 20; ++run) {
    CallLog log(files.PathOf("calls"), 1000);
    for (int i = 0; i < 7; ++i) log.Add({"test", "count", std::to_string(++written)});
    // Read while the log is still open, so the limit holds between runs as well as after them.
    ASSERT_LE(files.Read("calls")->size(), 1000u);
  }

  std::vector<int> kept;
  std::istringstream lines(*files.Read("calls"));
  for (std::string line; std::getline(lines, line);) {
    kept.push_back(std::stoi(Record::Parse(line, "line")["name"].Text()));
  }
  ASSERT_GE(kept.size(), 9u);
  EXPECT_EQ(kept.back(), written);
  // No gaps: if 9 lines were left of the 140 written, the first would be 140 + 1 - 9 = 132.
  EXPECT_EQ(kept.front(), written + 1 - static_cast<int>(kept.size()));
}

}  // namespace
}  // namespace kestrow
