#pragma once

#include "app/windows/view.h"

namespace fendrake {

/// Each time it is switched on, pops up a handful of coins, flies them into a counter and switches itself off. Its
/// parent, that counter, stands above the current window meanwhile.
class CollectCoinsAnimtor : public View {
public:
    static void Describe(Type<CollectCoinsAnimtor>& type);

    void Play();

    Action OnComplete;

private:
    struct Coin {
        Ref<SceneObject> object;
        Vec3 startPos;
    };

    void OnCreate() override;
    void OnEnable() override;
    void Finish();
    void LowerCounter() { RemoveCanvas(*Owner().Parent()); }

    /// The coins' parent.
    Ref<SceneObject> root;
    Ref<SceneObject> target;
    float born_time = 0;
    float collect_time = 0;
    /// From one coin to the next.
    float delay = 0;
    std::vector<Coin> items;
};

}  // namespace fendrake
