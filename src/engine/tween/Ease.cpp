/*
 * Turns linear progress into eased progress. EaseValue answers the two ends and anything beyond
 * them itself and hands the range between to Evaluate, which picks a formula per ease and computes
 * in double. Several eases are built from another by running it backwards or at half size. Nothing
 * is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;

double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    // n is d squared, so the first arc reaches 1 exactly at t = 1/d. The later arcs are the same
    // parabola moved to lows of 0.75, 0.9375 and 0.984375: t = 0.5 takes the second, shifts to
    // about -0.04545 and gives 0.015625 + 0.75 = 0.765625.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The elastic swing's phase shift for amplitude a and period p.
double ElasticShift(double& a, double p) {
    // Raised through the reference because asin(1 / a) needs a of at least 1; callers must call
    // this before using a.
    if (a < 1) {
        a = 1;
        return p / 4;
    }
    // With this shift the sine at time 0 is -1 / a, so OutElastic starts at a * (-1 / a) + 1 = 0.
    return p / (2 * kPi) * std::asin(1 / a);
}

double InElastic(double t, double a, double p) {
    const double s = ElasticShift(a, p);
    t -= 1;
    return -(a * std::pow(2, 10 * t) * std::sin((t - s) * 2 * kPi / p));
}

double OutElastic(double t, double a, double p) {
    const double s = ElasticShift(a, p);
    return a * std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}

double InOutElastic(double t, double a, double p) {
    const double s = ElasticShift(a, p);
    // Time now runs from -1 to 1: the swing grows in the first half, dies away in the second, and
    // the halves meet at 0.5.
    t = t * 2 - 1;
    if (t < 0) return -0.5 * a * std::pow(2, 10 * t) * std::sin((t - s) * 2 * kPi / p);
    return 0.5 * a * std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}

double InOutQuad(double t) { return t < 0.5 ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2; }

// The flash family: the time splits into equal steps; odd steps rise from 0 to 1 and even steps are
// their mirror in time, falling back, each shaped by `shape`.
template <class Shape>
double FlashValue(double t, int flashes, Shape shape) {
    const int n = std::max(1, flashes);
    // A time on a boundary belongs to the step it ends. With 3 flashes, t = 0.4 gives 1.2, so step
    // 2 with u = 0.2, and being even it returns shape(0.8).
    const int step = std::clamp(static_cast<int>(std::ceil(t * n)), 1, n);
    const double u = t * n - (step - 1);
    return shape(step % 2 == 1 ? u : 1 - u);
}

double Evaluate(Ease ease, double t, const EaseParams& params) {
    const double s = params.overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return InOutQuad(t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3);
        case Ease::InOutCubic:
            return t < 0.5 ? 4 * t * t * t : 1 - std::pow(2 - 2 * t, 3) / 2;
        case Ease::InQuart:
            return std::pow(t, 4);
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4);
        case Ease::InOutQuart:
            return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(2 - 2 * t, 4) / 2;
        case Ease::InQuint:
            return std::pow(t, 5);
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5);
        case Ease::InOutQuint:
            return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(2 - 2 * t, 5) / 2;
        case Ease::InExpo:
            return std::pow(2, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(2 - 2 * t, 2)) + 1) / 2;
        case Ease::InElastic:
            return InElastic(t, params.amplitude, params.period > 0 ? params.period : 0.3);
        case Ease::OutElastic:
            return OutElastic(t, params.amplitude, params.period > 0 ? params.period : 0.3);
        case Ease::InOutElastic:
            return InOutElastic(t, params.amplitude, params.period > 0 ? params.period : 0.45);
        case Ease::InBack:
            // Below 0 while t < s / (s + 1): with s = 1.70158, t = 0.5 gives 0.25 * -0.35079,
            // about -0.088.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            const double u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the overshoot is enlarged for it.
            const double k = s * 1.525;
            const double u = t * 2;
            if (u < 1) return 0.5 * (u * u * ((k + 1) * u - k));
            const double v = u - 2;
            return 0.5 * (v * v * ((k + 1) * v + k) + 2);
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // For t = 0.25 this is (1 - OutBounce(0.5)) / 2, about 0.117.
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Flash:
            return FlashValue(t, params.flashes, [](double x) { return x; });
        case Ease::InFlash:
            return FlashValue(t, params.flashes, [](double x) { return x * x; });
        case Ease::OutFlash:
            return FlashValue(t, params.flashes, [](double x) { return 1 - (1 - x) * (1 - x); });
        case Ease::InOutFlash:
            return FlashValue(t, params.flashes, InOutQuad);
    }
    // Reached only by a value outside the enum, such as 0, which then eases linearly.
    return t;
}

// Relies on the four flash eases staying next to each other in the enum.
bool IsFlash(Ease e) { return e >= Ease::Flash && e <= Ease::InOutFlash; }

}  // namespace

float EaseValue(Ease ease, float t, const EaseParams& params) {
    // The ends are returned outright because some formulas miss them: InExpo at 0 would give
    // 2^-10, about 0.001.
    if (t <= 0) return 0;
    // Same lower bound of 1 as in FlashValue, so the end agrees with the last step: 2 flashes end
    // at 0, 3 at 1.
    if (t >= 1) return (IsFlash(ease) && std::max(1, params.flashes) % 2 == 0) ? 0.0f : 1.0f;
    return static_cast<float>(Evaluate(ease, t, params));
}

}  // namespace engine
