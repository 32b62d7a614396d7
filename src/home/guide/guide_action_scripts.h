#pragma once

#include "app/scene/game_behaviour.h"

namespace fendrake {

/// What the tutorial's templates can have done, by a trigger's `eventMessage` or as an action.
class GuideActionScripts : public GameBehaviour {
public:
    static void Describe(Type<GuideActionScripts>& type);

    /// Puts a boxed snack of level 2 on the table.
    void CreatElement();
    void GiveAutoMergeBuff();
    void ResetCustomSpeed();
    /// By its WindowType's name; any other text does nothing.
    void OpenUI(std::string_view type);
    void SetSpeciaEventState() {}
    void OpenLinkGame();
};

}  // namespace fendrake
