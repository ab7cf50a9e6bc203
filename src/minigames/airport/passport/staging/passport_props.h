#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/airport/passport/paint_receiver.h"
#include "minigames/airport/passport/passport_records.h"

namespace kestrow {
class Model;
}

namespace kestrow::Passport {

/// The open passport, its data page facing -z: a photo on the left and the lines on the right, under a
/// see-through layer to draw on, which carries the collider that the pen's rays find.
struct PassportParts {
  Node& node;
  Image& photo;
  std::vector<Handle<Label>> labels;
  std::vector<Handle<Label>> values;
  PaintReceiver& paint;
  Node& drawHint;  ///< Over the page, hidden.
  Label& drawHintText;
};

PassportParts BuildPassport(Node& parent);

/// A stylus whose origin is its tip, pointing along +z.
Node& BuildPen(Node& parent, const Pose& pose);

/// The passenger's side of the control: a counter with a glass screen and a sign over it, standing on its
/// origin and facing -z.
void ControlCounter(Model& m);
/// The officer's slanted desk top, on which the passport lands, its surface facing -z and leaning back.
void OfficerDesk(Model& m);

}  // namespace kestrow::Passport
