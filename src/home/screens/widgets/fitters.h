#pragma once

#include "app/app.h"
#include "engine/ui/layout.h"

namespace fendrake {

/// Keeps another rectangle as large as its own, and a margin more.
class UILayoutFitter : public ui::LayoutController {
public:
    static void Describe(Type<UILayoutFitter>& type);

    bool Refresh() override;

    Ref<SceneObject> target;
    Vec2 offset{};
};

/// Sets its children in a row, `value` apart.
class GridTool : public Component {
public:
    static void Describe(Type<GridTool>& type);

    float value = 0;

private:
    void Update() override;

    float lastValue = 0;
};

}  // namespace fendrake
