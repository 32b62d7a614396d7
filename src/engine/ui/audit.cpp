/*
 * Turns what is wrong with the visible interface into lines of text. Audit gives a visitor to
 * Canvas::Walk, which brings it each component with its surroundings; ProblemsOf then tells texts
 * from click targets and passes over the rest. Sizes are judged in canvas pixels, but positions in
 * world space against the view. Nothing is kept between calls.
 */
#include "engine/ui/audit.h"

#include "engine/localization/localization.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

constexpr float kSmallestText = 30;
constexpr float kTolerance = 0.5f;

using Problems = std::vector<std::string>;

/// How many canvas pixels one of the object's own covers.
Vec2 CanvasScale(const SceneObject& object) {
    // In a view 10.8 units wide, an object of scale 0.01 gives 0.01 * 1080 / 10.8 = 1. The
    // absolute value keeps a mirrored object's size positive.
    return glm::abs(Vec2(object.WorldScale())) * Screen::kCanvasWidth / ViewOf(object).Width();
}

bool IsOffScreen(const SceneObject& object, const Rect& localRect) {
    // What a scroll view holds may be scrolled out of sight and still be reachable, so it does not
    // count.
    if (object.GetComponentInParent<ScrollView>()) {
        return false;
    }
    const Rect view = ViewOf(object);
    // Widens the view by half a canvas pixel on either side, so that rounding at the edge is not
    // reported: a width of 1080 pixels grows by a factor of 1 + 1 / 1080, to 1081.
    const Rect allowed = Rect::Around(view.Center(), view.Size() * (1 + 2 * kTolerance / Screen::kCanvasWidth));
    return !allowed.Contains(object.TransformPoint(Vec3(localRect.min, 0))) ||
           !allowed.Contains(object.TransformPoint(Vec3(localRect.max, 0)));
}

bool IsUntranslated(const Text& text) {
    const std::string& shown = text.GetText();
    // With a term, the term must exist and no placeholder may be left in the shown text. Without
    // one, a text that translation would change has been shown raw.
    if (!text.GetTerm().empty()) {
        return !Localization::Has(text.GetTerm()) || !Localization::Placeholders(shown).empty();
    }
    return Localization::Translate(shown) != shown;
}

Problems ProblemsOf(const Text& text) {
    const TextBlock& block = text.Block();
    if (block.CharacterCount() == 0 || text.color.a <= 0) {
        return {};
    }
    const SceneObject& object = text.Owner();
    const Vec2 alignment = FractionOf(text.align);
    const Vec2 corner = object.LocalRect().At(alignment) - block.Extent() * alignment;
    const float size = block.FittedSize() * CanvasScale(object).y;

    Problems problems;
    const auto note = [&](bool isSo, std::string_view problem) {
        if (isSo) {
            problems.push_back(fmt::format("the text \"{}\" {}", text.GetText(), problem));
        }
    };
    note(block.Overflows(), "does not fit its box");
    note(IsOffScreen(object, {corner, corner + block.Extent()}), "runs off the screen");
    // With the tolerance, 29.6 still passes and 29.4 is reported. The message is formatted either
    // way, but lives until note has copied it.
    note(size < kSmallestText - kTolerance, fmt::format("is only {:.0f} pixels high", size));
    note(IsUntranslated(text), "is not translated");
    note(block.LacksGlyphs(), "lacks a glyph");
    return problems;
}

Problems ProblemsOf(const SceneObject& control, const Rect& hitRect) {
    Problems problems;
    const Vec2 size = hitRect.Size() * CanvasScale(control);
    // The shorter side decides, so a wide but flat control is reported too.
    if (std::min(size.x, size.y) < kSmallestTarget - kTolerance) {
        problems.push_back(fmt::format("the control is only {:.0f} x {:.0f} pixels", size.x, size.y));
    }
    // Something that covers the whole screen may well be larger than it.
    if (size.x < Screen::kCanvasWidth && IsOffScreen(control, control.LocalRect())) {
        problems.emplace_back("the control runs off the screen");
    }
    return problems;
}

/// The component that decides where the object is hit, if the object answers clicks.
const PointerTarget* ClickTargetOf(const SceneObject& object) {
    // A selectable takes precedence, and counts even without a click handler. Other objects need
    // both a click handler and a pointer target; without them the result is null.
    if (const Ref<Selectable> control = object.GetComponent<Selectable>()) {
        return control.Get();
    }
    return object.GetComponent<PointerClickHandler>() ? object.GetComponent<PointerTarget>().Get() : nullptr;
}

Problems ProblemsOf(const Component& component, const Surroundings& around) {
    if (const auto* text = dynamic_cast<const Text*>(&component)) {
        return ProblemsOf(*text);
    }
    const auto* target = dynamic_cast<const PointerTarget*>(&component);
    // Comparing with the one chosen target keeps an object with several pointer targets from being
    // reported more than once.
    if (target && target == ClickTargetOf(component.Owner()) && around.catchesPointer && !target->HitRect().IsEmpty()) {
        return ProblemsOf(component.Owner(), target->HitRect());
    }
    return {};
}

}  // namespace

std::vector<std::string> Audit() {
    std::vector<std::string> lines;
    const Canvas::Visitor check = [&lines](const Component& component, const Surroundings& around) {
        if (around.tint.a > 0 && CanvasScale(component.Owner()).y > 0) {
            for (const std::string& problem : ProblemsOf(component, around)) {
                lines.push_back(fmt::format("{}: {}", component.Owner().Path(), problem));
            }
        }
    };
    for (const Ref<Canvas>& canvas : Scene::FindComponents<Canvas>()) {
        // A canvas that does not sort itself is walked by the one above it, so starting there as
        // well would report its problems twice.
        if (canvas->IsEnabled() && canvas->SortsItself()) {
            canvas->Walk(check);
        }
    }
    return lines;
}

}  // namespace engine::ui
