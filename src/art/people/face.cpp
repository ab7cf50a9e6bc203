/*
 * Turns expressions stored as data into a moving face. Each expression is read once into a looping
 * clip, and FaceGraph makes the clips into states that go by the expressions' names. The animator
 * writes the blended controls into `animated_`; OnLateUpdate lays the blink over a copy of them
 * and has the sketch make a new mesh if the result differs from `drawn_`. `animated_` therefore
 * never holds a blink, while `drawn_` may.
 */
#include "art/people/face.h"

#include "art/people/body.h"
#include "engine/data/record.h"
#include "engine/frame/time.h"
#include "engine/render/mesh_renderer.h"

namespace kestrow {
namespace {

constexpr float kBlinkSeconds = 0.18f;

// Must keep the order of Expression, because the position here is cast to the enum and back. The
// same strings are the keys in faces.json and the names of the animator's states.
constexpr std::array<std::string_view, kExpressionCount> kExpressionNames{
    "Natural", "Smile",   "Nervous", "Angry", "Shock", "Smug",
    "Sad",     "Talking", "Blowing", "Drunk", "Laugh", "Hurt"};

// Serves both to check the names in the data and to bind the animator, so a control that is absent
// here can be neither loaded nor animated.
const std::map<std::string, float FaceShape::*> kControls{{"eyeOpen", &FaceShape::eyeOpen},
                                                          {"lid", &FaceShape::lid},
                                                          {"lidTilt", &FaceShape::lidTilt},
                                                          {"squint", &FaceShape::squint},
                                                          {"lopsided", &FaceShape::lopsided},
                                                          {"pupil", &FaceShape::pupil},
                                                          {"lookX", &FaceShape::lookX},
                                                          {"lookY", &FaceShape::lookY},
                                                          {"crossEyed", &FaceShape::crossEyed},
                                                          {"browLift", &FaceShape::browLift},
                                                          {"browTilt", &FaceShape::browTilt},
                                                          {"smile", &FaceShape::smile},
                                                          {"mouthOpen", &FaceShape::mouthOpen},
                                                          {"mouthWidth", &FaceShape::mouthWidth},
                                                          {"smirk", &FaceShape::smirk},
                                                          {"wobble", &FaceShape::wobble},
                                                          {"teeth", &FaceShape::teeth},
                                                          {"blush", &FaceShape::blush},
                                                          {"puff", &FaceShape::puff},
                                                          {"sweat", &FaceShape::sweat},
                                                          {"tear", &FaceShape::tear}};

/// A number holds; a list is spread evenly over the loop and then leads back to its start. A drop's list does
/// not lead back, as the drop would run uphill.
Track ReadControl(const std::string& control, const Record& record, float length) {
  if (!kControls.contains(control)) record.Fail("a face has no such control");
  std::vector<float> values = record.IsList() ? record.Floats() : std::vector{record.Float()};
  // Two keys are the least that the next loop can take, as it divides by the size less one. Over a
  // length of 2, the list 0, 1 becomes 0, 1, 0 with keys at 0, 1 and 2; for "tear" it stays 0, 1
  // with keys at 0 and 2.
  if (values.size() == 1 || (control != "sweat" && control != "tear")) values.push_back(values.at(0));
  std::vector<Keyframe<float>> keys;
  for (float value : values) keys.push_back({length * keys.size() / (values.size() - 1), value});
  return Track::Value(control, keys);
}

Clip ReadExpression(const Record& record) {
  Clip clip{.length = record["length"].Float(1), .loop = true};
  for (const auto& [control, values] : record["controls"].Fields())
    clip.tracks.push_back(ReadControl(control, values, clip.length));
  return clip;
}

}  // namespace

std::string_view ExpressionName(Expression expression) {
  return kExpressionNames.at(static_cast<size_t>(expression));
}

std::optional<Expression> ExpressionNamed(std::string_view name) {
  const auto found = std::ranges::find(kExpressionNames, name);
  if (found == kExpressionNames.end()) return {};
  return static_cast<Expression>(found - kExpressionNames.begin());
}

SharedClip FaceClip(Expression expression) {
  static std::map<Expression, SharedClip> clips;
  // The right side is evaluated first, so a record that fails to load leaves no empty clip behind
  // in the map.
  if (!clips.contains(expression))
    clips[expression] = ReadExpression(Record::Load("people/faces.json")[ExpressionName(expression)]);
  return clips.at(expression);
}

AnimationGraph FaceGraph(const std::vector<std::pair<std::string, Expression>>& ownNames) {
  std::vector<AnimationState> states;
  const auto add = [&](std::string name, Expression expression) {
    // The first to claim a name keeps it. Own names are added before the usual ones, so a level
    // can give "Smile" to another expression.
    if (std::ranges::count(states, name, &AnimationState::name) == 0)
      states.push_back({std::move(name), FaceClip(expression)});
  };
  for (const auto& [name, expression] : ownNames) add(name, expression);
  for (int i = 0; i < kExpressionCount; ++i)
    add(std::string(kExpressionNames[i]), static_cast<Expression>(i));
  return AnimationGraph(std::move(states));
}

// The renderer starts with an empty mesh. OnLateUpdate draws nothing while the shape equals
// `drawn_`, so a new face gets its first mesh from SetFeatures or SetDefault, which draw without
// comparing.
void Face::OnAttach() {
  static const AnimationGraph kUsual = FaceGraph();
  MeshRenderer& renderer = GetNode().Add<MeshRenderer>(SharedMesh(), kSkinMaterial);
  renderer.castsShadow = false;
  // Its mesh is made again at every blink and change of look, and a copy seen small would be made with it.
  renderer.copiesSeenSmall = false;
  Animator& animator = GetNode().Add<Animator>(kUsual);
  for (const auto& [name, control] : kControls) {
    // The binding holds a handle and not a bare pointer, so that a write does nothing once the
    // face is gone.
    const auto write = [face = Handle<Face>(*this), control = control](float value) {
      if (face) face->animated_.*control = value;
    };
    animator.Bind(name, write, animated_.*control);
  }
}

void Face::Show(Expression expression, float fade) {
  GetAnimator().CrossFade(ExpressionName(expression), fade);
}

void Face::SetDefault(Expression expression) {
  GetAnimator().SetDefaultState(ExpressionName(expression));
  // Advancing by no time brings the new state's values into `animated_`, and drawing them here
  // spares the wait for OnLateUpdate.
  GetAnimator().Advance(0);
  Draw(animated_);
}

void Face::SetFeatures(Features features) {
  features_ = std::move(features);
  // The sketch compares shapes but not features, so without this it would see nothing changed and
  // keep its old pieces. Drawing `drawn_` again leaves a blink under way as it was.
  sketch_.Forget();
  Draw(drawn_);
}

void Face::OnLateUpdate() {
  untilBlink_ -= Time::Delta();
  // Below zero the timer measures how far the blink has gone. Once it is over, a wait of 0.1 gives
  // a quick second blink 15 times in 100; otherwise the next comes after 2 to 5 seconds.
  if (untilBlink_ < -kBlinkSeconds) untilBlink_ = blinks_.Chance(0.15f) ? 0.1f : blinks_.Range(2.0f, 5.0f);
  FaceShape shape = animated_;
  // The 1.3 holds the lids shut for a while and not for an instant: the clamp is at 1 from about
  // 0.05 to 0.13 seconds into the blink. Multiplying lets half-closed eyes shut from where they
  // are.
  if (untilBlink_ < 0) shape.eyeOpen *= 1 - Clamp01(1.3f * std::sin(-untilBlink_ / kBlinkSeconds * kPi));
  if (shape != drawn_) Draw(shape);
}

void Face::Draw(const FaceShape& shape) {
  drawn_ = shape;
  GetNode().Require<MeshRenderer>().mesh = Share(sketch_.Draw(features_, shape));
}

}  // namespace kestrow
