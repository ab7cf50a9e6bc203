/*
 * Runs whole frames of the engine and compares what happened with a string: actions made by Note
 * append a letter to heard when they fire, so the string tells both which callbacks ran and in
 * what order. Loads and unloads take effect in a later frame, so the tests run frames between a
 * request and its result. Two tests at the end do without the fixture: one maps window pixels to
 * screen units, the other repeats a seeded run.
 */
#include "engine/frame/screen.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/routine/delay.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"
#include "support/probe.h"

namespace kestrow {
namespace {

class FrameTest : public EngineFixture {
 protected:
  Action Note(char mark) {
    return [this, mark] { heard += mark; };
  }
  void RegisterScene(const std::string& name, char created, char destroyed) {
    // The name is captured by copy, because the builder runs when the scene is loaded, after this
    // call has returned.
    Scenes::Register(name, [=, this](Scene& scene) {
      scene.AddRoot(name + "Root").Add<Probe>().on = {{"create", Note(created)},
                                                      {"destroy", Note(destroyed)}};
    });
  }

  // Scenes are closed here because their probes still write to heard, which is gone by the time
  // the base destructor runs.
  ~FrameTest() override { engine.CloseScenes(); }

  std::string heard;
};

TEST_F(FrameTest, RunsItsStagesInOrder) {
  // With a step as long as a frame, the single frame below holds one physics step. The actions are
  // set up out of order, so the sequence heard is the engine's own.
  Time::SetPhysicsStep(kFrameSeconds);
  Probe& probe = root.Add<Probe>();
  probe.on = {{"start", Note('2')}, {"step", Note('3')}, {"update", Note('4')}, {"late", Note('8')}};
  tween::Move(root, kUp, 0).OnComplete(Note('7'));
  Delay(0, Note('6'));
  probe.After(0, Note('5'));
  Engine::Post(Note('1'));
  engine.Frame(Note('9'));
  EXPECT_EQ(heard, "123456789");
}

TEST_F(FrameTest, PhysicsStepsKeepTheirPaceInSlowMotionAndSeeEveryPress) {
  int steps = 0, presses = 0;
  root.Add<Probe>().on["step"] = [&] {
    ++steps;
    presses += Pointer::WentDown() && Pointer::IsHeld();
    EXPECT_FLOAT_EQ(Time::Delta(), 0.02f * 0.015f);
  };
  // Clock and step shrink by the same factor, so a step still comes every 0.02 real seconds and 50
  // of them make one second.
  Time::SetScale(0.015f);
  Time::SetPhysicsStep(0.02f * 0.015f);
  for (int i = 0; i < 12; ++i) {
    Tap({1, 1});
    RunFrames(3);
  }
  EXPECT_NEAR(steps, 50, 1);
  EXPECT_EQ(presses, 12);
}

TEST_F(FrameTest, ScenesComeAndGoInALaterFrameAndCanBeHeldBack) {
  RegisterScene("A", 'A', 'a');
  RegisterScene("B", 'B', 'b');
  // The handler is added in time even after Load returns, since completion waits for a later
  // frame.
  Scenes::Load("A")->completed.Add(Note('1'));
  EXPECT_EQ(heard, "");
  RunFrames();

  const Handle<Node> kept = Scenes::FindNamed("ARoot")->AddChild("Kept");
  Scenes::KeepAcrossScenes(*kept);
  const auto load = Scenes::Load("B", LoadMode::Alone);
  load->allowActivation = false;
  RunFrames(3);
  EXPECT_EQ(heard, "A1");
  load->allowActivation = true;
  RunFrames();

  Scenes::Unload("B")->completed.Add(Note('2'));
  EXPECT_NE(Scenes::FindNamed("BRoot"), nullptr);
  RunFrames();
  EXPECT_EQ(heard, "A1aBb2");
  EXPECT_TRUE(kept && kept->IsActive());
}

TEST_F(FrameTest, ASceneThatCannotBeBuiltCompletesEmpty) {
  const auto load = Scenes::Load("Nowhere");
  RunFrames();
  expectedExceptions = 1;
  EXPECT_TRUE(load->isDone && !load->scene);
}

TEST_F(FrameTest, AnOverlaySuspendsEverythingButItselfAnswersAndRealTime) {
  Time::SetScale(0.01f);
  Node& card = Scenes::Open("Ad", {}, SceneKind::Overlay).AddRoot("Card");
  card.Add<Probe>().After(0.5f, Note('o'));
  root.Add<Probe>().After(0, Note('g'));
  tween::Move(root, kUp, 0).SetUnscaled().OnComplete(Note('t'));
  Delay(0, Note('d'));
  Delay(0.2f, Note('r'), TimeBase::Real);
  Engine::Post(Note('p'));
  // At scale 0.01 the card's half second would take 50 real seconds, so hearing 'o' within one
  // shows that the overlay ignores the scale.
  RunSeconds(1);
  EXPECT_EQ(heard, "pro");
  Scenes::Unload("Ad");
  RunFrames(2);
  EXPECT_THAT(heard.substr(3), testing::UnorderedElementsAre('g', 't', 'd'));
}

TEST(Screen, GrowsOneWayAndThenGetsBars) {
  // Each case is window width, window height, screen size and the bar's offset in pixels. In a
  // 1920 by 960 window, 1440 by 1920 units take up 720 by 960 pixels, which leaves (1920 - 720) /
  // 2 = 600 on each side.
  const std::tuple<int, int, Vec2, Vec2> cases[] = {
      {540, 960, {1080, 1920}, {0, 0}},    {540, 1200, {1080, 2400}, {0, 0}},
      {768, 1024, {1440, 1920}, {0, 0}},   {1920, 960, {1440, 1920}, {600, 0}},
      {540, 1400, {1080, 2400}, {0, 100}},
  };
  for (const auto& [width, height, size, bar] : cases) {
    Screen::SetWindowPixels(width, height);
    EXPECT_EQ(Screen::Size(), size);
    // The picture's top left corner is (0, height) in screen units, because y runs down in the
    // window and up on the screen.
    EXPECT_EQ(Screen::FromWindow(bar), Vec2(0, size.y));
  }
}

TEST(Engine, TheSameSeedGivesTheSameRun) {
  const auto run = [](std::uint64_t seed) {
    Engine engine({.seed = seed});
    Node& walker = Scenes::Open("Walk").AddRoot("Walker");
    walker.Add<Probe>().on["step"] = [&] {
      tween::Move(walker, Random().InsideUnitSphere(), 0.3f).SetRelative();
    };
    for (int frame = 0; frame < 100; ++frame) engine.Frame();
    return walker.Position();
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

}  // namespace
}  // namespace kestrow
