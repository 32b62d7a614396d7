/*
 * Finds the increment for a wanted average chance by bisection, then uses it to run attempts whose
 * chance is the increment times the attempt number. The search is done once, on construction;
 * after that an attempt only draws a number and updates the counter.
 */
#include "framework/core/maths/prd.h"

#include "engine/core/math.h"
#include "engine/core/numbers.h"
#include "engine/core/per_engine.h"
#include "framework/core/maths/random_generator.h"

namespace Zanvo {
namespace {

constexpr int kMaxHalvings = 32;
/// Below this, the average chance is under one in a million and the sum would take ages.
constexpr float kSmallestIncrement = 1e-12f;

struct Draws {
    RandomGenerator rand = RandomGenerator::For("PRD");
};

}  // namespace

// The initialisers depend on each other: `c` needs the clamped probability and `kMax` needs `c`,
// so the members must stay declared in that order.
PRD::PRD(float targetProbability)
    : probability(Clamp01(targetProbability)), c(CalcCFromP(probability)), kMax(Truncate(1 / c)) {}

float PRD::CalcCFromP(float probability, float eps) {
    float low = 0;
    float high = 1;
    for (int halving = 0; halving < kMaxHalvings; ++halving) {
        const float middle = (low + high) / 2;
        // A larger increment means a higher average chance, so comparing the average with the
        // target tells which half to keep.
        const float average = CalcPFromC(middle);
        if (std::abs(average - probability) <= eps) {
            return middle;
        }
        (average < probability ? low : high) = middle;
    }
    return high;
}

float PRD::CalcPFromC(float c) {
    // Written as a negation so that NaN returns 0 as well.
    if (!(c > kSmallestIncrement)) {
        return 0;
    }
    double expectedAttempts = 0;
    double stillFailing = 1;
    for (int attempt = 1; stillFailing > std::numeric_limits<float>::min(); ++attempt) {
        const float chance = c * static_cast<float>(attempt);
        // Adds the attempt number times the chance of first succeeding there. For c = 0.5 that is
        // 1 * 0.5 + 2 * 0.5 * 1 = 1.5 attempts, an average chance of 2/3.
        expectedAttempts += attempt * stillFailing * chance;
        stillFailing *= 1.0 - chance;
    }
    return static_cast<float>(1 / expectedAttempts);
}

bool PRD::Check() {
    const bool success = PK() >= static_cast<float>(PerEngine<Draws>().rand.NextDouble());
    k = success || k + 1 >= kMax ? 1 : k + 1;
    return success;
}

}  // namespace Zanvo
