/*
 * Pins the easing functions and the Curve type to worked numbers. One table drives EaseValue at
 * the ends, at three points between and outside the range, and a second test changes the shape
 * parameters. The curve tests cover interpolation, key order, loading from content, copying and
 * the errors for malformed keys. The content test goes through CurveHolder, a component registered
 * here so that a built object can carry a curve.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/content/Content.h"
#include "engine/content/Curve.h"
#include "engine/tween/Ease.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    // Expected values at progress 0.25, 0.5 and 0.75. The ends need no column, because with the
    // default parameters every row gives 0 at 0 and 1 at 1.
    float at25, at50, at75;
};

// Reference values from the textbook formulas (computed apart from this code), with the usual Back
// overshoot of 1.70158, Elastic period 0.3 (0.45 in-out) and amplitude 1, and three flashes.
const EaseCase kEases[] = {
    {Ease::Linear, 0.2500000, 0.5000000, 0.7500000},       {Ease::InSine, 0.0761205, 0.2928932, 0.6173166},
    {Ease::OutSine, 0.3826834, 0.7071068, 0.9238795},      {Ease::InOutSine, 0.1464466, 0.5000000, 0.8535534},
    {Ease::InQuad, 0.0625000, 0.2500000, 0.5625000},       {Ease::OutQuad, 0.4375000, 0.7500000, 0.9375000},
    {Ease::InOutQuad, 0.1250000, 0.5000000, 0.8750000},    {Ease::InCubic, 0.0156250, 0.1250000, 0.4218750},
    {Ease::OutCubic, 0.5781250, 0.8750000, 0.9843750},     {Ease::InOutCubic, 0.0625000, 0.5000000, 0.9375000},
    {Ease::InQuart, 0.0039062, 0.0625000, 0.3164062},      {Ease::OutQuart, 0.6835938, 0.9375000, 0.9960938},
    {Ease::InOutQuart, 0.0312500, 0.5000000, 0.9687500},   {Ease::InQuint, 0.0009766, 0.0312500, 0.2373047},
    {Ease::OutQuint, 0.7626953, 0.9687500, 0.9990234},     {Ease::InOutQuint, 0.0156250, 0.5000000, 0.9843750},
    {Ease::InExpo, 0.0055243, 0.0312500, 0.1767767},       {Ease::OutExpo, 0.8232233, 0.9687500, 0.9944757},
    {Ease::InOutExpo, 0.0156250, 0.5000000, 0.9843750},    {Ease::InCirc, 0.0317542, 0.1339746, 0.3385622},
    {Ease::OutCirc, 0.6614378, 0.8660254, 0.9682458},      {Ease::InOutCirc, 0.0669873, 0.5000000, 0.9330127},
    {Ease::InElastic, -0.0055243, -0.0156250, 0.0883883},  {Ease::OutElastic, 0.9116117, 1.0156250, 1.0055243},
    {Ease::InOutElastic, 0.0119694, 0.5000000, 0.9880306}, {Ease::InBack, -0.0641366, -0.0876975, 0.1825903},
    {Ease::OutBack, 0.8174097, 1.0876975, 1.0641366},      {Ease::InOutBack, -0.0996818, 0.5000000, 1.0996818},
    {Ease::InBounce, 0.0273438, 0.2343750, 0.5273438},     {Ease::OutBounce, 0.4726562, 0.7656250, 0.9726562},
    {Ease::InOutBounce, 0.1171875, 0.5000000, 0.8828125},  {Ease::Flash, 0.7500000, 0.5000000, 0.2500000},
    {Ease::InFlash, 0.5625000, 0.2500000, 0.0625000},      {Ease::OutFlash, 0.9375000, 0.7500000, 0.4375000},
    {Ease::InOutFlash, 0.8750000, 0.5000000, 0.1250000},
};

TEST(EaseTest, EveryEaseIsExactAtBothEndsAndMatchesTheReferenceInBetween) {
    std::set<Ease> covered;
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(EnumName(c.ease));
        covered.insert(c.ease);
        // The ends are compared exactly; the points between get a tolerance because the table is
        // rounded to seven decimals.
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.at25, 1e-5);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.at50, 1e-5);
        EXPECT_NEAR(EaseValue(c.ease, 0.75f), c.at75, 1e-5);
        // Progress outside [0, 1] is clamped.
        EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f);
    }
    // The set drops duplicate rows, so 35 covered and 35 enumerators together show that no ease
    // lacks a row. A new ease needs a row and a change to both counts.
    EXPECT_EQ(covered.size(), 35u);
    EXPECT_EQ(EnumValues<Ease>().size(), 35u);
}

TEST(EaseTest, ShapeParametersChangeOnlyTheirOwnFamily) {
    EaseParams p;
    p.overshoot = 3;
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.25f, p), 1.0, 1e-5);
    // With overshoot 3 the halfway point is 1 + 4 × (−0.5)³ + 3 × (−0.5)² = 1 − 0.5 + 0.75.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, p), 1.25, 1e-5);
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.75f, p), 1.125, 1e-5);
    // OutQuad ignores the overshoot and stays at 1 − 0.5² = 0.75.
    EXPECT_NEAR(EaseValue(Ease::OutQuad, 0.5f, p), 0.75, 1e-6);

    EaseParams elastic;
    elastic.amplitude = 2;
    elastic.period = 0.5f;
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.25f, elastic), 1.1767767, 1e-5);
    // At 0.5 one whole period has passed, and amplitude 2 shifts the sine by asin(1/2) = 30°, so
    // the value is 1 + 2 × 2⁻⁵ × sin(−30°) = 0.96875.
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.5f, elastic), 0.96875, 1e-5);
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.75f, elastic), 1.0055243, 1e-5);

    // An even number of flashes comes back to the start.
    EaseParams twice;
    twice.flashes = 2;
    // A quarter of two flashes is half a rise, and 0.5² = 0.25. At 0.75 the value is halfway down
    // again and gives the same number.
    EXPECT_NEAR(EaseValue(Ease::InFlash, 0.25f, twice), 0.25, 1e-6);
    EXPECT_NEAR(EaseValue(Ease::InFlash, 0.5f, twice), 1.0, 1e-6);
    EXPECT_NEAR(EaseValue(Ease::InFlash, 0.75f, twice), 0.25, 1e-6);
    EXPECT_EQ(EaseValue(Ease::InFlash, 1.0f, twice), 0.0f);
}

TEST(CurveTest, HermiteKeysInterpolateAndHoldOutsideTheirRange) {
    const Curve line = Curve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3);

    const Curve smooth = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);  // 3s² − 2s³
    EXPECT_FLOAT_EQ(smooth.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(smooth.Evaluate(3), 1);

    // Tangents bend the segment: a steep start overshoots the straight line.
    Curve bent({{0, 0, 0, 3}, {1, 1, 0, 0}});
    // The out tangent 3 is weighted by s³ − 2s² + s, which is 0.125 in the middle, so the result
    // is 0.875.
    EXPECT_FLOAT_EQ(bent.Evaluate(0.5f), 0.5f + 0.125f * 3);

    Curve keyed;
    // The later key goes in first; Keys() still comes out sorted by time.
    keyed.AddKey({2, 10});
    keyed.AddKey({1, 5});
    ASSERT_EQ(keyed.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(keyed.Keys()[0].time, 1);
    EXPECT_FLOAT_EQ(Curve().Evaluate(1), 0);
}

class CurveHolder : public Component {
public:
    Curve curve;
    // The content below has to spell the field with the name given here.
    static void Describe(Fields<CurveHolder>& f) { f("curve", &CurveHolder::curve); }
};
ENGINE_REGISTER(CurveHolder);

TEST(CurveTest, ContentReadsBothKeyFormsInAnyOrderAndCopiesKeepThem) {
    test::TestWorld world;
    // The array form is time, value, in tangent, out tangent. The object form may leave fields
    // out, and the missing inTangent becomes 0. The key at time 0 stands second in the text but
    // comes first in the curve.
    SceneObject* obj = world.Build(std::string(R"({"name": "c", "components": [{"type": "CurveHolder",
        "curve": [[1, 2, 0.5, 0.25], {"time": 0, "value": 1, "outTangent": 2}]}]})"));
    const Curve& c = obj->GetComponent<CurveHolder>()->curve;
    ASSERT_EQ(c.Keys().size(), 2u);
    EXPECT_EQ(c.Keys()[0], (CurveKey{0, 1, 0, 2}));
    EXPECT_EQ(c.Keys()[1], (CurveKey{1, 2, 0.5f, 0.25f}));

    SceneObject* copy = Instantiate(obj);
    EXPECT_EQ(copy->GetComponent<CurveHolder>()->curve, c);

    const char* broken[] = {
        R"({"components": [{"type": "CurveHolder", "curve": [[0, 1, 2]]}]})",
        R"({"components": [{"type": "CurveHolder", "curve": [{"time": 0, "slope": 1}]}]})",
        R"({"components": [{"type": "CurveHolder", "curve": {"time": 0}}]})",
    };
    const char* expected[] = {"/components/0/curve/0: a curve key", "/components/0/curve/0/slope: unknown",
                              "/components/0/curve: expected an array"};
    // The two arrays are paired by index. ADD_FAILURE does not throw, so a build that wrongly
    // succeeds is reported and the loop goes on with the next text.
    for (int i = 0; i < 3; ++i) {
        try {
            world.Build(std::string(broken[i]));
            ADD_FAILURE() << "no error for " << broken[i];
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(expected[i]), std::string::npos) << e.what();
        }
    }
}

}  // namespace
