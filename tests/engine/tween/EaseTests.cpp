/*
 * Pins down the easing function ApplyEase without any tween around it. Fixed points check single
 * curves against hand-worked numbers, while the other tests check relations that need no expected
 * table: exact ends, clamping, mirror symmetry and range. No state is shared, so the tests can run
 * in any order. Failure messages go through Describe, which names the curve and the input, because
 * one loop covers many curves.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace {

using Engine::ApplyEase;
using Engine::Ease;

constexpr float Tolerance = 1e-5F;

std::string Describe(Ease ease, float t) {
    return std::string(Engine::EaseName(ease)) + " at " + std::to_string(t);
}

// The cast is unchecked, so the loop over EaseCount relies on the enumerators running from 0
// without gaps.
Ease EaseAt(int index) {
    return static_cast<Ease>(index);
}

}  // namespace

TEST(EaseTests, CurvesPassThroughTheirKnownValues) {
    // Some rows follow from others: InBounce at 0.5 is 1 - 0.765625 = 0.234375, and InOutBounce at
    // 0.25 is half of that. The InOutBack and InOutElastic rows are not half of their In rows, so
    // they cannot be derived the same way.
    struct Case {
        Ease Curve;
        float T;
        float Expected;
    };
    // Closed forms of each curve worked out by hand at easy points.
    const Case cases[] = {
        {Ease::Linear, 0.25F, 0.25F},
        {Ease::InSine, 0.5F, 0.2928932F},      // 1 - cos(pi/4)
        {Ease::OutSine, 0.5F, 0.7071068F},     // sin(pi/4)
        {Ease::InOutSine, 0.25F, 0.1464466F},  // (1 - cos(pi/4)) / 2
        {Ease::InQuad, 0.5F, 0.25F},
        {Ease::OutQuad, 0.5F, 0.75F},
        {Ease::InOutQuad, 0.25F, 0.125F},
        {Ease::InOutQuad, 0.75F, 0.875F},
        {Ease::InCubic, 0.5F, 0.125F},
        {Ease::OutCubic, 0.5F, 0.875F},
        {Ease::InOutCubic, 0.25F, 0.0625F},
        {Ease::InBack, 0.5F, -0.0876975F},  // dips below the start first
        {Ease::OutBack, 0.5F, 1.0876975F},  // overshoots the end
        {Ease::InOutBack, 0.25F, -0.0996818F},
        {Ease::InElastic, 0.5F, -0.015625F},
        {Ease::OutElastic, 0.5F, 1.015625F},
        {Ease::InOutElastic, 0.25F, 0.0119694F},
        {Ease::InOutElastic, 0.75F, 0.9880306F},
        {Ease::OutBounce, 0.25F, 0.47265625F},  // the first fall, before any bounce
        {Ease::OutBounce, 0.5F, 0.765625F},     // inside the first bounce
        {Ease::InBounce, 0.5F, 0.234375F},
        {Ease::InOutBounce, 0.25F, 0.1171875F},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ApplyEase(c.Curve, c.T), c.Expected, Tolerance) << Describe(c.Curve, c.T);
    }
}

TEST(EaseTests, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (int i = 0; i < Engine::EaseCount; ++i) {
        const Ease ease = EaseAt(i);
        // These comparisons are exact: a curve has to return 0 and 1 themselves at the ends, not a
        // value one rounding step away.
        EXPECT_EQ(ApplyEase(ease, 0.0F), 0.0F) << Describe(ease, 0.0F);
        EXPECT_EQ(ApplyEase(ease, 1.0F), 1.0F) << Describe(ease, 1.0F);
        EXPECT_EQ(ApplyEase(ease, -0.5F), 0.0F) << Describe(ease, -0.5F);
        EXPECT_EQ(ApplyEase(ease, 1.5F), 1.0F) << Describe(ease, 1.5F);
        // NaN fails both t < 0 and t > 1, so a clamp built from those comparisons alone would let
        // it through; the agreed result is 0.
        EXPECT_EQ(ApplyEase(ease, std::numeric_limits<float>::quiet_NaN()), 0.0F) << Engine::EaseName(ease);
        // Continuous at the ends: no jump on the first or the last step.
        EXPECT_NEAR(ApplyEase(ease, 1e-4F), 0.0F, 0.01F) << Describe(ease, 1e-4F);
        EXPECT_NEAR(ApplyEase(ease, 1.0F - 1e-4F), 1.0F, 0.01F) << Describe(ease, 1.0F - 1e-4F);
    }
}

TEST(EaseTests, OutCurvesMirrorInCurvesAndInOutCurvesArePointSymmetric) {
    struct Family {
        Ease In;
        Ease Out;
        Ease InOut;
    };
    const Family families[] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},          {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},       {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}, {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const auto& family : families) {
        for (int step = 1; step < 20; ++step) {
            const float t = static_cast<float>(step) / 20.0F;
            // For the quadratic pair at t = 0.25, Out gives 0.4375 and 1 - In(0.75) is 1 - 0.5625,
            // the same number.
            EXPECT_NEAR(ApplyEase(family.Out, t), 1.0F - ApplyEase(family.In, 1.0F - t), Tolerance) << Describe(family.Out, t);
            EXPECT_NEAR(ApplyEase(family.InOut, t), 1.0F - ApplyEase(family.InOut, 1.0F - t), Tolerance) << Describe(family.InOut, t);
        }
    }
}

TEST(EaseTests, PlainCurvesNeverGoBackWhileOvershootingOnesStayNearTheirRange) {
    const Ease plain[] = {Ease::Linear,    Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,   Ease::OutQuad,
                          Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InBounce, Ease::OutBounce};
    for (Ease ease : plain) {
        float previous = 0.0F;
        for (int step = 1; step <= 100; ++step) {
            const float t = static_cast<float>(step) / 100.0F;
            const float value = ApplyEase(ease, t);
            EXPECT_GE(value, 0.0F) << Describe(ease, t);
            EXPECT_LE(value, 1.0F) << Describe(ease, t);
            // Bounce curves fall back between bounces, so they are held to the range 0 to 1 but
            // not to a rising order.
            if (ease != Ease::InBounce && ease != Ease::OutBounce) {
                EXPECT_GE(value + Tolerance, previous) << Describe(ease, t);
            }
            previous = value;
        }
    }
    float highest = 0.0F;
    for (int step = 1; step < 100; ++step) {
        highest = std::max(highest, ApplyEase(Ease::OutBack, static_cast<float>(step) / 100.0F));
    }
    EXPECT_GT(highest, 1.05F);  // a visible overshoot...
    EXPECT_LT(highest, 1.11F);  // ...of about a tenth
}
