#pragma once

#include "app/app.h"
#include "support/interface_test.h"

namespace fendrake {

/// The whole game, started on a fresh save and left on its home screen, with the tutorial done.
class HomeScreenTest : public InterfaceTest {
protected:
    void SetUp() override;
    /// From "Start" to the home screen, settled.
    void StartGame();

    /// Every visible text on and below it.
    static std::string TextOf(const SceneObject& object);
    /// The visible object below the root with these names among its ancestors, and the last as its own: "Snack3/Buy".
    static Ref<SceneObject> Visible(SceneObject& root, std::string_view names);
};

}  // namespace fendrake
