#pragma once

#include "app/app.h"
#include "engine/scene/scene_object.h"
#include "framework/core/physical/revolution.h"

namespace fendrake::Volleron {

/// Keeps one object circling another, on an ellipse that passes in front of it and behind. Unlike the framework's
/// orbit that it extends, which takes its radius from wherever the object stands when it is created, this one first
/// puts the orbiting object at a fixed place beside its centre, closer while the battle window is open.
class Revolution : public Zanvo::Revolution {
public:
    static void Describe(Type<Revolution>& type);

private:
    void Start() override;
};

}  // namespace fendrake::Volleron
