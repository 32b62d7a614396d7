#pragma once

#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "framework/framework.h"
#include "framework/ui/tween/tween_base.h"

namespace Zanvo {

class UIPool;
class UISorting;

/// The layer, and so the pool, of a screen.
NAMED_ENUM(UILayer, Menu = 0, Dialog = 1, Tip = 3);

/// The root of one of the framework's own screens, which a UIPool makes, stacks and hides. It has a canvas of its own,
/// and plays the tweens below it that are triggered by the pointer.
class UIBehaviour : public Component {
public:
    static void Describe(Type<UIBehaviour>& type);

    /// The short name of the screen's class, which is also the path of its template.
    virtual std::string UIName() const;
    virtual void PreLoad() {}
    /// PreLoad, then a frame's pause.
    virtual Routine PreLoadAsync();
    /// Shows the template of this screen's class in the pool of its layer.
    virtual void Show();
    virtual void Back();
    /// Called by the pool as it shows the screen, and as it hides it.
    virtual void Enable() {}
    virtual void Disable() {}
    /// The messages that the pool sends to the screen's object as it comes into view and leaves it.
    virtual void OnUISpawn() {}
    virtual void OnUIDespawn() {}

    /// Puts the UISortings below the screen above it again; they are looked for the first time, or when forced.
    void Sort(bool force);
    void CacheTweens(bool force);
    /// Lets the pointer play the tweens that ask for it.
    void InitZvUITriggerEvent();

    UILayer layer = UILayer::Menu;
    /// What this screen was last shown from, and by whom.
    Ref<SceneObject> prefab;
    Ref<UIPool> pool;
    Ref<ui::Canvas> canvas;
    /// The screen that was on top of the pool when this one was shown.
    Ref<UIBehaviour> previous;

protected:
    void OnCreate() override;

private:
    bool isTweenCached = false;
    /// For screens that play them as they come and go; the framework plays only the triggered ones.
    std::vector<Ref<TweenBase>> controlTweens;
    std::vector<Ref<TweenBase>> showTweens;
    std::vector<Ref<TweenBase>> hideTweens;
    std::vector<Ref<TweenBase>> showHideTweens;
    std::vector<Ref<TweenBase>> triggerTweens;
    std::optional<std::vector<Ref<UISorting>>> uiSortings;
};

}  // namespace Zanvo
