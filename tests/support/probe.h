#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace kestrow {

/// Writes "NODE.hook" to a journal for every hook, and then does what the test set for that hook.
class Probe : public Component {
 public:
  explicit Probe(std::vector<std::string>* journal = nullptr) : journal_(journal) {}

  std::map<std::string, Action> on;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Do("step"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Do("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  void Note(const std::string& hook) {
    if (journal_) journal_->push_back(GetNode().name + "." + hook);
    Do(hook);
  }
  void Do(const std::string& hook) {
    if (on.contains(hook)) on[hook]();
  }

  std::vector<std::string>* journal_;
};

}  // namespace kestrow
