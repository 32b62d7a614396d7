#pragma once

#include <cstdint>

#include "engine/reflect/text_codec.h"

namespace engine {

/// One of the 32 layers that cameras and physics tell objects apart by. Data files give its number, or its name: line
/// n of the text asset "Engine/Layers" names layer n - 1.
struct Layer {
    static constexpr int kCount = 32;

    constexpr Layer(int index = 0) : index(index) {}
    constexpr operator int() const { return index; }

    static std::optional<Layer> Named(std::string_view name);
    /// Empty for a layer without one.
    std::string_view Name() const;

    int index;
};

/// A set of layers. Data files list them, "Wall Top", or say "Everything".
struct LayerMask {
    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : bits(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(~0u); }
    static constexpr LayerMask Of(Layer layer) { return LayerMask(1u << layer.index); }

    constexpr bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits | other.bits); }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

}  // namespace engine

DECLARE_TEXT_CODEC(engine::Layer);
DECLARE_TEXT_CODEC(engine::LayerMask);
