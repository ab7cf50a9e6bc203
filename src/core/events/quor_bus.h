#pragma once

#include <any>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>

#include "core/events/bus_handler.h"
#include "core/events/event_names.h"

namespace kestrow {

/// The game's event bus. Delivery is immediate and in the order of subscribing:
///
///     QuorBus::Subscribe(MenuEvents::SHOW_MAINMENU, this, &RoadmapView::OpenRoadmap);
///     QuorBus::Publish(SceneEvents::CHANGE_AIRPORT_STATE, true);
///
/// A handler's own signature chooses its channel: under one key, a publish with a payload reaches only
/// handlers that take one (of exactly that type), and one without only those that take none. Without a key,
/// the payload's type is the key.
///
/// A publish that nobody hears is queued and replayed inside the next Subscribe to its key, to that
/// subscriber alone; start-up relies on this. Handlers may subscribe and unsubscribe during a delivery, and
/// those of destroyed objects are dropped. An exception stops the delivery and reaches the caller.
class QuorBus {
 public:
  // `subscriber` is an Object and a member function, or a plain function. Each Unsubscribe undoes one
  // Subscribe.
  template <class... Subscriber>
  static void Subscribe(std::string_view eventKey, Subscriber... subscriber) {
    Add(std::string(eventKey), BusHandler(subscriber...));
  }
  template <class... Subscriber>
  static void Unsubscribe(std::string_view eventKey, Subscriber... subscriber) {
    Remove(std::string(eventKey), BusHandler(subscriber...));
  }

  static void Publish(std::string_view eventKey) { Deliver(std::string(eventKey), {}); }
  static void Publish(std::string_view eventKey, const char* eventMessage) {
    Publish(eventKey, std::string(eventMessage));
  }
  template <class T>
  static void Publish(std::string_view eventKey, const T& eventMessage) {
    Deliver(std::string(eventKey), eventMessage);
  }

  // The typed channel: `QuorBus::Subscribe<LevelEvents::OnLevelLoadCenter>(this, &RoadmapView::OnHide)`.
  template <class T, class... Subscriber>
  requires std::constructible_from<BusHandler, Subscriber...>
  static void Subscribe(Subscriber... subscriber) { Add(typeid(T), BusHandler(subscriber...)); }
  template <class T, class... Subscriber>
  requires std::constructible_from<BusHandler, Subscriber...>
  static void Unsubscribe(Subscriber... subscriber) { Remove(typeid(T), BusHandler(subscriber...)); }
  template <class T>
  requires(!std::convertible_to<T, std::string_view>) static void Publish(const T& eventMessage) {
    Deliver(typeid(T), eventMessage);
  }

  using Topic = std::variant<std::string, std::type_index>;

 private:
  static void Add(const Topic& topic, BusHandler handler);
  static void Remove(const Topic& topic, const BusHandler& handler);
  /// An empty payload is a publish without one.
  static void Deliver(const Topic& topic, const std::any& payload);
};

}  // namespace kestrow
