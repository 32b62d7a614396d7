#pragma once

#include "framework/framework.h"

namespace Zanvo {

/// A chance that grows with each failure, so that successes come more evenly than independent draws would give.
/// The rate only approximates the target. Its draws leave RandUtil's sequence alone.
struct PRD {
    explicit PRD(float targetProbability);

    /// The increment whose average chance is within `eps` of `probability`.
    static float CalcCFromP(float probability, float eps = 0.01f);
    static float CalcPFromC(float c);

    /// Makes one attempt.
    bool Check();
    /// The chance of the coming attempt.
    float PK() const { return c * static_cast<float>(k); }

    float probability;
    /// The chance of a first attempt, and what each failure adds.
    float c;
    /// The number of the coming attempt. On reaching `kMax` it starts again from 1.
    int k = 1;
    int kMax;
};

}  // namespace Zanvo
