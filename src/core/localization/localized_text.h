#pragma once

#include <string>
#include <vector>

#include "core/localization/localizator.h"
#include "core/localization/text_arguments.h"
#include "engine/scene/component.h"

namespace kestrow {

class Label;

/// Keeps a label showing one text of the table, in whatever language is current. See BindText.
class LocalizedText : public Component, public ILocalizator {
 public:
  enum class CaseMode { None, Upper, Lower };

  // Changes to these show when the text is next applied.
  Handle<Label> richTarget;            ///< Starts as the label on this node.
  Handle<Label> legacyTarget;          ///< A second label that gets the same text.
  CaseMode caseMode = CaseMode::None;  ///< Follows the phone's rules, and covers the arguments too.
  std::string fallback;  ///< Shown while there is no table or no such id. Starts as the label's text.

  /// A negative id shows the fallback.
  int Id() const { return id_; }
  /// Does nothing when that is the id already.
  void ChangeId(int id);
  void SetId(int id);

  /// See WithArguments.
  void SetArg(TextArgument value) { SetArgs({std::move(value)}); }
  void SetArgs(std::vector<TextArgument> values);
  void ClearArgs();

  void ReLocalize() override;

 private:
  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;

  int id_ = -1;
  std::vector<TextArgument> args_;
};

/// Shows a text on the label now and after every change of language: `BindText(label, kTextLevel).SetArg(3)`.
/// Binding a label again changes its id.
LocalizedText& BindText(Label& label, int id);

}  // namespace kestrow
