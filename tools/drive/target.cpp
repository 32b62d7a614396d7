/*
 * Translates what a script calls a target into an object or a point, and objects back into text.
 * Names are matched against the visible objects, which Find searches anew on each call, so a
 * result holds only until the scene changes. Coordinates skip that search, and PointOf and
 * PointToPress take them as they are. The canvas counts from the top and the screen from the
 * bottom, so ParsePoint and ToCanvas both flip the height.
 */
#include "drive/target.h"

#include "drive/playthrough.h"
#include "engine/core/strings.h"
#include "engine/render/screen.h"
#include "engine/ui/selectable.h"

namespace fendrake::drive {
namespace {

// The width alone sets the scale, for both directions.
float PixelsPerCanvasPixel() {
    return Screen::Size().x / Screen::kCanvasWidth;
}

std::optional<Vec2> ParsePoint(std::string_view target) {
    const std::vector<std::string_view> parts = Split(target, ',');
    const std::optional<float> x = ParseNumber<float>(parts.front());
    const std::optional<float> y = ParseNumber<float>(parts.back());
    // One number without a comma is both front and back, so only the count of parts turns it away.
    // On a screen 1000 high at a scale of 2, "120,40" is the screen point 240, 920.
    if (parts.size() != 2 || !x || !y) {
        return std::nullopt;
    }
    return Screen::ToWindow({*x * PixelsPerCanvasPixel(), Screen::Size().y - *y * PixelsPerCanvasPixel()});
}

bool IsNamed(const SceneObject& object, std::string_view name) {
    const std::string_view own = object.Name();
    // Without the mark, find gives npos and substr the whole name. "Coin(Clone)" answers to "Coin"
    // as well as to its full name.
    return own == name || own.substr(0, own.find("(Clone)")) == name;
}

/// Each of the names must be an ancestor's, in order, but there may be others in between.
bool Fits(const SceneObject& object, std::span<const std::string_view> names) {
    if (!IsNamed(object, names.back())) {
        return false;
    }
    // The last name is the object's own; the others are used up from the back on the way to the
    // root. "Shop/Buy" fits Canvas/Shop/Panel/Buy, as Panel is passed over, but not Canvas/Buy.
    names = names.first(names.size() - 1);
    for (Ref<SceneObject> above = object.Parent(); above && !names.empty(); above = above->Parent()) {
        if (IsNamed(*above, names.back())) {
            names = names.first(names.size() - 1);
        }
    }
    return names.empty();
}

Ref<SceneObject> Find(std::string_view target) {
    const std::vector<std::string_view> names = Split(target, '/');
    Ref<SceneObject> first;
    for (const Ref<SceneObject>& object : VisibleObjects()) {
        if (!Fits(*object, names)) {
            continue;
        }
        if (!CoverOf(*object)) {
            return object;
        }
        // The first covered match is remembered in case no free one follows, so that PointToPress
        // can still say what covers it.
        first = first ? first : object;
    }
    return first;
}

}  // namespace

bool IsShown(std::string_view target) {
    return static_cast<bool>(Find(target));
}

SceneObject& ObjectOf(std::string_view target) {
    const Ref<SceneObject> object = Find(target);
    if (!object) {
        Fail("'{}' is not visible", target);
    }
    return *object;
}

Vec2 PointOf(std::string_view target) {
    const std::optional<Vec2> point = ParsePoint(target);
    return point ? *point : PointOf(ObjectOf(target));
}

Vec2 PointOf(const SceneObject& object) {
    return Screen::ToWindow(MiddleOf(object));
}

bool IsReachable(std::string_view target) {
    // IsShown has to come before ObjectOf, which fails on a missing target instead of answering.
    // Coordinates count as reachable without a look at the scene.
    return ParsePoint(target) || (IsShown(target) && !CoverOf(ObjectOf(target)));
}

Vec2 PointToPress(std::string_view target) {
    if (const Ref<const SceneObject> cover = ParsePoint(target) ? nullptr : CoverOf(ObjectOf(target))) {
        Fail("a press on '{}' lands on {}", target, cover == &ObjectOf(target) ? "nothing" : cover->Path());
    }
    return PointOf(target);
}

std::optional<Vec2> PointToUse(std::string_view target) {
    const std::vector<std::string_view> names = Split(target, '/');
    for (const Ref<SceneObject>& object : VisibleObjects()) {
        const Ref<ui::Selectable> control = object->GetComponent<ui::Selectable>();
        // Unlike Find, this passes over a greyed-out match and goes on to the next, and it gives
        // nothing instead of failing.
        if (Fits(*object, names) && !CoverOf(*object) &&
            (!control || (control->IsEnabled() && control->IsInteractable()))) {
            return PointOf(*object);
        }
    }
    return std::nullopt;
}

std::vector<Ref<SceneObject>> ReachableControls() {
    std::vector<Ref<SceneObject>> controls = VisibleObjects();
    std::erase_if(controls, [](const Ref<SceneObject>& object) { return !IsControl(*object) || CoverOf(*object); });
    return controls;
}

std::string Describe(const SceneObject& object) {
    const Rect shown = ShownRect(object).value();
    // The top is max.y, since the screen counts upwards. At a scale of 2 on a screen 1000 high,
    // 200,600 to 400,800 reads "100,100 100x100".
    const Vec2 topLeft = ToCanvas({shown.min.x, shown.max.y});
    const Vec2 size = ToCanvas({shown.max.x, shown.min.y}) - topLeft;
    std::string line =
        fmt::format("{}  {:.0f},{:.0f} {:.0f}x{:.0f}", object.Path(), topLeft.x, topLeft.y, size.x, size.y);
    if (const std::string text = TextOf(object); !text.empty()) {
        // The debug format quotes and escapes the text, so a line break in it does not split the
        // description.
        line += fmt::format("  {:?}", text);
    }
    if (IsControl(object)) {
        line += CoverOf(object) ? "  [covered]" : "  [tap]";
    }
    return line;
}

Vec2 ToCanvas(Vec2 screenPoint) {
    return Vec2(screenPoint.x, Screen::Size().y - screenPoint.y) / PixelsPerCanvasPixel();
}

}  // namespace fendrake::drive
