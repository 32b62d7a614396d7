#pragma once

#include "framework/core/pool/pool.h"

namespace Zanvo::Example {

/// Shows pools and timers at work: it scatters balls and cubes, and now and then gives the oldest back.
class PoolTest : public Component {
public:
    static void Describe(Type<PoolTest>& type);

    Ref<SceneObject> ball;
    Ref<SceneObject> cube;

private:
    void Start() override;
    void Scatter(Ref<SceneObject> prefab, float depth);
    void GiveSomeBack();

    Ref<Pool> pool;
    std::vector<Ref<SceneObject>> spawned;
};

}  // namespace Zanvo::Example
