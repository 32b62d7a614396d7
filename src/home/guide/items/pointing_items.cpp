/*
 * Runs the tutorial items that draw the player to an object in the scene. A click item finds its
 * target, pauses an open battle, lays itself over the target and then waits for a tap or for the
 * target to go. A focus item reuses that path, but its talk starts beside the search and its tap
 * never reaches the target. An arrow item goes its own way, setting out pointers one after
 * another. StopAnim undoes what an item changed: the pause, the pointers, the background's colour.
 */
#include "home/guide/items/pointing_items.h"

#include "battle/core/modes/game_mode_base.h"
#include "engine/ui/event_system.h"
#include "home/guide/guide_view.h"
#include "home/guide/presentation/story_view.h"
#include "shop/guide/guide_controller.h"
#include "shop/table/game_controller.h"

namespace fendrake {
namespace {

// Null while no link game is open, so holding and releasing the battle then do nothing.
Ref<Volleron::GameModeBase> OpenBattle() {
    return GameController::Ins().LinkGameOpen ? Volleron::GameModeBase::Ins() : nullptr;
}

}  // namespace

void PointingGuideItem::Describe(Type<PointingGuideItem>& type) {
    type.Extends<GuideItem>().Field("targetIdentity", &PointingGuideItem::targetIdentity);
    type.Field("HasText", &PointingGuideItem::HasText).Field("groupID", &PointingGuideItem::groupID);
}

Routine ClickGuideItemView::Watch() {
    // The screen is darkened and the battle paused only once the target exists, so neither happens
    // during the search.
    co_await Locate(targetIdentity, target);
    GuideItem::PlayAnim();
    HoldBattle();
    // Lying over the target, this item receives the tap in its place.
    CoverWithSquare(Owner(), *target);
    guideView->ShowMaskAnim(Owner().WorldRect());
    Instruct();
    co_await Until([this] { return !target || !target->IsActive(); });
    HideText();
    Stop();
}

void ClickGuideItemView::Instruct() {
    guideView->PointAt(*target);
    if (HasText) {
        Prompt(groupID);
    }
}

void ClickGuideItemView::StopAnim() {
    GuideItem::StopAnim();
    guideView->clickFinger->SetActive(false);
    guideView->maskItem->SetActive(false);
    ReleaseBattle();
    target = {};
}

void ClickGuideItemView::HideText() {
    if (HasText) {
        guideView->storyView->Hide();
    }
}

void ClickGuideItemView::OnPointerClick(ui::PointerEventData& event) {
    if (!target || event.button != ui::PointerButton::Primary) {
        return;
    }
    // With no click handler on the target or below it, the tap does nothing and the item stays.
    if (const Ref<ui::PointerClickHandler> handler = target->GetComponentInChildren<ui::PointerClickHandler>()) {
        // The battle gets its phase back first, so that the target's handler does not act on a
        // paused one.
        ReleaseBattle();
        Guarded([&] { handler->OnPointerClick(event); });
        HideText();
        Stop();
    }
}

void ClickGuideItemView::HoldBattle() {
    if (const Ref<Volleron::GameModeBase> battle = OpenBattle()) {
        heldPhase = battle->GamePhase;
        battle->GamePhase = Volleron::GamePhase::Pause;
    }
}

void ClickGuideItemView::ReleaseBattle() {
    // Emptying heldPhase makes a second call harmless: a tap releases the battle here, and
    // StopAnim releases it again.
    const std::optional<Volleron::GamePhase> earlier = std::exchange(heldPhase, std::nullopt);
    const Ref<Volleron::GameModeBase> battle = OpenBattle();
    // A phase that something else has set since the pause is left as it is.
    if (earlier && battle && battle->GamePhase == Volleron::GamePhase::Pause) {
        battle->GamePhase = *earlier;
    }
}

void FocusGuideItemView::PlayAnim() {
    // This starts the search, and the talk below does not wait for it. The item ends with
    // whichever comes first: the talk's end, a tap on the target, or the target's going away.
    ClickGuideItemView::PlayAnim();
    if (HasText) {
        Tell(groupID);
    }
}

void FocusGuideItemView::OnPointerClick(ui::PointerEventData& /*event*/) {
    if (target) {
        HideText();
        Stop();
    }
}

void ArrowGuideItemView::Describe(Type<ArrowGuideItemView>& type) {
    type.Extends<PointingGuideItem>().Field("count", &ArrowGuideItemView::count).Field("pos", &ArrowGuideItemView::pos);
}

void ArrowGuideItemView::PlayAnim() {
    GuideItem::PlayAnim();
    // The background stays up, clear, to keep the screen as it is while the arrows point.
    color = guideView->blackBg->color;
    guideView->blackBg->color = Color::Clear();
    StartRoutine(PlaceArrows());
    // The story takes taps whether or not this item has a talk of its own.
    guideView->storyView->SetTappable(true);
    if (HasText) {
        Tell(groupID);
    }
}

Routine ArrowGuideItemView::PlaceArrows() {
    const bool useArrow = GuideController::Ins().CurrentGuide == GuideStep::StartGuide_B;
    const Ref<SceneObject> pointer = useArrow ? guideView->arrowFinger : guideView->clickFinger;
    for (int number = 0; number < count; ++number) {
        // Each pointer is up while it waits for its object, and goes to it once that is there.
        const Ref<SceneObject> arrow = Instantiate(*pointer, guideView->blackBg->Owner(), Keep::World);
        arrow->SetActive(true);
        arrows.push_back(arrow);
        Identity identity = targetIdentity;
        // With a count of 3, "Box" becomes "Box0", "Box1" and "Box2"; with a count of 1 it stays
        // "Box".
        identity.localID += count > 1 ? std::to_string(number) : "";
        Ref<SceneObject> target;
        co_await Locate(identity, target);
        CoverWithSquare(Owner(), *target);
        // StopAnim may have destroyed the pointer during the wait.
        if (arrow) {
            // An object at (5, 3, 0) with a pos of (1, -2, 0) puts the pointer at (4, 5, 0).
            arrow->SetPosition(target->Position() - pos);
        }
    }
}

void ArrowGuideItemView::StopAnim() {
    guideView->blackBg->color = color;
    // The list is emptied as it is read, so a later showing starts without stale pointers.
    for (const Ref<SceneObject>& arrow : std::exchange(arrows, {})) {
        Destroy(arrow);
    }
    GuideItem::StopAnim();
}

}  // namespace fendrake
