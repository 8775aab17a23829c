#include "engine/Easing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Ease;
using engine::Easing;

constexpr Ease kEveryEase[] = {
    Ease::Linear,      Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,     Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,     Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint,  Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
    Ease::OutCirc,     Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
    Ease::InElastic,   Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

constexpr Ease kEveryInOutEase[] = {
    Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,   Ease::InOutQuint,
    Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack,  Ease::InOutElastic, Ease::InOutBounce,
};

std::string NameOf(Ease ease) {
    return "ease #" + std::to_string(static_cast<int>(ease));
}

// A tween's last step lands on its end value through these, whatever its curve; a time outside
// the tween counts as its nearest end.
TEST(Easing, EveryCurveIsExactlyZeroAtTheStartAndExactlyOneAtTheEnd) {
    for (const Ease ease : kEveryEase) {
        EXPECT_EQ(Easing::Evaluate(ease, 0), 0.0f) << NameOf(ease);
        EXPECT_EQ(Easing::Evaluate(ease, 1), 1.0f) << NameOf(ease);
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f) << NameOf(ease);
        EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f) << NameOf(ease);
    }
}

// A hair inside an end or either side of the middle; circular curves are vertical there, so it
// has to be a fine one.
constexpr float kHair = 1e-6f;

// The exact ends must not hide a formula that goes somewhere else: a hair inside either end the
// curve is already there, so a tween never jumps on its first or last step.
TEST(Easing, NoCurveJumpsAtEitherEnd) {
    for (const Ease ease : kEveryEase) {
        EXPECT_NEAR(Easing::Evaluate(ease, kHair), 0.0f, 0.01f) << NameOf(ease);
        EXPECT_NEAR(Easing::Evaluate(ease, 1 - kHair), 1.0f, 0.01f) << NameOf(ease);
    }
}

TEST(Easing, CurvesPassThroughTheirKnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},     // 1 - cos(pi/4)
        {Ease::OutSine, 0.5f, 0.7071068f},    // sin(pi/4)
        {Ease::InOutSine, 0.25f, 0.1464466f}, // (1 - cos(pi/4)) / 2
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InExpo, 0.5f, 0.03125f}, // 2^-5
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f}, // 1 - sqrt(3/4)
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f}, // pulls back before it goes
        {Ease::OutBack, 0.5f, 1.0876975f}, // overshoots before it settles
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::InOutElastic, 0.75f, 0.9880306f},
        {Ease::OutBounce, 0.5f, 0.765625f}, // on the second arc
        {Ease::OutBounce, 0.9f, 0.988125f}, // on the last arc
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << NameOf(c.ease) << " at " << c.t;
    }
}

// The two halves of an in-out curve meet in the middle, halfway along.
TEST(Easing, EveryInOutCurveIsHalfwayAtTheMiddle) {
    for (const Ease ease : kEveryInOutEase) {
        EXPECT_NEAR(Easing::Evaluate(ease, 0.5f), 0.5f, 1e-6f) << NameOf(ease);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.5f - kHair), 0.5f, 0.01f) << NameOf(ease);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.5f + kHair), 0.5f, 0.01f) << NameOf(ease);
    }
}

} // namespace
