#pragma once

#include "app/scene/identity_manager.h"

namespace fendrake {

class GuideTrigger;
class GuideView;

/// One instruction of a tutorial step. It shows itself, waits until the player has done what it asks, and stops.
class GuideItem : public GameBehaviour {
public:
    static void Describe(Type<GuideItem>& type);

    void Init(GuideView& view, GuideTrigger& trigger);

    /// Shows it after its delay.
    virtual void Play();
    /// Hands over to the next item. Only the item that is showing can.
    virtual void Stop();
    /// Hands over to the item at that child index instead.
    virtual void PlayGuide(int index);

    float delay = 0;
    /// Whether the rest of the screen is darkened.
    bool dims = true;

protected:
    /// Darkens the screen, when it `dims`.
    virtual void PlayAnim();
    /// Lightens it again. What else an item showed is its own to hide: a story without an end of its own stays up
    /// until the next one.
    virtual void StopAnim();

    /// Shows a talk group for the player to tap through; the item ends with it.
    void Tell(int groupID);
    /// Shows a talk group's first line for as long as the item lasts.
    void Prompt(int groupID);

    /// Waits until an object has that identity. `found` must outlast the wait.
    static Routine Locate(Identity identity, Ref<SceneObject>& found);

    Ref<GuideView> guideView;
    Ref<GuideTrigger> guideTrigger;

private:
    bool IsShowing() const;
};

/// Lays `object` over `target` as a square twice its size, cut to the screen, so that a tap need not be exact.
void CoverWithSquare(SceneObject& object, const SceneObject& target);

}  // namespace fendrake
