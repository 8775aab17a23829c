#include "engine/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is written once, as its "In" shape; the "Out" shape is the same curve turned
// half round, and "InOut" runs the "In" shape over the first half and the "Out" one over the
// second, each squeezed into its half.
enum class Direction { In, Out, InOut };

using Shape = float (*)(float);

struct Curve {
    Shape in;
    Direction direction;
};

float Identity(float t) {
    return t;
}

float SineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

template <int Power> float PowerIn(float t) {
    float product = 1;
    for (int i = 0; i < Power; ++i) product *= t;
    return product;
}

float ExpoIn(float t) {
    return std::exp2(10 * t - 10);
}

float CircIn(float t) {
    return 1 - std::sqrt(1 - t * t);
}

// How far Back pulls away before it goes: the customary 10 % overshoot, and a stronger pull
// for the in-out curve, whose halves are only half as long. The curves take these by
// reference, since not every compiler takes a float itself as a template argument yet.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;

template <const float& Overshoot> float BackIn(float t) {
    return (Overshoot + 1) * t * t * t - Overshoot * t * t;
}

// Elastic rings with this period (as a share of the curve); the in-out curve rings slower so
// its halves keep the same feel.
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticPeriodInOut = 0.45f;

template <const float& Period> float ElasticIn(float t) {
    const float shift = Period / 4;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * kPi / Period);
}

// A ball dropped on the floor: four arcs, each lower than the one before.
float BounceOut(float t) {
    constexpr float kSteepness = 7.5625f;
    constexpr float kSpan = 2.75f;
    const auto arc = [](float x, float centre, float floor) {
        const float from = x - centre / kSpan;
        return kSteepness * from * from + floor;
    };
    if (t < 1 / kSpan) return kSteepness * t * t;
    if (t < 2 / kSpan) return arc(t, 1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(t, 2.25f, 0.9375f);
    return arc(t, 2.625f, 0.984375f);
}

float BounceIn(float t) {
    return 1 - BounceOut(1 - t);
}

Curve CurveOf(Ease ease) {
    using enum Direction;
    switch (ease) {
    case Ease::Linear:
        return {Identity, In};
    case Ease::InSine:
        return {SineIn, In};
    case Ease::OutSine:
        return {SineIn, Out};
    case Ease::InOutSine:
        return {SineIn, InOut};
    case Ease::InQuad:
        return {PowerIn<2>, In};
    case Ease::OutQuad:
        return {PowerIn<2>, Out};
    case Ease::InOutQuad:
        return {PowerIn<2>, InOut};
    case Ease::InCubic:
        return {PowerIn<3>, In};
    case Ease::OutCubic:
        return {PowerIn<3>, Out};
    case Ease::InOutCubic:
        return {PowerIn<3>, InOut};
    case Ease::InQuart:
        return {PowerIn<4>, In};
    case Ease::OutQuart:
        return {PowerIn<4>, Out};
    case Ease::InOutQuart:
        return {PowerIn<4>, InOut};
    case Ease::InQuint:
        return {PowerIn<5>, In};
    case Ease::OutQuint:
        return {PowerIn<5>, Out};
    case Ease::InOutQuint:
        return {PowerIn<5>, InOut};
    case Ease::InExpo:
        return {ExpoIn, In};
    case Ease::OutExpo:
        return {ExpoIn, Out};
    case Ease::InOutExpo:
        return {ExpoIn, InOut};
    case Ease::InCirc:
        return {CircIn, In};
    case Ease::OutCirc:
        return {CircIn, Out};
    case Ease::InOutCirc:
        return {CircIn, InOut};
    case Ease::InBack:
        return {BackIn<kBackOvershoot>, In};
    case Ease::OutBack:
        return {BackIn<kBackOvershoot>, Out};
    case Ease::InOutBack:
        return {BackIn<kBackOvershootInOut>, InOut};
    case Ease::InElastic:
        return {ElasticIn<kElasticPeriod>, In};
    case Ease::OutElastic:
        return {ElasticIn<kElasticPeriod>, Out};
    case Ease::InOutElastic:
        return {ElasticIn<kElasticPeriodInOut>, InOut};
    case Ease::InBounce:
        return {BounceIn, In};
    case Ease::OutBounce:
        return {BounceIn, Out};
    case Ease::InOutBounce:
        return {BounceIn, InOut};
    }
    return {Identity, In};
}

} // namespace

float Easing::Evaluate(Ease ease, float t) {
    // The ends are answered outright: the formulas reach them only up to rounding (a cosine of
    // a quarter turn is not quite 0 in floats), and a tween must land exactly.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const Curve curve = CurveOf(ease);
    switch (curve.direction) {
    case Direction::In:
        return curve.in(t);
    case Direction::Out:
        return 1 - curve.in(1 - t);
    case Direction::InOut:
        return t < 0.5f ? curve.in(2 * t) / 2 : 1 - curve.in(2 - 2 * t) / 2;
    }
    return t;
}

} // namespace engine
