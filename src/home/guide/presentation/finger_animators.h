#pragma once

#include "app/app.h"
#include "engine/animation/tweener.h"
#include "engine/scene/component.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// Shows a finger dragging from one object to another, over and over.
class DragFingerAnimator : public Component {
public:
    static void Describe(Type<DragFingerAnimator>& type);

    /// Between the places where the two stand now. Does nothing without both.
    void Play();
    void Stop();
    bool IsPlaying() const { return sequence.IsActive(); }

    Ref<ui::Image> fingerImage;
    Ref<SceneObject> start;
    Ref<SceneObject> end;
    float duration = 1;

private:
    Tweener sequence;
};

/// Keeps drawing an arrow back to nothing at its starting point.
class ArrowAnimator : public Component {
public:
    static void Describe(Type<ArrowAnimator>& type);

    void Play();

    Ref<ui::Image> arrow;
    Ref<SceneObject> start;
    Ref<SceneObject> end;

private:
    void Retract();

    Tweener sequence;
};

}  // namespace fendrake
