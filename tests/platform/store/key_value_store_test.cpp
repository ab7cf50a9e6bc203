/*
 * Tests the store through real files in a temporary folder: values and their types, one holder at
 * a time, damaged files, failed writes and speed. Set leaves a value pending; Flush or the store's
 * destruction writes it, so several tests close a store in an inner scope and reopen the file to
 * see what was saved. A second process that gets killed and a simulated full disk interrupt the
 * writing, and the next read must then show a whole flush or none of it.
 */
#include "platform/store/key_value_store.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <iostream>
#include <numeric>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include "engine/base/fatal_error.h"
#include "engine/math/random.h"
#include "platform/files/data_folder.h"
#include "support/game/full_disk.h"

namespace kestrow {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StoreTest : public testing::Test {
 protected:
  auto RefusalSaying(const std::string& reason) {
    return ThrowsMessage<FatalError>(AllOf(HasSubstr(file.string()), HasSubstr(reason)));
  }
  auto Opening() {
    return [this] { KeyValueStore store(file); };
  }

  /// The name and the bytes of every file in the folder.
  std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> all;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      all[entry.path().filename()] = *files.Read(entry.path().filename().string());
    }
    return all;
  }

  /// The bytes of a sound save of several pages.
  std::string SoundSave() {
    {
      KeyValueStore store(file);
      for (int i = 0; i < 500; ++i) store.Set("key" + std::to_string(i), "a text of some length");
    }
    return *files.Read("save.db");
  }

  /// Another running copy, which counts up in the store for ever. Each flush is noted in `flushed`.
  pid_t StartCounter(volatile int& flushed) {
    // The parent returns with the child's pid; the child never leaves this function and ends by
    // SIGKILL, or by the alarm's signal after 30 seconds if the parent dies first.
    const pid_t child = fork();
    if (child != 0) return child;
    alarm(30);
    KeyValueStore store(file);
    for (int count = store.GetInt("count") + 1;; ++count) {
      store.Set("count", count);
      // Written in the same flush as count, so a difference between the two after a kill shows a
      // flush saved by half.
      store.Set("twin", std::to_string(count));
      store.Flush();
      flushed = count;
    }
  }

  TemporaryFolder folder;
  DataFolder files{folder.Path()};
  std::filesystem::path file = files.PathOf("save.db");
};

TEST_F(StoreTest, KeepsEachValueWithItsType) {
  // The awkward cases include 30.0f, which must not return as an int, "007", which must stay text,
  // and three bytes with a zero inside, hence the explicit length.
  const StoredValues values = {{"int", INT_MIN}, {"whole float", 30.0f},
                               {"float", 0.1f},  {"digits", "007"},
                               {"empty", ""},    {"bytes", std::string("a\0\xff", 3)},
                               {"'); DROP--", 1}};
  {
    KeyValueStore store(file);
    for (const auto& [key, value] : values) store.Set(key, value);
    // NaN equals nothing, itself included, so it can't go through the comparison in the loop.
    store.Set("nan", NAN);
  }
  const KeyValueStore store(file);
  for (const auto& [key, value] : values) EXPECT_THAT(store.Find(key), testing::Pointee(value)) << key;
  EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
  EXPECT_EQ(store.GetInt("digits", -1), -1);
  EXPECT_EQ(store.GetString("missing"), "");
}

TEST_F(StoreTest, DeletesFlushedAndPendingKeys) {
  {
    KeyValueStore store(file);
    store.Set("flushed", 1);
    store.Flush();
    store.Set("pending", 2);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("flushed"));
    store.Set("later", 3);
  }
  const KeyValueStore store(file);
  EXPECT_FALSE(store.HasKey("flushed") || store.HasKey("pending"));
  EXPECT_EQ(store.GetInt("later"), 3);
}

TEST_F(StoreTest, IsHeldAgainstAnotherCopyAndSurvivesItsKilling) {
  // Shared memory lets the parent see the child's writes; an ordinary int would be copied at the
  // fork. Anonymous mappings start at zero.
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  volatile int& flushed = *static_cast<int*>(shared);
  for (int round = 0; round < 12; ++round) {
    const int before = flushed;
    const pid_t child = StartCounter(flushed);
    // Each round lets the child run longer, from its first flush in round 0 to more than 1650
    // counts in round 11, so the kills fall at different moments. The wait gives up after about
    // ten seconds.
    for (int wait = 0; wait < 20'000 && flushed <= before + round * 150; ++wait) usleep(500);
    EXPECT_THAT(Opening(), RefusalSaying("another running copy"));
    kill(child, SIGKILL);
    // Waits until the child is really gone and has let go of the file; the opening below could
    // otherwise be refused.
    waitpid(child, nullptr, 0);

    const KeyValueStore store(file);
    ASSERT_GT(+flushed, before);
    // The kill may fall after Flush but before the child notes it: with 42 in the file and 41 in
    // flushed, the difference is 1.
    EXPECT_THAT(store.GetInt("count") - flushed, testing::AnyOf(0, 1));
    EXPECT_EQ(store.GetString("twin"), std::to_string(store.GetInt("count"))) << "half a flush";
  }
  munmap(shared, sizeof(int));
}

TEST_F(StoreTest, IsHeldFromOpeningEvenIfNothingIsWritten) {
  SoundSave();
  const KeyValueStore first(file);
  EXPECT_THAT(Opening(), RefusalSaying("another running copy"));
}

TEST_F(StoreTest, LeavesADamagedFileUntouched) {
  const std::string sound = SoundSave();
  // In turn: plain text, a file cut in half, the first 16 bytes overwritten, and bytes 4096 to
  // 8191 overwritten while the start stays sound.
  const std::string damaged[] = {
      "these are somebody's notes, and no database at all", sound.substr(0, sound.size() / 2),
      std::string(sound).replace(0, 16, 16, 'x'), std::string(sound).replace(4096, 4096, 4096, '\xAA')};
  for (const std::string& bytes : damaged) {
    files.Replace("save.db", bytes);
    const auto before = Snapshot();
    EXPECT_THAT(Opening(), RefusalSaying("damaged"));
    // Compares the whole folder, so a stray file left by the refused opening fails too.
    EXPECT_TRUE(Snapshot() == before);
  }
}

TEST_F(StoreTest, OpensOrRefusesAMangledFileButNeverCrashes) {
  const std::string sound = SoundSave();
  RandomSource random;
  int refused = 0;
  for (int round = 0; round < 60; ++round) {
    std::string bytes = sound;
    for (int i = 0; i < 3; ++i) random.Pick(bytes) = static_cast<char>(random.Range(0, 256));
    files.Replace("save.db", bytes);
    try {
      KeyValueStore store(file);
    } catch (const FatalError&) {
      ++refused;
      EXPECT_TRUE(files.Read("save.db") == bytes);
    }
  }
  EXPECT_GT(refused, 0);
}

TEST_F(StoreTest, NamesAFileThatCannotBeOpened) {
  std::filesystem::create_directory(file);
  EXPECT_THAT(Opening(), RefusalSaying("unable to open"));
}

TEST_F(StoreTest, AFailedWriteIsReportedAndUndoneWhereverItBreaks) {
  for (rlim_t room = 0; room < 40'000; room += 2500) {
    KeyValueStore store(file);
    // In the first round the 5 is the default; later it is the flushed value, which the failed
    // flush of the round before must not have changed.
    EXPECT_EQ(store.GetInt("gold", 5), 5);
    EXPECT_FALSE(store.HasKey("big"));
    store.Set("gold", 5);
    store.Flush();

    store.Set("gold", 6);
    store.Set("big", std::string(50'000, 'x'));
    std::string report;
    try {
      // Lives only in the try block, so the disk has room again before the catch runs.
      const FullDisk full(room);
      store.Flush();
    } catch (const StoreError& error) {
      report = error.what();
    }
    EXPECT_THAT(report, HasSubstr(file.string()));
    EXPECT_EQ(store.GetInt("gold"), 5);
    store.Set("once there is room again", static_cast<int>(room));
    EXPECT_NO_THROW(store.Flush());
  }
}

TEST_F(StoreTest, TellsItsWatcherOfEachFlushThatReachesTheFile) {
  KeyValueStore store(file);
  std::vector<int> seen;
  store.WatchFlushes([&] { seen.push_back(store.GetInt("gold", -1)); });
  store.Flush();
  store.Set("gold", 5);
  store.Flush();
  store.Set("big", std::string(50'000, 'x'));
  try {
    const FullDisk full(0);
    store.Flush();
  } catch (const StoreError&) {
  }
  EXPECT_THAT(seen, ElementsAre(5)) << "not for a flush with nothing to write, nor for one that failed";
}

TEST_F(StoreTest, AFlushedWriteTakesUnderATenthOfAMillisecond) {
  KeyValueStore store(file);
  std::vector<double> micros;
  for (int i = 0; i < 3000; ++i) {
    const auto start = std::chrono::steady_clock::now();
    // The keys repeat after 232, so most writes replace a value instead of adding one.
    store.Set("key" + std::to_string(i % 232), i);
    store.Flush();
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(micros);
  const double median = micros[micros.size() / 2];  // Unlike the mean, it holds on a busy machine.
  std::cout << "microseconds: median " << median << ", mean "
            << std::accumulate(micros.begin(), micros.end(), 0.0) / micros.size() << ", worst "
            << micros.back() << "\n";
  EXPECT_LT(median, 100);
}

}  // namespace
}  // namespace kestrow
