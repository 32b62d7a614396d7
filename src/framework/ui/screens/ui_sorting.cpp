#include "framework/ui/screens/ui_sorting.h"

#include "engine/ui/raycaster.h"
#include "framework/core/scene/scene_object_extension.h"

namespace Zanvo {

void UISorting::Describe(Type<UISorting>& type) {
    type.Extends<Component>().Field("orderInUIBehaviour", &UISorting::orderInUIBehaviour);
}

void UISorting::Sort(SceneObject& object) {
    SceneObjectExtension::GetOrAddComponent<UISorting>(object)->AutoSort(true);
}

void UISorting::Sort(SceneObject& object, int offset) {
    const Ref<UISorting> sorting = SceneObjectExtension::GetOrAddComponent<UISorting>(object);
    sorting->orderInUIBehaviour = offset;
    sorting->AutoSort(true);
}

void UISorting::AutoSort(bool force) {
    if (!uiBehaviour || force) {
        uiBehaviour = SceneObjectExtension::FindComponentInParents<UIBehaviour>(Owner());
    }
    if (uiBehaviour) {
        Sort(*uiBehaviour);
    }
}

void UISorting::Sort(UIBehaviour& screen) {
    uiBehaviour = &screen;
    if (!screen.canvas) {
        return;
    }
    const Sorting place{screen.canvas->sortingLayer, screen.canvas->sortingOrder + orderInUIBehaviour};
    SceneObjectExtension::GetOrAddComponent<ui::Canvas>(Owner())->overrideSorting = true;
    SceneObjectExtension::GetOrAddComponent<ui::GraphicRaycaster>(Owner());
    for (const Ref<Renderer>& renderer : Owner().GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        renderer->sortingLayer = place.layer;
        renderer->sortingOrder = place.order;
    }
}

void UISorting::OnEnable() {
    if (uiBehaviour) {
        Sort(*uiBehaviour);
    } else {
        AutoSort(true);
    }
}

}  // namespace Zanvo
