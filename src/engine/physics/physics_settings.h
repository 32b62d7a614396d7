#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/layers.h"

namespace engine {

/// The asset "Engine/Physics": gravity, and which layers make contacts with which.
///
///     <PhysicsSettings gravity="0 -9.81">
///       <contacts><Item layer="Bullet" meets="Enemy Tank"/></contacts>
///     </PhysicsSettings>
class PhysicsSettings : public Asset {
public:
    /// Holds both ways.
    struct Rule {
        static void Describe(Type<Rule>& type);

        Layer layer;
        LayerMask meets;
    };

    static void Describe(Type<PhysicsSettings>& type);

    /// The layers that `layer` makes contacts with. Without any rules, that is all of them.
    LayerMask PartnersOf(Layer layer) const;

    Vec2 gravity{0, -9.81f};
    std::vector<Rule> contacts;
};

/// For each layer, those it makes contacts with.
using LayerMatrix = std::array<LayerMask, Layer::kCount>;

}  // namespace engine
