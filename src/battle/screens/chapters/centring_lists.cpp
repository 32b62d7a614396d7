/*
 * Scrolls lists whose items come to rest in the middle. CenterOnScroll tracks a drag or a turn of
 * the wheel through its state, waits in LateUpdate until the released content is slow enough, and
 * then slides the nearest item to the centre. CentredList works apart from that: every frame it
 * scales its items by their distance from the middle and reports the nearest as selected.
 */
#include "battle/screens/chapters/centring_lists.h"

#include "app/audio/audio_manager.h"
#include "engine/animation/tweener.h"
#include "engine/routine/time.h"

namespace fendrake {
namespace {

constexpr float kSnapSeconds = 0.5f;
/// Pixels a second.
constexpr float kSnapSpeed = 100;
/// World units from the middle.
constexpr float kSmallestAt = 4;

float Offset(const SceneObject& item, const SceneObject& middle) {
    return item.Position().x - middle.Position().x;
}

/// Of two equally near ones, the later.
Ref<SceneObject> NearestChild(const SceneObject& parent, const SceneObject& middle) {
    Ref<SceneObject> nearest;
    for (const auto& child : parent.ChildList()) {
        // Inactive children are passed over; without an active one the result is empty.
        if (child->IsActiveSelf() &&
            (!nearest || std::abs(Offset(*child, middle)) <= std::abs(Offset(*nearest, middle)))) {
            nearest = *child;
        }
    }
    return nearest;
}

}  // namespace

Ref<SceneObject> CenterOnScroll::GetCloseItem() const {
    return NearestChild(*content, Owner());
}

void CenterOnScroll::OnBeginDrag(ui::PointerEventData& event) {
    ScrollView::OnBeginDrag(event);
    Loosen();
    state = SnapState::Dragging;
}

void CenterOnScroll::OnEndDrag(ui::PointerEventData& event) {
    ScrollView::OnEndDrag(event);
    state = SnapState::Released;
}

// A turn of the wheel is a drag and its release at once.
void CenterOnScroll::OnScroll(ui::PointerEventData& event) {
    ScrollView::OnScroll(event);
    Loosen();
    state = SnapState::Released;
}

void CenterOnScroll::Loosen() {
    OnMoveBegin();
    Animate::Kill(*content);
}

void CenterOnScroll::SetContentAnchoredPosition(Vec2 position) {
    ScrollView::SetContentAnchoredPosition(position);
    // A scroll position set during a snap takes over. The Cancelled state then keeps the
    // slow-speed test in LateUpdate from snapping again until the next release.
    if (state == SnapState::Snapping) {
        Animate::Kill(*content);
        state = SnapState::Cancelled;
    }
}

bool CenterOnScroll::IsTooFar() const {
    const float x = content->AnchoredPosition().x;
    const float fifth = Owner().Size().x / 5;
    // With a view 1000 wide and content 3000 wide, x may run from -2800 to 400 before the content
    // is pulled back.
    return x > 2 * fifth || x < fifth - content->Size().x;
}

// The speed is the view's own as the frame begins, or what the wheel moved it by, whichever is more.
void CenterOnScroll::LateUpdate() {
    // Read before the base class updates, which may change it.
    const float coasting = glm::length(velocity);
    const Vec2 before = content->AnchoredPosition();
    ScrollView::LateUpdate();
    const float seconds = Time::UnscaledDelta();
    // A frame that took no time counts as no movement and avoids a division by zero. Moving 1.5
    // pixels in 0.02 seconds makes 75, slow enough to snap.
    const float moved = seconds > 0 ? glm::length(content->AnchoredPosition() - before) / seconds : 0;
    const float speed = std::max(coasting, moved);
    if (IsTooFar()) {
        Snap();
    }
    if (state == SnapState::Released && speed > 0 && speed < kSnapSpeed) {
        Snap();
    }
}

void CenterOnScroll::Snap() {
    state = SnapState::Snapping;
    // Leftover momentum would go on moving the content against the animation.
    StopMovement();
    Animate::Kill(*content);
    if (const Ref<SceneObject> item = GetCloseItem()) {
        // An item 1.5 units right of the middle sends the content 1.5 units left. OnMoveEnd gets
        // the item's name only when the slide completes.
        Animate::Move(*content, content->Position() - Vec3{Offset(*item, Owner()), 0, 0}, kSnapSeconds)
            .OnComplete({this, [this, item] { OnMoveEnd(item->Name()); }})
            .InRealTime();
    }
}

void CentredItem::Update() {
    const float x = Owner().Position().x;
    // The product is negative only when the sign changed: going from -0.3 to 0.2 gives -0.06, and
    // the sound plays.
    const bool hasCrossed = x * lastX < 0;
    lastX = x;
    if (hasCrossed) {
        AudioManager::PlayClip(AudioManager::Clip::切页);
    }
}

void CentredList::Describe(Type<CentredList>& type) {
    type.Extends<View>().Field("Rect", &CentredList::Rect).Field("MinScale", &CentredList::MinScale);
}

Ref<SceneObject> CentredList::NearestItem() const {
    return NearestChild(*Rect, Owner());
}

// An item below the smallest scale, as one that pops in, comes back to it before it follows the blend.
void CentredList::LateUpdate() {
    for (const auto& item : Rect->ChildList()) {
        if (item->LocalScale().x < MinScale.x) {
            item->SetLocalScale(MinScale);
        } else {
            // With a MinScale of 0.6, an item 2 units off is halfway and gets 0.8; from 4 units on
            // it stays at 0.6.
            item->SetLocalScale(
                glm::mix(Vec3(1), MinScale, std::min(std::abs(Offset(*item, Owner())) / kSmallestAt, 1.0f)));
        }
    }
    if (const Ref<SceneObject> selected = NearestItem()) {
        // Called every frame and not only when the selection changes, so overrides should be cheap
        // and repeatable.
        ShowSelected(*selected);
    }
}

}  // namespace fendrake
