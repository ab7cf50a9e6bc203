#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_quads.h"
#include "engine/ui/graphic.h"

namespace kestrow {

struct TextStyle {
  TextFormat format;
  Color color;
  TextOutline outline;
};

/// Text in a rect, on the screen or, under a world canvas, in the world. By default it is centred, wraps,
/// and shrinks to half its size to fit. Its fields may be changed at any time.
class Label final : public Graphic {
 public:
  explicit Label(std::string_view text = "", const TextStyle& style = {});

  TextFormat format;
  TextOutline outline;
  bool markup = true;  ///< See ParseMarkup. Turn it off for anything that a player has typed.
  /// For a typewriter. The hidden characters keep their room.
  int visibleCharacters = kAllCharacters;

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text) { text_ = text; }

  /// As a reader counts them: without tags, a letter with its marks as one.
  int CharacterCount() const { return static_cast<int>(Shaped().size()); }
  /// Where everything stands in the node's own space, as of this moment.
  const TextLayout& Layout() const;
  /// The width without wrapping, and the height at the present width, both before any shrinking.
  Vec2 PreferredSize() const override;

  // For tests and the playtest driver.
  bool Overflows() const { return Layout().overflows; }
  /// Characters that no font has, and `<sprite>` tags without a picture.
  std::vector<std::string> MissingGlyphs() const;

 private:
  void Paint(DrawList& list) const override;
  StyledText Parse() const;
  const std::vector<ShapedCharacter>& Shaped() const;

  std::string text_;

  // Each stage is kept with what it was made from, and made again only when that differs.
  mutable std::optional<std::tuple<std::string, bool, float>> shapedFrom_;
  mutable std::vector<ShapedCharacter> shaped_;
  mutable std::optional<std::pair<TextFormat, Rect>> laidOutFrom_;
  mutable TextLayout layout_;
  mutable std::optional<TextPaint> paintedFrom_;
  mutable std::vector<TextQuad> quads_;
};

/// One line for a label: `AddLabel(panel, "Title", {.size = {600, 90}}, "Hello", {.format = {.size = 72}})`.
inline Label& AddLabel(Node& parent, std::string name, const Placement& placement, std::string_view text = "",
                       const TextStyle& style = {}) {
  return AddElement<Label>(parent, std::move(name), placement, text, style);
}

/// Text that stands in the world and is read looking along the pose's forward axis. Here `size` and the
/// style's font size are world lengths.
Label& AddWorldLabel(Node& parent, std::string name, const Pose& pose, Vec2 size, std::string_view text,
                     const TextStyle& style);

}  // namespace kestrow
