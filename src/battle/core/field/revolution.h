#pragma once

#include "app/app.h"
#include "engine/scene/scene_object.h"
#include "framework/core/physical/revolution.h"

namespace fendrake::Volleron {

/// Keeps one object circling another, on an ellipse that passes in front of it and behind. The orbiting object starts
/// from a fixed place beside its centre, closer while the battle window is open.
class Revolution : public Zanvo::Revolution {
public:
    static void Describe(Type<Revolution>& type);

private:
    void Start() override;
};

}  // namespace fendrake::Volleron
