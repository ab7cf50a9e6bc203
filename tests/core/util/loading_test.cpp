/*
 * Checks the loading helpers for files, assets and scenes, by subscribing to a stream and running
 * frames until its task ends. Outcome turns each result into text, so success and the various
 * failures are compared alike. Scene steps build on each other: a scene is registered, loaded,
 * switched off and on, then unloaded.
 */
#include <fstream>

#include "core/util/loading/load_utils.h"
#include "core/util/loading/scene_utils.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using testing::HasSubstr;

class LoadingTest : public PlatformFixture {
 protected:
  /// Runs frames until the task completes; gives its error, or "ok".
  template <class T>
  std::string Outcome(const Task<T>& task) {
    for (int tries = 0; tries < 5000 && !task.IsCompleted(); ++tries) {
      // The pause gives work outside the frame loop time to finish, and the limit of 5000 tries
      // keeps a task that never completes from hanging the test.
      usleep(1000);
      RunFrames();
    }
    try {
      // Result throws the error that a failed task holds, which is how the message is obtained.
      task.Result();
    } catch (const std::exception& error) {
      return error.what();
    }
    return "ok";
  }
};

TEST_F(LoadingTest, EachSubscriptionReadsTheFileAfresh) {
  const std::filesystem::path path = platform->files.PathOf("note.txt");
  // The stream is made while the file is missing and used again once it exists, so a result kept
  // from the first subscription would fail the test.
  const Stream<std::string> note = LoadUtils::ReadTextFileAsync(path);
  EXPECT_THAT(Outcome(note.Subscribe()), HasSubstr("No such file"));
  EXPECT_THAT(logged, testing::IsEmpty());

  std::ofstream(path) << "two\nlines";
  const Task<std::string> reading = note.Subscribe();
  ASSERT_EQ(Outcome(reading), "ok");
  EXPECT_EQ(reading.Result(), "two\nlines");
}

TEST_F(LoadingTest, AFailedTaskIsLoggedButAMissingAssetIsOnlyEmpty) {
  EXPECT_NE(Outcome(LoadUtils::LoadTextFileAsync(platform->files.PathOf(""))), "ok");
  EXPECT_THAT(logged, testing::ElementsAre(testing::StartsWith("Error reading file: ")));
  // No frame is run before Result, so the asset streams must complete within Subscribe. A missing
  // asset gives an empty result and not an exception.
  EXPECT_FALSE(LoadUtils::LoadSingleProductAsync("nothing.json").Subscribe().Result());
  EXPECT_THAT(*LoadUtils::LoadSingleProductAsync("sounds/music.json").Subscribe().Result(),
              HasSubstr("Chase1"));
}

TEST_F(LoadingTest, ScenesAreLoadedSwitchedAndUnloadedOrSayWhyNot) {
  using namespace SceneUtils;
  // Registering only names the builder; until the scene is loaded, both activating and unloading
  // it fail.
  Scenes::Register("Yard", [](Scene& scene) { scene.AddRoot("Gate"); });
  EXPECT_EQ(Outcome(ActivateSceneAsync("Yard").Subscribe()), "Scene Yard is not loaded");
  EXPECT_EQ(Outcome(UnloadSceneAsync("Yard").Subscribe()), "Failed to unload scene Yard");

  EXPECT_EQ(Outcome(LoadSceneAsync("Yard").Subscribe()), "ok");
  const Handle<Node> gate = Scenes::FindNamed("Gate");
  DeactivateSceneAsync("Yard").Subscribe();
  EXPECT_FALSE(gate->IsActive());
  ActivateSceneAsync("Yard").Subscribe();
  EXPECT_TRUE(gate->IsActive());
  EXPECT_EQ(Outcome(UnloadSceneAsync("Yard").Subscribe()), "ok");
  // The handle turns empty when its node goes with the scene, so it can be tested after the
  // unloading.
  EXPECT_FALSE(gate);

  // Announces one exception to the fixture before loading a scene that was never registered.
  expectedExceptions = 1;
  EXPECT_EQ(Outcome(LoadSceneAsync("Moon").Subscribe()), "Failed to load scene Moon");
}

}  // namespace
}  // namespace kestrow
