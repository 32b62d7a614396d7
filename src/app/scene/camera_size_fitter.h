#pragma once

#include "app/app.h"
#include "engine/scene/component.h"

namespace fendrake {

/// Keeps the designed width in its camera's view, also when the window is resized: a taller screen sees more.
class CameraSizeFitter : public Component {
public:
    static void Describe(Type<CameraSizeFitter>& type);

    void Fit();

    int width = 1080;
    int height = 1920;
    /// The orthographic size at the designed shape.
    float size = 9.6f;

private:
    void OnCreate() override { Fit(); }
    void Update() override { Fit(); }
};

}  // namespace fendrake
