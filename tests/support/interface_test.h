#pragma once

#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {

/// Shows pieces of interface and works them through the pointer. Points are canvas pixels from the screen's middle.
class InterfaceTest : public EngineTest {
protected:
    /// Opens a scene with these objects on a root canvas, and lets it settle.
    void Show(std::string_view objects);

    /// The first object of that name, active or not, or its component.
    static Ref<SceneObject> Find(std::string_view name);
    template <class T>
    static Ref<T> Find(std::string_view name) {
        return Find(name)->GetComponent<T>();
    }

    static Vec2 ToScreen(Vec2 point);
    static Vec2 MiddleOf(std::string_view name) { return MiddleOf(*Find(name)); }
    static Vec2 MiddleOf(const SceneObject& object);

    void MoveTo(Vec2 point);
    void Press(Vec2 point);
    /// Moves the pointer there at an even pace.
    void Slide(Vec2 point, int frames = 10);
    void Release();
    void Tap(Vec2 point);
    void Tap(std::string_view name) { Tap(MiddleOf(name)); }

private:
    Vec2 pointer{};
};

}  // namespace engine
