/*
 * Moves a content object within its parent by dragging, coasting, the wheel, a scrollbar or a set
 * position. A drag places the content at once, while the wheel adds to a distance still to cover.
 * LateUpdate then coasts if no drag is on, or else measures the drag's speed for the coast to
 * come, and afterwards updates the scrollbar and reports a changed position. Range gives the
 * allowed anchored positions and Overshoot how far past them a position lies. The content and its
 * parent must exist, as neither is checked.
 */
#include "engine/ui/scroll_view.h"

#include "engine/routine/time.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/slider.h"

namespace engine::ui {
namespace {

// How quickly, per second, each of these dies away.
constexpr float kSpringRate = 12;
constexpr float kBrakeRate = 30;
constexpr float kWheelRate = 18;
constexpr float kSpeedMemoryRate = 20;

/// How much of the pointer's movement the content follows at first, once it is past an end.
constexpr float kPullShare = 0.55f;
// Exponential decay does not reach zero by itself; these two cut-offs, in pixels a second and in
// pixels, bring the content to a full stop.
constexpr float kSlowestSpeed = 5;
constexpr float kShortestDistance = 0.2f;

/// What is left of `value` after dying away for a while; nothing, once that is less than `least`.
float Decayed(float value, float rate, float seconds, float least) {
    // The result hardly depends on the frame rate: two steps of 0.01 s leave as much as one of
    // 0.02 s, apart from the cut-off.
    const float left = value * std::exp(-rate * seconds);
    return std::abs(left) < least ? 0 : left;
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Extends<Component>().Field("content", &ScrollView::content).Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical).Field("movement", &ScrollView::movement);
    type.Field("inertia", &ScrollView::inertia).Field("decelerationRate", &ScrollView::decelerationRate);
    type.Field("scrollSensitivity", &ScrollView::scrollSensitivity).Field("scrollbar", &ScrollView::scrollbar);
    type.Field("onValueChanged", &ScrollView::onValueChanged);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // The content moves down or left as the view moves up or right, so range.max gives 0 and
    // range.min gives 1.
    const Vec2 travelled = range.max - content->AnchoredPosition();
    // With a bool vector glm::mix picks one side or the other. An axis with nothing to scroll thus
    // takes the content's pivot, and its 0 / 0 is dropped.
    return glm::mix(content->Pivot(), travelled / range.Size(), glm::greaterThan(range.Size(), Vec2{}));
}

void ScrollView::SetNormalizedPosition(int axis, float value) {
    // Range depends on the content's size, so the layout has to be up to date before it is read.
    Layout::Rebuild(*content);
    Vec2 position = content->AnchoredPosition();
    position[axis] = Range().At(Vec2(1 - value))[axis];
    SetContentAnchoredPosition(position);
    // Leftover speed or wheel travel would carry the content away from the place just set.
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEventData& event) {
    dragging = true;
    // Measured in the view's space, which stays still; in the content's own space the drag would
    // shift the origin it is measured from.
    dragStart = ScreenToLocal(Viewport(), event.position);
    contentAtDragStart = content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEventData& event) {
    if (!dragging) {
        return;
    }
    // Worked out from the start of the drag, not from the last position, which may already hold a
    // softened overshoot.
    const Vec2 pulled = contentAtDragStart + (ScreenToLocal(Viewport(), event.position) - dragStart) * Axes();
    const Vec2 overshoot = Overshoot(pulled);
    Vec2 position = pulled - overshoot;
    if (movement == Movement::Elastic) {
        // Ever stiffer, and never by more than the view's own size.
        const Vec2 give = overshoot * kPullShare;
        // In a view 1000 long, a pull of 1000 past the end gives 550 / 1.55, about 355. The lower
        // bound of 1 keeps an empty view from dividing by zero.
        position += give / (1.0f + glm::abs(give) / glm::max(Viewport().Size(), 1.0f));
    }
    SetContentAnchoredPosition(position);
}

void ScrollView::OnScroll(PointerEventData& event) {
    velocity = {};
    // With `vertical` on, a notch of 1 adds -160 to y at the default sensitivity, even if
    // `horizontal` is on too. A view that is only horizontal turns the same notch into x. Coast
    // pays the sum out over the next frames.
    wheelTravel += (vertical ? Vec2(0, -1) : Axes()) * event.scrollDelta.y * scrollSensitivity;
}

void ScrollView::OnEnable() {
    // Taken afresh, so that a move made while disabled is neither reported nor measured as speed.
    lastPosition = content->AnchoredPosition();
    if (scrollbar) {
        scrollbar->onValueChanged.AddOnce({this, &ScrollView::OnScrollbarMoved});
    }
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!dragging) {
        Coast(seconds);
    } else if (inertia && seconds > 0) {
        const Vec2 speed = (content->AnchoredPosition() - lastPosition) / seconds;
        // Blends the newest speed into the remembered one: a 0.05 s frame keeps exp(-1), about
        // 37%, of the old. Holding still before letting go thus takes the speed away.
        velocity = Lerp(speed, velocity, std::exp(-kSpeedMemoryRate * seconds));
    }
    UpdateScrollbar();
    // The new position is stored before listeners run, and several moves within a frame make one
    // report.
    if (std::exchange(lastPosition, content->AnchoredPosition()) != content->AnchoredPosition()) {
        onValueChanged(NormalizedPosition());
    }
}

Rect ScrollView::Range() const {
    const Rect view = Viewport().LocalRect();
    // The offset between local and anchored coordinates, which turns limits in the view's space
    // into anchored positions.
    const Vec2 anchor = Vec2(content->LocalPosition()) - content->AnchoredPosition();
    // Content smaller than the view counts as filling it, and so rests against the side that its pivot is on.
    const Vec2 size = glm::max(content->Size() * Vec2(content->LocalScale()), view.Size());
    // Here the content's low edge meets the view's. With a view from 0 to 100, content 300 long,
    // and pivot and anchor at 0, this is 0, and the other limit is -200, where the high edges
    // meet.
    const Vec2 highest = view.min + size * content->Pivot() - anchor;
    return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect range = Range();
    return movement == Movement::Unrestricted ? Vec2{}
                                              : (position - glm::clamp(position, range.min, range.max)) * Axes();
}

void ScrollView::OnScrollbarMoved(float value) {
    SetNormalizedPosition(scrollbar->vertical ? 1 : 0, value);
}

void ScrollView::Coast(float seconds) {
    Vec2 position = content->AnchoredPosition() + velocity * Axes() * seconds;
    const Vec2 overshoot = Overshoot(position);
    const bool springs = movement == Movement::Elastic;
    for (int axis = 0; axis < 2; ++axis) {
        if (overshoot[axis] == 0) {
            // The logarithm turns the share left after a second into a rate: 0.135 gives about 2,
            // and exp(-2) is about 0.135 again.
            velocity[axis] = Decayed(velocity[axis], -std::log(decelerationRate), seconds, kSlowestSpeed);
        } else {
            velocity[axis] = springs ? Decayed(velocity[axis], kBrakeRate, seconds, kSlowestSpeed) : 0;
            position[axis] -= overshoot[axis];
            // The content was put back on the limit; what is left of the overshoot is added again.
            // Of 100 pixels, about 30 remain after 0.1 s.
            position[axis] += springs ? Decayed(overshoot[axis], kSpringRate, seconds, kShortestDistance) : 0;
        }
        if (wheelTravel[axis] != 0) {
            const float left = Decayed(wheelTravel[axis], kWheelRate, seconds, kShortestDistance);
            // The exchange yields the travel before this frame, so the difference is this frame's
            // part: of 160, a 0.02 s frame leaves about 112 and moves 48.
            position[axis] += std::exchange(wheelTravel[axis], left) - left;
            // Unlike a drag, the wheel stops at the end even when the movement is elastic.
            position[axis] -= Overshoot(position)[axis];
        }
    }
    if (position != content->AnchoredPosition()) {
        SetContentAnchoredPosition(position);
    }
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) {
    content->SetAnchoredPosition(position);
}

void ScrollView::UpdateScrollbar() {
    if (scrollbar) {
        const int axis = scrollbar->vertical ? 1 : 0;
        const float view = std::max(Viewport().Size()[axis], 1.0f);
        // The range is how far the content can travel, so view plus range is its length: 100 and
        // 300 give a handle of a quarter.
        scrollbar->SetSize(view / (view + Range().Size()[axis]));
        // Notifying would come back through OnScrollbarMoved, which stops the movement.
        scrollbar->SetValueWithoutNotify(NormalizedPosition()[axis]);
    }
}

}  // namespace engine::ui
