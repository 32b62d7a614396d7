#pragma once

#include "app/windows/view.h"
#include "engine/animation/tweener.h"
#include "engine/ui/events.h"
#include "engine/ui/forward.h"
#include "shop/table/slots.h"

namespace fendrake {

/// Two levels share each picture, and a star marks the higher.
inline bool HasStar(int level) {
    return level % 2 == 0;
}

class DragableComponent;
class PerEarningTextView;

/// The snack or box at one place of the table. It animates what happens to its element, and turns what the player does
/// with it into input events.
class ElementItemView : public UIBehaviour, public ui::PointerClickHandler {
public:
    static void Describe(Type<ElementItemView>& type);

    void SetData(Element& shown);
    /// Lets go of the element, ending any drag or animation.
    void Reset();
    /// Glides home from a point in the world.
    void ShowExchangeAnim(Vec3 position);

    void OnPointerClick(ui::PointerEventData& event) override;
    void DeleteElement() const;
    void MoveToTableSlot(TableSlot& slot) const;
    void MoveToShelfSlot(ShelfSlot& slot) const;
    void MoveToLaunchPlatform(LaunchPlatform& platform) const;

    Ref<Element> element;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    /// Between two pop-ups of its earnings.
    static float GetTime();
    void ShowEarnings() const;

    void UpdateLevel();
    void UpdateState();
    void ShowBox();
    void ShowSnack();
    void OnStateChange(Element::State old, Element::State state);
    void OnLevelChange(int old, int level);
    void ShowOpeningBox();
    Tweener BuildOpening();
    Tweener BuildMerge();
    void ShowHalves();
    void ShowMerged();

    void OnLifted();
    void OnPutDown();
    void OnElementBeginDrag(const Element& dragged);
    void OnElementEndDrag() { HideHint(); }
    void HideHint();
    void AutoSoldElement(const Element& sold);

    Ref<ui::Text> levelText;
    Ref<ui::Image> snacksImage;
    Ref<ui::Image> shadowImage;
    /// Glows while it is dragged.
    Ref<ui::Image> backImage;
    Ref<SceneObject> star;
    /// The two snacks that bump together in a merge; they share a parent, and each has its star as its first child.
    Ref<ui::Image> leftAnim;
    Ref<ui::Image> rightAnim;
    Ref<SceneObject> boxingObj;
    Ref<ui::Image> boxImage;
    Ref<ui::Image> boxShadowImage;
    /// The snack with all that moves with it.
    Ref<SceneObject> dragItem;
    Ref<DragableComponent> drag;
    Ref<SceneObject> warningObj;
    Ref<SceneObject> buffEffect;
    Ref<PerEarningTextView> earningText;

    Ref<SceneObject> dragEffect;
    Tweener merging;
    Tweener opening;
    Tweener gliding;
    float leftTime = 0;
};

}  // namespace fendrake
