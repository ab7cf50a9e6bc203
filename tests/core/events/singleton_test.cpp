/*
 * Checks how a singleton is found, remembered and forgotten as its nodes are added, destroyed or
 * switched off.
 */
#include "core/events/singleton.h"

#include "support/engine_fixture.h"

namespace kestrow {
namespace {

class Manager : public Singleton<Manager> {};

class QuietManager : public Singleton<QuietManager> {
  // Overriding the hook with nothing keeps the base from noting the object on creation.
  void OnCreate() override {}
};

using SingletonTest = EngineFixture;

TEST_F(SingletonTest, RemembersTheFirstAndFindsAnotherOnceThatIsGone) {
  EXPECT_FALSE(Manager::Instance());
  Manager& first = root.AddChild("First").Add<Manager>();
  Manager& second = root.AddChild("Second").Add<Manager>();
  // Puts the second one first among the siblings, so a fresh search in tree order would meet it
  // before the remembered one.
  second.GetNode().SetSiblingIndex(0);
  EXPECT_EQ(Manager::Instance().Get(), &first);

  first.GetNode().DestroyNow();
  // Exists does not search, so it stays false until Instance has found the second one.
  EXPECT_FALSE(Manager::Exists());
  EXPECT_EQ(Manager::Instance().Get(), &second);
  engine.Quit();
  EXPECT_FALSE(Manager::Exists());
}

TEST_F(SingletonTest, OneThatSkipsTheHookIsKnownOnlyOnceFoundOnAnActiveNode) {
  root.Add<QuietManager>();
  EXPECT_FALSE(QuietManager::Exists());
  root.SetActive(false);
  EXPECT_FALSE(QuietManager::Instance());
  root.SetActive(true);
  EXPECT_TRUE(QuietManager::Instance());
  EXPECT_TRUE(QuietManager::Exists());
}

}  // namespace
}  // namespace kestrow
