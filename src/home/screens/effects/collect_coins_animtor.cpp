/*
 * Flies coins one after another into a target and reports when the last has landed. Switching the
 * object on raises the counter and plays the flight; Finish switches it off and lowers the counter
 * after a pause.
 */
#include "home/screens/effects/collect_coins_animtor.h"

#include "app/windows/ui_manager.h"
#include "engine/animation/tweener.h"

namespace fendrake {
namespace {

constexpr float kLingerSeconds = 1;

}  // namespace

void CollectCoinsAnimtor::Describe(Type<CollectCoinsAnimtor>& type) {
    using Self = CollectCoinsAnimtor;
    type.Extends<View>().Field("root", &Self::root).Field("target", &Self::target).Field("delay", &Self::delay);
    type.Field("born_time", &Self::born_time).Field("collect_time", &Self::collect_time);
}

void CollectCoinsAnimtor::OnCreate() {
    View::OnCreate();
    for (const Ref<SceneObject>& coin : root->Children()) {
        items.push_back({coin, coin->LocalPosition()});
    }
}

void CollectCoinsAnimtor::OnEnable() {
    View::OnEnable();
    // A lowering still pending from the last flight would drop the counter during this one.
    CancelInvoke();
    Play();
    if (const Ref<UIWindow> window = UIManager::CurrentWindow()) {
        AddCanvas(window->Owner());
    }
}

void CollectCoinsAnimtor::Play() {
    float start = 0;
    for (const Coin& item : items) {
        SceneObject& coin = *item.object;
        Animate::Kill(coin);
        coin.SetLocalScale({});
        coin.SetLocalPosition(item.startPos);
        Animate::Scale(coin, 1, born_time).SetEase(EaseType::EaseOutBack).SetDelay(start);
        const auto arrive = [this, &coin, isLast = &item == &items.back()] {
            coin.SetLocalScale({});
            if (isLast) {
                Finish();
            }
        };
        // With born_time 0.3 and delay 0.1, the third coin pops up at 0.2 s and leaves at 0.5 s.
        Animate::Move(coin, target->Position(), collect_time).SetDelay(born_time + start).OnComplete({this, arrive});
        start += delay;
    }
}

void CollectCoinsAnimtor::Finish() {
    Invoke({this, &CollectCoinsAnimtor::LowerCounter}, kLingerSeconds);
    Owner().SetActive(false);
    // Called after the switch-off, so a listener may switch the object on again.
    OnComplete();
}

}  // namespace fendrake
