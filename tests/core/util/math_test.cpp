/*
 * Checks the mathematical and text helpers against worked values, mostly in tables where one row
 * is one case. It covers remapping, swizzles, array operations, keyed gradients, two kinds of
 * curve, and the joining, recasing and record writing of text. The curve samplers return an
 * optional, which is empty, with a logged message, when the number of points is wrong.
 */
#include "core/util/math/arrays.h"
#include "core/util/math/curves.h"
#include "core/util/math/float_gradiant.h"
#include "core/util/math/remap.h"
#include "core/util/math/vectors.h"
#include "core/util/text/text_helpers.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using MathTest = EngineFixture;

TEST_F(MathTest, RemapsClampOnlyWhenAsked) {
  // Without clamping, 15 in 0..10 lies 1.5 of the way and gives 100 + 1.5 * 100 = 250; likewise
  // 160 in -80..80 gives 2 - 1.5 * 4 = -4. With clamping, a target range written from high to low
  // does not blend: 5 in 0..10 onto 8..2 gives 8 and not 5. FakeDistance leaves out the square
  // root: 3 * 3 + 4 * 4 = 25.
  const std::pair<float, float> rows[] = {{Helper::Remap(15, 0, 10, 100, 200), 250},
                                          {MHelper::TrimValue(-80, -80, 80, 2, -2), 2},
                                          {MHelper::TrimValue(160, -80, 80, 2, -2), -4},
                                          {MHelper::GetPercentage(30, 20, 60), 25},
                                          {QivUtils::Remap(15, 0, 10), 1.5f},
                                          {QivUtils::Remap(15, 0, 10, 0, 1, true), 1},
                                          {QivUtils::Remap(-5, 0, 10, 0, 1, true), 0},
                                          {QivUtils::Remap(5, 0, 10, 8, 2, true), 8},
                                          {QivUtils::SelfCorrectingRate(2, -60, 4), 3},
                                          {SenkHelper::FakeDistance({1, 3, 0}, {1, 0, 4}), 25}};
  for (const auto& row : rows) EXPECT_FLOAT_EQ(row.first, row.second) << "row " << &row - rows;
}

TEST_F(MathTest, SwizzlesPickTheComponentsThatTheyName) {
  using namespace QivUtils;
  std::vector<float> picked;
  for (const auto swizzle : {xx, xy, xz, yx, yy, yz, zx, zy, zz}) {
    // The product with (10, 1) packs both components into one number: xz of (1, 2, 3) is 1 * 10 +
    // 3 = 13, so swapped components show.
    picked.push_back(glm::dot(swizzle({1, 2, 3}), {10, 1}));
  }
  EXPECT_THAT(picked, ElementsAre(11, 12, 13, 21, 22, 23, 31, 32, 33));
  EXPECT_EQ(SumVector2({1, 2, 3}, {10, 20}), Vec3(11, 22, 3));
}

TEST_F(MathTest, ArraysAreShuffledSearchedAndShortened) {
  // With eight elements an unchanged order is rare, one in 40320 if each order is equally likely.
  const std::vector original{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector a = original, b = original, c = original;
  MHelper::ShuffleArray(a);
  MHelper::ShuffleList(b);
  // Shuffle works in place and returns its argument, not a copy.
  EXPECT_EQ(&QivUtils::Shuffle(c), &c);
  for (const auto& shuffled : {a, b, c}) {
    EXPECT_NE(shuffled, original);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(original));
  }
  EXPECT_THAT(QivUtils::FindAllIndexof(std::vector{7, 1, 7}, 7), ElementsAre(0, 2));
  EXPECT_THAT(QivUtils::RemoveAtArray(std::vector{1, 2, 3}, 1), ElementsAre(1, 3));
  // An index just outside either end, -1 or the size 8, gives the array back unchanged.
  for (const int outside : {-1, 8}) EXPECT_EQ(QivUtils::RemoveAtArray(original, outside), original);
}

TEST_F(MathTest, AGradientIsZeroBelowItsFirstKeyAndFlatAboveItsLast) {
  FloatGradiant gradient;
  EXPECT_EQ(gradient.GetInterpolatedValue(0), 0);
  // The keys go in out of order, so the gradient has to sort them by position.
  for (const FloatKeyValue key : {FloatKeyValue{1, 20}, {0, 10}, {2, 0}}) gradient.InsertKey(key);
  // Below the first key the value is 0 and not that key's 10. Between keys it is linear: at 1.75,
  // three quarters of the way from 20 to 0, it is 5.
  for (const Vec2 row : {Vec2(-1, 0), {0, 10}, {0.5f, 15}, {1, 20}, {1.75f, 5}, {3, 0}}) {
    EXPECT_FLOAT_EQ(gradient.GetInterpolatedValue(row.x), row.y) << "at " << row.x;
  }
  gradient.InsertKey({2.5f, 7});
  EXPECT_EQ(gradient.GetInterpolatedValue(9), 7);
}

TEST_F(MathTest, CatmullRomStartsAtTheSecondPointAndRunsPastTheEnd) {
  const std::vector<Vec3> parabola{{0, 0, 0}, {1, 1, 0}, {2, 4, 0}, {3, 9, 0}, {4, 16, 0}};
  // Nine samples half a unit apart run from x = 1 to x = 5, one beyond the last point. A
  // Catmull-Rom segment reproduces a parabola exactly, so y = x * x holds there too.
  const std::vector<Vec3> samples = CatmullRom::ComputeCatmullRomSpline(parabola, 9).value();
  ASSERT_EQ(samples.size(), 9);
  for (float x = 1; const Vec3 sample : samples) {
    EXPECT_THAT(sample, IsNear({x, x * x, 0}));
    x += 0.5f;
  }
}

TEST_F(MathTest, BezierSamplesLieAtEvenDistances) {
  const std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {2, 2, 0}, {10, 3, 0}};
  const std::vector<Vec3> samples = Bezier::ComputeUniformCubicBezierCurve(points, 41).value();
  EXPECT_THAT(samples.front(), IsNear(points.front()));
  EXPECT_THAT(samples.back(), IsNear(points.back()));
  // 41 samples leave 40 gaps of about 0.265, some 10.6 along the curve. Equal steps of the curve's
  // own parameter would give uneven gaps, since the control points are unevenly spaced.
  for (int i = 1; i < 41; ++i) EXPECT_NEAR(Distance(samples[i - 1], samples[i]), 0.265, 0.015) << i;
  // Counts too small to form a gap still succeed and give that many points.
  for (const int few : {0, 1}) EXPECT_EQ(Bezier::ComputeUniformCubicBezierCurve(points, few)->size(), few);
}

TEST_F(MathTest, SamplersRefuseAWrongNumberOfPoints) {
  EXPECT_FALSE(CatmullRom::ComputeCatmullRomSpline(std::vector<Vec3>(3), 4));
  // The Bezier sampler takes exactly four points, so even one more is refused, whereas the spline
  // needs at least four.
  EXPECT_FALSE(Bezier::ComputeUniformCubicBezierCurve(std::vector<Vec3>(5), 4));
  EXPECT_THAT(logged, ElementsAre("Catmull-Rom spline requires at least 4 points",
                                  "Cubic Bezier curve requires exactly 4 points"));
}

// The smallest type that ToJson and FromJson accept here: a ToJson member to write it and a static
// Read to build it from a record.
struct Badge {
  int number = 0;

  // Doubled braces are how the format string writes a literal brace.
  std::string ToJson() const { return fmt::format(R"({{"number":{}}})", number); }
  static Badge Read(const Record& record) { return {record["number"].Int()}; }
};

TEST(TextHelpersTest, JoinsRecasesAndWritesRecords) {
  // An apostrophe does not begin a new word, so "unit" is capitalised but the s after it is not.
  // Upper case depends on the language: with "tur" the i keeps its dot. Tags in angle brackets
  // stay as they are. Several records are joined by a bar and do not form a JSON array.
  const std::pair<std::string, std::string> rows[] = {
      {Helper::Join(std::vector<int>(), ", "), ""},
      {Helper::Join(std::vector{1}, ", "), "1"},
      {Helper::Join(std::vector{"", "b", "c"}, ", "), ", b, c"},
      {Helper::ToPascalCase("éLITE dOG's unit"), "Élite Dog's Unit"},
      {Helper::ToUpperCase("izmir çağ"), "IZMIR ÇAĞ"},
      {Helper::ToUpperCase("izmir çağ", "tur"), "İZMİR ÇAĞ"},
      {Helper::ToUpperCase("stop<br>it <color=#ff0>now</color>"), "STOP<br>IT <color=#ff0>NOW</color>"},
      {Helper::ToJson(std::vector<Badge>{{1}, {2}}), R"({"number":1}|{"number":2})"}};
  for (const auto& [got, wanted] : rows) EXPECT_EQ(got, wanted);
  EXPECT_EQ(Helper::FromJson<Badge>(Helper::ToJson(Badge{7})).number, 7);
  EXPECT_THROW(Helper::FromJson<Badge>("{"), RecordError);
}

}  // namespace
}  // namespace kestrow
