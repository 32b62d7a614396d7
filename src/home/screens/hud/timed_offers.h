#pragma once

#include "app/windows/view.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// Brings out the special event's button now and then. Its clock stands still during the tutorial.
class SpecialEventController : public GameBehaviour {
public:
    static void Describe(Type<SpecialEventController>& type);
    static Ref<SpecialEventController> Instance() { return PerEngine<Ref<SpecialEventController>>(); }

    void ShowRewardView();

    Ref<SceneObject> entrance;
    /// Seconds hidden, and seconds shown.
    float intervalTime = 300;
    float lifespan = 60;

private:
    void OnCreate() override;
    void Update() override;
    void SetOffered(bool offered);

    float timer = 0;
};

/// Fills up until the next online reward is due, and leaves once the day's are all claimed.
class OnlineView : public View {
public:
    static void Describe(Type<OnlineView>& type);

private:
    void Start() override;
    void Update() override;
    void UpdateView();
    void ViewClose() { view->SetActive(false); }
    void TimeAgain();

    Ref<SceneObject> view;
    Ref<ui::Image> image;
    Ref<ui::Text> gold;
    /// Shown while one can be claimed.
    Ref<SceneObject> dueTag;
};

/// Asks for a rating, once.
class MarkView : public GameBehaviour {
public:
    static void Describe(Type<MarkView>& type);

    /// What brought it up.
    std::string triggerType;

private:
    void Start() override { OnClickClose(); }
    void OnElementMaxLevelUpdate(int level);
    void OnShare() { CheckState("Share"); }
    void CheckState(std::string_view trigger);
    void OnClickClose() { Owner().SetActive(false); }
    void OnStarsChange() {}
};

/// A tag that goes once the menu has been opened.
class NewTagTriggerView : public UIBehaviour {
public:
    static void Describe(Type<NewTagTriggerView>& type);

private:
    void OnOpenView();
};

}  // namespace fendrake
