#pragma once

#include "engine/ui/selectable.h"

namespace engine::ui {

class Image;

/// A control whose handle is dragged along its parent's rectangle, to the right or upwards.
class Track : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    static void Describe(Type<Track>& type);

    Track() { sinks = false; }

    Rect HitRect() const override { return handle ? Selectable::HitRect() : Rect(); }
    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEventData& event) override;

    /// Without one it only shows its value, and lets the pointer through.
    Ref<SceneObject> handle;
    bool vertical = false;
    ActionEvent<float> onValueChanged;

protected:
    /// The handle's place, 0..1.
    virtual float NormalizedValue() const = 0;
    virtual void SetNormalizedValue(float fraction) = 0;
    /// The share of the track that the handle stretches over.
    virtual float HandleShare() const { return 0; }

    void PlaceHandle();

private:
    /// The value that would put the handle's middle under the pointer.
    float FractionAt(Vec2 screenPoint) const;

    float grip = 0;
};

/// A number within a range, shown by a fill and set by a handle. Without a handle it is a progress bar.
class Slider : public Track {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value; }
    /// Keeps it within the range. An unchanged value tells nobody.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float low, float high);
    float NormalizedValue() const override { return InverseLerp(minValue, maxValue, value); }
    void SetNormalizedValue(float fraction) override { SetValue(Lerp(minValue, maxValue, fraction)); }

    Ref<Image> fill;
    bool wholeNumbers = false;

private:
    void OnCreate() override { SetValueWithoutNotify(value); }

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
};

/// Shows and sets which part of something long is in view.
class Scrollbar : public Track {
public:
    static void Describe(Type<Scrollbar>& type);

    /// 0..1.
    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// The share that is in view. The handle hides when that is everything.
    float Size() const { return size; }
    void SetSize(float share);

private:
    void OnCreate() override { PlaceHandle(); }
    float NormalizedValue() const override { return value; }
    void SetNormalizedValue(float fraction) override { SetValue(fraction); }
    float HandleShare() const override { return size; }

    float value = 0;
    float size = 0.2f;
};

}  // namespace engine::ui
