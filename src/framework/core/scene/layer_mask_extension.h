#pragma once

#include "engine/scene/layers.h"
#include "framework/framework.h"

namespace Zanvo {

namespace LayerUtil {

/// A name that is no layer's stands for layer 31.
LayerMask NameToMask(const std::vector<std::string>& names);
/// The numbers are taken modulo 32.
LayerMask GetLayerMaskByIndex(const std::vector<int>& indexs);
LayerMask Create(const std::vector<std::string>& names);
LayerMask Create(const std::vector<int>& indexs);

}  // namespace LayerUtil

inline namespace LayerMaskExtension {

/// The mask's highest layer. An empty mask, or one with layer 31, logs an error and gives -1.
int GetLayerIndex(LayerMask layer);
/// Layer 31 is never contained.
bool Contains(LayerMask mask, int layerIndex);
/// Whether it holds every layer of the other.
bool Contains(LayerMask mask, LayerMask otherLayerMask);

LayerMask Inverse(LayerMask mask);
LayerMask AddToMask(LayerMask mask, const std::vector<std::string>& names);
LayerMask RemoveFromMask(LayerMask mask, const std::vector<std::string>& names);

/// Layers without a name are left out.
std::vector<std::string> MaskToNames(LayerMask mask);
std::string MaskToString(LayerMask mask, std::string_view delimiter = ", ");

}  // namespace LayerMaskExtension
}  // namespace Zanvo
