/*
 * Builds layer masks from names or numbers and turns them back into a number, names or text. Masks
 * go in and out by value, so adding, removing and inverting leave the argument alone and the
 * result must be kept.
 */
#include "framework/core/scene/layer_mask_extension.h"

#include <bit>

#include "engine/core/log.h"

namespace Zanvo {
namespace {

// The bitwise and acts as a modulo that also takes negative numbers: 33 becomes 1 and -1 becomes
// 31. It relies on kCount being a power of two.
LayerMask Wrapped(int index) {
    return LayerMask::Of(index & (Layer::kCount - 1));
}

}  // namespace

namespace LayerUtil {

LayerMask NameToMask(const std::vector<std::string>& names) {
    LayerMask mask;
    for (const std::string& name : names) {
        mask = mask | Wrapped(Layer::Named(name).value_or(-1));
    }
    return mask;
}

LayerMask GetLayerMaskByIndex(const std::vector<int>& indexs) {
    LayerMask mask;
    for (const int index : indexs) {
        mask = mask | Wrapped(index);
    }
    return mask;
}

LayerMask Create(const std::vector<std::string>& names) {
    return NameToMask(names);
}

LayerMask Create(const std::vector<int>& indexs) {
    return GetLayerMaskByIndex(indexs);
}

}  // namespace LayerUtil

inline namespace LayerMaskExtension {

int GetLayerIndex(LayerMask layer) {
    // Read as signed, a mask with bit 31 is negative, so one comparison catches both that case and
    // the empty mask.
    if (static_cast<std::int32_t>(layer.bits) <= 0) {
        Log::Error("获取layermask的序号时出错");
        return -1;
    }
    // The bit width is one more than the highest set bit: layers 2 and 4 give binary 10100, width
    // 5, result 4.
    return static_cast<int>(std::bit_width(layer.bits)) - 1;
}

bool Contains(LayerMask mask, int layerIndex) {
    return static_cast<std::int32_t>(mask.bits & Wrapped(layerIndex).bits) > 0;
}

bool Contains(LayerMask mask, LayerMask otherLayerMask) {
    // Adding the other mask must change nothing. An empty other mask therefore always passes, and
    // layer 31 counts here, unlike in the overload above.
    return (mask | otherLayerMask) == mask;
}

LayerMask Inverse(LayerMask mask) {
    return LayerMask(~mask.bits);
}

LayerMask AddToMask(LayerMask mask, const std::vector<std::string>& names) {
    return mask | LayerUtil::NameToMask(names);
}

// An unknown name clears layer 31, because NameToMask maps it there.
LayerMask RemoveFromMask(LayerMask mask, const std::vector<std::string>& names) {
    return LayerMask(mask.bits & ~LayerUtil::NameToMask(names).bits);
}

std::vector<std::string> MaskToNames(LayerMask mask) {
    std::vector<std::string> names;
    for (int index = 0; index < Layer::kCount; ++index) {
        if (const std::string_view name = Layer(index).Name(); mask.Contains(index) && !name.empty()) {
            names.emplace_back(name);
        }
    }
    return names;
}

std::string MaskToString(LayerMask mask, std::string_view delimiter) {
    return fmt::to_string(fmt::join(MaskToNames(mask), delimiter));
}

}  // namespace LayerMaskExtension
}  // namespace Zanvo
