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
};

}  // namespace fendrake
