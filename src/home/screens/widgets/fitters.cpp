/*
 * Sizes one rectangle after another and spaces children in a row, both touching the scene only
 * when something has changed.
 */
#include "home/screens/widgets/fitters.h"

#include "engine/scene/scene_object.h"

namespace fendrake {

void UILayoutFitter::Describe(Type<UILayoutFitter>& type) {
    type.Extends<Component>().Field("target", &UILayoutFitter::target).Field("offset", &UILayoutFitter::offset);
}

bool UILayoutFitter::Refresh() {
    const Vec2 wanted = Owner().SizeDelta() + offset;
    // Equal sizes return false, so true means that the target was really resized.
    if (!target || target->SizeDelta() == wanted) {
        return false;
    }
    target->SetSizeDelta(wanted);
    return true;
}

void GridTool::Describe(Type<GridTool>& type) {
    type.Extends<Component>().Field("value", &GridTool::value);
}

void GridTool::Update() {
    // Children are placed only when `value` changes; at 50 they stand at 0, 50 and 100. As
    // `lastValue` starts at 0, an initial 0 leaves them where they are.
    if (std::exchange(lastValue, value) == value) {
        return;
    }
    for (float place = 0; const auto& child : Owner().ChildList()) {
        child->SetLocalPosition({value * place++, 0, 0});
    }
}

}  // namespace fendrake
