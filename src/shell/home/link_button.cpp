#include "shell/home/link_button.h"

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

/// Lives on the parent, since a hidden button could not show itself again.
class LinkCheck final : public Component {
 public:
  LinkCheck(Node& button, std::function<std::string()> link) : button_(button), link_(std::move(link)) {}

 private:
  void OnEnable() override { button_->SetActive(!link_().empty()); }

  Handle<Node> button_;
  std::function<std::string()> link_;
};

}  // namespace

void HideWithoutLink(Node& button, std::function<std::string()> link) {
  button.Parent()->Add<LinkCheck>(button, std::move(link));
}

}  // namespace kestrow
