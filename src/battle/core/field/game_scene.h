#pragma once

#include "app/app.h"
#include "engine/scene/scene_object.h"

namespace fendrake::Volleron {

/// A chapter's backdrop, and the four walls of the field.
class GameScene : public Component {
public:
    static void Describe(Type<GameScene>& type);

    /// Stands the walls just outside the screen.
    void Init();

    Ref<SceneObject> BorderLeft;
    Ref<SceneObject> BorderRight;
    Ref<SceneObject> BorderTop;
    Ref<SceneObject> BorderDown;
};

}  // namespace fendrake::Volleron
