#pragma once

#include "engine/animation/easing.h"
#include "engine/core/delegate.h"

namespace engine {

/// The state behind a Tweener: something with a length that can be shown at any moment of it. Internal to the engine.
class Timeline {
public:
    virtual ~Timeline() = default;

    /// With the delay and every loop; infinite when it loops for ever.
    float Length() const;
    /// Goes to that time. Going forwards, it passes through all that lies between and runs the callbacks.
    void Seek(float time);
    /// Back to the start, silently.
    void Rewind();

    Ref<Object> target;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    bool yoyo = false;
    bool unscaled = false;
    bool kept = false;
    EaseType ease = EaseType::EaseOutQuad;
    Delegate<float(float)> customEase;
    Action onUpdate;
    Action onComplete;

    float position = 0;
    bool playing = true;
    bool backwards = false;
    bool complete = false;
    bool killed = false;
    /// Played by a sequence rather than by the engine.
    bool nested = false;
    /// Counts rewinds, so that a Seek can tell that a callback has started everything over.
    unsigned rewinds = 0;

protected:
    /// Once, when the delay is first over: the moment to look at where things stand.
    virtual void Begin() {}
    /// `time` lies within one loop.
    virtual void Show(float time) = 0;
    virtual void ShowStart() { Show(0); }
    /// The eased progress, which ends on exactly 1.
    float Progress(float time) const;

private:
    bool begun = false;
    int loop = 0;
};

/// Timelines set side by side and one after another.
class SequenceTimeline final : public Timeline {
public:
    void Insert(float start, std::shared_ptr<Timeline> part);
    float LastStart() const { return parts.empty() ? 0 : parts.back().start; }

private:
    struct Part {
        float start;
        std::shared_ptr<Timeline> timeline;
    };

    void Show(float time) override;
    void ShowStart() override;

    std::vector<Part> parts;
    float shown = 0;
};

}  // namespace engine
