#pragma once

#include "app/app.h"
#include "engine/ui/layout.h"

namespace fendrake {

/// Widens the view of its object's camera on a narrow screen, so that the whole design width shows.
class CameraSizeFitter : public Component {
public:
    static void Describe(Type<CameraSizeFitter>& type);

    int width = 1080;
    int height = 1920;
    /// The camera's size at those proportions.
    float size = 9.6f;

private:
    void OnCreate() override { Fit(); }
    /// The window can be resized at any time.
    void Update() override { Fit(); }
    void Fit();
};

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
