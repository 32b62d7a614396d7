#pragma once

#include "framework/core/pool/pool.h"
#include "framework/ui/screens/ui_behaviour.h"

namespace Zanvo {

/// The screens of one layer: makes them from their templates, stacks those shown, and hides the one below the top
/// unless overlays are allowed. Later screens draw above earlier ones.
class UIPool : public Component {
public:
    static void Describe(Type<UIPool>& type);

    static Ref<SceneObject> Load(std::string_view path);
    void Preload(std::string_view path);
    /// Makes the screen ready, and leaves it hidden.
    void Preload(Ref<SceneObject> prefab);
    Ref<UIBehaviour> Show(std::string_view path);
    Ref<UIBehaviour> Show(Ref<SceneObject> prefab);
    /// Hides the top screen, and shows the one below it again.
    void Back();
    /// Goes back until that screen is on top; false, with the pool emptied, when it was not shown here.
    bool BackTo(Ref<UIBehaviour> screen);
    void Unload(Ref<UIBehaviour> screen);
    /// Gives each active shown screen its order, bottom first.
    void CaculateSortOrder();

    Ref<ui::Canvas> ThisCanvas();
    int ShowCount() const { return static_cast<int>(showList.size()); }

    /// Between the orders of two shown screens.
    int sortOrderOffset = 20;
    bool allowOverlay = false;
    /// The screen that Show last showed.
    Ref<UIBehaviour> current;
    /// Bottom first.
    std::vector<Ref<UIBehaviour>> showList;
    std::vector<Ref<UIBehaviour>> hideList;

private:
    void OnCreate() override;

    Ref<UIBehaviour> Spawn(Ref<SceneObject> prefab);
    void Reveal(UIBehaviour& screen);
    void Conceal(UIBehaviour& screen);

    std::unique_ptr<Pool> pool;
    Ref<ui::Canvas> thisCanvas;
};

}  // namespace Zanvo
