#pragma once

#include "battle/core/game_enums.h"
#include "engine/ui/events.h"
#include "home/guide/items/guide_item.h"

namespace fendrake {

/// An item about one object, which it finds by its identity, with a talk group to go with it.
class PointingGuideItem : public GuideItem {
public:
    static void Describe(Type<PointingGuideItem>& type);

    Identity targetIdentity;
    bool HasText = false;
    int groupID = 0;
};

/// Lights up a control and passes the player's tap on to it. A battle waits meanwhile. Should the control go away, the
/// item ends, since nothing else could end it.
class ClickGuideItemView : public PointingGuideItem, public ui::PointerClickHandler {
public:
    void OnPointerClick(ui::PointerEventData& event) override;

protected:
    void PlayAnim() override { StartRoutine(Watch()); }
    void StopAnim() override;
    /// Once the target has been found and lit.
    virtual void Instruct();
    /// Takes down its talk group, if it has one.
    void HideText();

    Ref<SceneObject> target;

private:
    Routine Watch();
    void HoldBattle();
    void ReleaseBattle();

    std::optional<Volleron::GamePhase> heldPhase;
};

/// Lights something up without having it pressed: a tap only goes on.
class FocusGuideItemView : public ClickGuideItemView {
public:
    void OnPointerClick(ui::PointerEventData& event) override;

private:
    /// The talk begins at once, while the target may still be on its way.
    void PlayAnim() override;
    void Instruct() override {}
};

/// Points at `count` objects, over a background that it clears. Of several, each has its index after the identity's
/// name.
class ArrowGuideItemView : public PointingGuideItem {
public:
    static void Describe(Type<ArrowGuideItemView>& type);

    int count = 1;
    /// From each pointer to its object, in the world.
    Vec3 pos{};

private:
    void PlayAnim() override;
    void StopAnim() override;
    Routine PlaceArrows();

    std::vector<Ref<SceneObject>> arrows;
    /// The background's own, while it is cleared.
    Color color;
};

}  // namespace fendrake
