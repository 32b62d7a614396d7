#pragma once

#include "app/app.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// Draws an image grey while its value is true.
class GreySpriteToggle : public Component {
public:
    static void Describe(Type<GreySpriteToggle>& type);

    /// Does nothing for an object without an image.
    static void SetValue(SceneObject& object, bool value);

    bool Value() const { return _value; }
    void SetValue(bool value);

private:
    Ref<ui::Image> image;
    bool _value = false;
    Shader material = Shader::Plain;
};

}  // namespace fendrake
