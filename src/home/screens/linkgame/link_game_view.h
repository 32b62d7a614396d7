#pragma once

#include "app/windows/ui_window.h"

namespace fendrake {

/// Tells how link-the-pairs is played, and starts a game. Nothing in the game opens it: a game is offered by a guest.
class LinkGameView : public UIWindow {
public:
    static void Describe(engine::Type<LinkGameView>& type);

    void OnClickStart();
};

}  // namespace fendrake
