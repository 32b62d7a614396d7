#pragma once

#include "engine/animation/tweener.h"
#include "engine/scene/component.h"

namespace engine {

/// A tween authored in a template: `<TweenAnimation channel="Scale" from="0.6" to="1" duration="0.2"
/// autoPlay="true"/>`.
class TweenAnimation : public Component {
public:
    static void Describe(Type<TweenAnimation>& type);

    void Restart() { Prepared().Restart(); }
    void PlayForward() { Prepared().PlayForward(); }
    void PlayBackwards() { Prepared().PlayBackwards(); }
    void Pause() { tween.Pause(); }
    void Rewind() { tween.Rewind(); }
    void Complete() { tween.Complete(); }
    bool IsPlaying() const { return tween.IsPlaying(); }

    Channel channel = Channel::Scale;
    /// Without it, the tween sets out from where the object stands when it is first played.
    std::optional<ChannelValue> from;
    ChannelValue to;
    /// Whether `from` and `to` are added to where the object stands.
    bool relative = false;
    /// Above 0, the object swings this often by `to` and comes back.
    int punch = 0;
    float duration = 0.3f;
    float delay = 0;
    EaseType ease = EaseType::EaseOutQuad;
    int loops = 1;
    bool yoyo = false;
    bool realTime = false;
    /// Starts over each time the component is enabled.
    bool autoPlay = false;
    ActionEvent<> onComplete;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { tween.Kill(); }

    const Tweener& Prepared();

    Tweener tween;
};

}  // namespace engine
