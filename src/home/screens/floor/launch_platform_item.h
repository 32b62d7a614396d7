#pragma once

#include "app/scene/game_behaviour.h"
#include "engine/ui/forward.h"
#include "shop/table/slots.h"

namespace fendrake {

/// The tank that would go into battle, as the preview stage's camera sees it.
class LaunchElementItem : public GameBehaviour {
public:
    static void Describe(Type<LaunchElementItem>& type);

    void SetData(std::shared_ptr<Element> shown);
    void Reset() { element.reset(); }
    void UpdateState();

private:
    void OnCreate() override;
    void Update() override;

    /// Has the RawImage.
    Ref<SceneObject> spriteRoot;
    Ref<ui::Text> text;
    std::shared_ptr<Element> element;
};

/// The platform in the middle of the shop.
class LaunchPlatformItem : public GameBehaviour {
public:
    static void Describe(Type<LaunchPlatformItem>& type);

    void SetData(std::shared_ptr<LaunchPlatform> platform);
    void UpdateView();

private:
    void OnEnable() override;
    void Start() override;

    Ref<LaunchElementItem> curElement;
    Ref<ui::Text> level;
    Ref<ui::Text> snackName;
    bool hasStarted = false;
};

}  // namespace fendrake
