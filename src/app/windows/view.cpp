/*
 * Gives interface objects their own place in the draw order and fills grids from pooled children.
 * The two shorter AddCanvas overloads take their base layer and order from an existing canvas and
 * pass them to the three-argument one, which does the setup; without such a canvas they return an
 * empty reference.
 */
#include "app/windows/view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"

namespace fendrake {
namespace {

constexpr int kOrdersAboveCanvas = 20;

}  // namespace

Ref<ui::Canvas> UIBehaviour::AddCanvas(SceneObject& object, int layer) {
    const Ref<ui::Canvas> enclosing = object.GetComponentInParent<ui::Canvas>();
    // Here `layer` is an offset in order, not a sorting layer: 5 inside a canvas at 100 gives 105.
    return enclosing ? AddCanvas(object, enclosing->sortingLayer, enclosing->sortingOrder + layer) : enclosing;
}

Ref<ui::Canvas> UIBehaviour::AddCanvas(SceneObject& object, int layerID, int order) {
    const Ref<ui::Canvas> canvas = object.GetOrAddComponent<ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayer = layerID;
    canvas->sortingOrder = order;
    object.GetOrAddComponent<ui::GraphicRaycaster>();
    return canvas;
}

Ref<ui::Canvas> UIBehaviour::AddCanvas(SceneObject& object) {
    const Ref<ui::Canvas> below = object.GetComponent<ui::Canvas>();
    return below ? AddCanvas(*Owner().Parent(), below->sortingLayer, below->sortingOrder + kOrdersAboveCanvas) : below;
}

void UIBehaviour::RemoveCanvas(SceneObject& object) {
    DestroyNow(object.GetComponent<ui::GraphicRaycaster>());
    DestroyNow(object.GetComponent<ui::Canvas>());
}

void UIBehaviour::SortCanvas(SceneObject& object) {
    if (const Ref<ui::Canvas> enclosing = object.GetComponentInParent<ui::Canvas>()) {
        Sorting sorting = enclosing->GetSorting();
        for (const Ref<ui::Canvas>& canvas : object.GetComponentsInChildren<ui::Canvas>()) {
            canvas->sortingLayer = sorting.layer;
            // Counts up before assigning, so under a canvas at 10 the first gets 11 and the second
            // 12.
            canvas->sortingOrder = ++sorting.order;
        }
    }
}

void View::UpdateGird(SceneObject& grid, Ref<SceneObject> original, int count, const GridSetter& setter) {
    if (count <= 0 || (!original && grid.ChildCount() == 0)) {
        return;
    }
    for (int index = 0; index < count; ++index) {
        // With three children and a count of five, three are reused and two spawned. Without an
        // original, the copied first child has already been filled, so the setter has to set
        // whatever differs between items.
        const Ref<SceneObject> item =
            index < grid.ChildCount() ? grid.Child(index) : Spawn(original ? original : grid.Child(0), grid);
        setter(index, *item);
        item->SetActive(true);
    }
    TransformExtend::HideChildrenFrom(grid, count);
}

}  // namespace fendrake
