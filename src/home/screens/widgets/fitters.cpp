#include "home/screens/widgets/fitters.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace fendrake {

void CameraSizeFitter::Describe(Type<CameraSizeFitter>& type) {
    type.Extends<Component>().Field("width", &CameraSizeFitter::width).Field("height", &CameraSizeFitter::height);
    type.Field("size", &CameraSizeFitter::size);
}

void CameraSizeFitter::Fit() {
    const Vec2 stretch = Screen::Size() / Vec2(width, height);
    GetComponent<Camera>()->orthographicSize = std::max(size, size * stretch.y / stretch.x);
}

void UILayoutFitter::Describe(Type<UILayoutFitter>& type) {
    type.Extends<Component>().Field("target", &UILayoutFitter::target).Field("offset", &UILayoutFitter::offset);
}

bool UILayoutFitter::Refresh() {
    const Vec2 wanted = Owner().SizeDelta() + offset;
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
    if (std::exchange(lastValue, value) == value) {
        return;
    }
    for (float place = 0; const auto& child : Owner().ChildList()) {
        child->SetLocalPosition({value * place++, 0, 0});
    }
}

}  // namespace fendrake
