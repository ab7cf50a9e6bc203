/*
 * Subscribes small listeners to the bus and checks who hears what, and in which order, by the text
 * that they append to one shared string. Reading that string empties it, so each expectation sees
 * what happened since the last read. A publish that nobody hears is queued and handed over when
 * someone subscribes, which is why some tests publish first.
 */
#include "core/events/quor_bus.h"

#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

std::string heard;

// A listener with a handler for each kind of payload; all but OnOther write its name into the
// shared string.
struct Ear : Object {
  explicit Ear(std::string earName) : name(std::move(earName)) {}

  void OnPlain() {
    heard += name;
    if (then) then();
  }
  void OnOther() { heard += "other"; }
  void OnNumber(int number) { heard += name + std::to_string(number); }
  void OnText(const std::string& text) { heard += name + text; }
  void OnLoad(LevelEvents::OnLevelLoad) { heard += name; }

  void Join() { QuorBus::Subscribe("key", this, &Ear::OnPlain); }
  void Leave() { QuorBus::Unsubscribe("key", this, &Ear::OnPlain); }

  std::string name;
  // Run inside OnPlain after the name is noted, so a test can change the subscriptions, destroy a
  // listener or throw in the middle of a delivery.
  Action then;
};

void OnPlainFunction() { heard += "f"; }

class QuorBusTest : public PlatformFixture {
 protected:
  static std::string Heard() { return std::exchange(heard, {}); }
  static std::string Publish() {
    QuorBus::Publish("key");
    return Heard();
  }

  Ear a{"a"}, b{"b"}, c{"c"};
};

TEST_F(QuorBusTest, EachUnsubscribeUndoesOneSubscriptionOfThatObjectAndFunction) {
  a.Join();
  b.Join();
  QuorBus::Subscribe("key", &OnPlainFunction);
  a.Join();
  QuorBus::Unsubscribe("key", &a, &Ear::OnOther);
  // Neither this nor the line above matches a subscription, so both must leave the list as it is.
  c.Leave();
  EXPECT_EQ(Publish(), "abfa");
  a.Leave();
  QuorBus::Unsubscribe("key", &OnPlainFunction);
  // The list was a, b, f, a. Leaving took out the first a and not the last, so with f gone b comes
  // before a.
  EXPECT_EQ(Publish(), "ba");
  a.Leave();
  EXPECT_EQ(Publish(), "b");
}

TEST_F(QuorBusTest, UnheardPublishesGoToTheFirstSubscriberOnly) {
  QuorBus::Publish("key", 1);
  QuorBus::Publish("key", 2);
  QuorBus::Subscribe("key", &a, &Ear::OnNumber);
  QuorBus::Subscribe("key", &b, &Ear::OnNumber);
  EXPECT_EQ(Heard(), "a1a2");

  EXPECT_EQ(Publish(), "") << "the channel with payload does not hear the one without";
  c.Join();
  EXPECT_EQ(Heard(), "c");
  QuorBus::Publish("key", 3);
  EXPECT_EQ(Heard(), "a3b3");
}

TEST_F(QuorBusTest, TheTypedChannelIsKeyedByThePayloadsType) {
  using namespace LevelEvents;
  QuorBus::Publish(OnLevelLoad());
  QuorBus::Subscribe<OnLevelLoad>(&a, &Ear::OnLoad);
  QuorBus::Subscribe<OnLevelLoad>(&b, &Ear::OnLoad);
  QuorBus::Publish(OnLevelUnload());
  QuorBus::Unsubscribe<OnLevelLoad>(&a, &Ear::OnLoad);
  QuorBus::Publish(OnLevelLoad());
  // The queued load went to a on subscribing and not to b; the unload has another type, and the
  // last load found b alone.
  EXPECT_EQ(Heard(), "ab");
}

TEST_F(QuorBusTest, AHandlerMayChangeTheListThatIsBeingDelivered) {
  Ear late("late");
  for (Ear* ear : {&a, &b, &c}) ear->Join();
  a.then = [&] {
    a.Leave();
    b.Leave();
    late.Join();
  };
  // b is skipped although its turn had not come yet when it left, while the newcomer has to wait
  // for the next publish.
  EXPECT_EQ(Publish(), "ac");
  EXPECT_EQ(Publish(), "clate");
}

TEST_F(QuorBusTest, HandlersOfDestroyedObjectsAreDropped) {
  auto doomed = std::make_unique<Ear>("doomed");
  a.Join();
  doomed->Join();
  a.then = [&] { doomed.reset(); };
  EXPECT_EQ(Publish(), "a");
  a.Leave();
  EXPECT_EQ(Publish(), "");
  b.Join();
  EXPECT_EQ(Heard(), "b") << "the publish that only the dead could hear was queued";
}

TEST_F(QuorBusTest, AThrowStopsTheDeliveryAndKeepsTheQueue) {
  a.then = [] { throw std::runtime_error("broken"); };
  QuorBus::Publish("key", "!");
  // Subscribing hands over the queued publish at once, and the throw leaves it in the queue: c
  // then fails on its type, and b at last receives the "!".
  EXPECT_THROW(a.Join(), std::runtime_error);
  EXPECT_THROW(QuorBus::Subscribe("key", &c, &Ear::OnNumber), std::bad_any_cast);
  QuorBus::Subscribe("key", &b, &Ear::OnText);
  EXPECT_EQ(Heard(), "ab!");

  b.Join();
  EXPECT_THROW(Publish(), std::runtime_error);
  // The failed Join still left a subscribed, ahead of b, so its throw keeps b from hearing this
  // publish.
  EXPECT_EQ(Heard(), "a");
}

}  // namespace
}  // namespace kestrow
