#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/surroundings.h"

namespace engine::ui {

/// No control is smaller than this to a finger, in canvas pixels.
inline constexpr float kSmallestTarget = 144;

/// What a control's pictures are multiplied by in each of its states.
struct ColorBlock {
    static void Describe(Type<ColorBlock>& type);

    Color normalColor;
    Color highlightedColor;
    Color pressedColor{0.9f, 0.9f, 0.9f};
    Color disabledColor;
};

/// A control. It catches the pointer over its object's rectangle, grown to a finger's size, unless a graphic on that
/// object is disabled. It sinks while it is held, and is grey while it cannot be used.
class Selectable : public Component,
                   public PointerTarget,
                   public Influence,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    static void Describe(Type<Selectable>& type);

    /// Raised when the player works a control that is not silent; the game plays its click.
    static Multicast<>& OnClickSound();

    /// Whether its own switch and those of the canvas groups above it are all on.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }

    Rect HitRect() const override;
    void Affect(Surroundings& around) const override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& /*event*/) override { held = false; }
    void OnPointerEnter(PointerEventData& /*event*/) override { hovered = true; }
    void OnPointerExit(PointerEventData& /*event*/) override { hovered = false; }

    bool interactable = true;
    bool sinks = true;
    bool silent = false;
    ColorBlock colors;

protected:
    void Update() override;
    void OnDisable() override;

    bool Accepts(const PointerEventData& event) const;
    void PlayClickSound() const;

private:
    bool held = false;
    bool hovered = false;
    /// 0 at rest, 1 fully sunk.
    float depth = 0;
};

}  // namespace engine::ui
