#pragma once

#include "app/windows/view.h"
#include "engine/ui/forward.h"
#include "home/screens/drag/drop_targets.h"

namespace engine::ui {
class Graphic;
}

namespace fendrake {

class GuideItem;
class GuideTrigger;
class StoryView;
class TypewritingEffect;

/// The tutorial's stage, above every window. It makes a trigger for each unfinished step, and holds what their items
/// share: the input mask, the dimming, the fingers and the two ways of talking.
class GuideView : public UIBehaviour, public IDropable {
public:
    static void Describe(Type<GuideView>& type);

    static Ref<GuideView> Instance() { return PerEngine<Ref<GuideView>>(); }
    static bool IsGuiding() { return Instance() && Instance()->guideTrigger; }
    /// The item that is showing, if any.
    static Ref<GuideItem> CurrentGuide() { return Instance() ? Instance()->currentGuide : Ref<GuideItem>(); }

    /// Types `text` into the talk box. A tap hurries it, and the next closes the box and calls back.
    void SetTalk(std::string text, Action callBack);
    void OnClickTalkMask();

    /// Closes the spotlight in on a part of the world.
    void ShowMaskAnim(const Rect& worldArea);
    /// Shows the tapping finger, and glides it to the target.
    void PointAt(const SceneObject& target) const;

    float BgAlpha() const;
    void SetBgAlpha(float alpha) const;

    void OnDrop(SceneObject& /*obj*/, ui::PointerEventData& /*eventData*/) override {}

    /// The sequence that is playing, and its item. Only triggers write these.
    Ref<GuideTrigger> guideTrigger;
    Ref<GuideItem> currentGuide;

    Ref<SceneObject> mask;
    Ref<ui::Graphic> blackBg;
    /// The lit hole in `blackBg`.
    Ref<SceneObject> maskItem;
    Ref<SceneObject> clickFinger;
    Ref<SceneObject> arrowFinger;
    Ref<ui::Image> dragFinger;
    Ref<StoryView> storyView;

private:
    void OnCreate() override;
    void CreateTriggers();

    Ref<SceneObject> triggerRoot;
    Ref<SceneObject> talkObj;
    Ref<ui::Text> talkText;
    Ref<TypewritingEffect> typewriting;
    bool waitTalk = false;
    Action talk_callBack;
};

}  // namespace fendrake
