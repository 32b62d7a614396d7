/*
 * Turns the pointer's place along a track into a value, and a value into the handle's place. Track
 * does the geometry in fractions from 0 to 1; Slider maps these to its range and Scrollbar uses
 * them as they are. A drag goes through SetNormalizedValue to SetValue, which stores the value,
 * places the handle and then tells listeners if the value has changed.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"

namespace engine::ui {
namespace {

/// A scrollbar's handle stays long enough to be seen, however long the list.
constexpr float kShortestHandle = 0.08f;

}  // namespace

void Track::Describe(Type<Track>& type) {
    type.Extends<Selectable>().Field("handle", &Track::handle).Field("vertical", &Track::vertical);
    type.Field("onValueChanged", &Track::onValueChanged);
}

void Track::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    const bool isOnHandle = handle && ContainsScreenPoint(*handle, event.position);
    // Keeps the handle from jumping when it is gripped off its middle: a pointer at 0.55 with the
    // value at 0.5 gives 0.05, which OnDrag takes off again. A press elsewhere brings the handle's
    // middle to the pointer.
    grip = isOnHandle ? FractionAt(event.position) - NormalizedValue() : 0;
    OnDrag(event);
}

void Track::OnDrag(PointerEventData& event) {
    if (handle && Accepts(event)) {
        SetNormalizedValue(Clamp01(FractionAt(event.position) - grip));
    }
}

void Track::PlaceHandle() {
    if (!handle) {
        return;
    }
    const int axis = vertical ? 1 : 0;
    Anchors anchors = handle->GetAnchors();
    // The handle stays within the track: at value 1 and share 0.2 it spans 0.8 to 1.
    anchors.min[axis] = NormalizedValue() * (1 - HandleShare());
    anchors.max[axis] = anchors.min[axis] + HandleShare();
    handle->SetAnchors(anchors);
}

float Track::FractionAt(Vec2 screenPoint) const {
    const int axis = vertical ? 1 : 0;
    const SceneObject& track = *handle->Parent();
    const float length = track.Size()[axis];
    const float along = (ScreenToLocal(track, screenPoint) - track.LocalRect().min)[axis];
    const float play = length * (1 - HandleShare());
    // On a track 100 long with share 0.2, a pointer at 50 gives (50 - 10) / 80 = 0.5. A handle
    // with no room to move keeps its value, which also avoids dividing by zero.
    return play > 0 ? (along - length * HandleShare() / 2) / play : NormalizedValue();
}

void Slider::Describe(Type<Slider>& type) {
    type.Extends<Track>().Field("value", &Slider::value).Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue).Field("wholeNumbers", &Slider::wholeNumbers);
    type.Field("fill", &Slider::fill).Action("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
    const float old = value;
    SetValueWithoutNotify(newValue);
    // Compared after rounding and clamping, so asking for 7 when the value already stands at a
    // maximum of 5 raises nothing.
    if (value != old) {
        onValueChanged(value);
    }
}

// Clamping comes after rounding, so a bound that is not whole still holds: 2.6 with a maximum of
// 2.5 becomes 3, then 2.5.
void Slider::SetValueWithoutNotify(float newValue) {
    // A progress of 0 out of 0 is not a number.
    value = std::isnan(newValue) ? minValue : Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
    if (fill) {
        fill->fillAmount = NormalizedValue();
    }
    PlaceHandle();
}

void Slider::SetRange(float low, float high) {
    minValue = low;
    maxValue = high;
    // Fits the value into the new range, and redraws the fill and handle even if it stays, as its
    // fraction may differ.
    SetValue(value);
}

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Extends<Track>().Field("value", &Scrollbar::value).Field("size", &Scrollbar::size);
}

void Scrollbar::SetValue(float newValue) {
    const float old = value;
    SetValueWithoutNotify(newValue);
    if (value != old) {
        onValueChanged(value);
    }
}

void Scrollbar::SetValueWithoutNotify(float newValue) {
    value = Clamp01(newValue);
    PlaceHandle();
}

void Scrollbar::SetSize(float share) {
    size = Clamp(share, kShortestHandle, 1.0f);
    // The handle's start depends on its share too: at value 1, growing from 0.2 to 0.5 moves it
    // from 0.8 to 0.5.
    PlaceHandle();
    if (handle) {
        handle->SetActive(size < 1);
    }
}

}  // namespace engine::ui
