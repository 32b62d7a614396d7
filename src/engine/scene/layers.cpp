#include "engine/scene/layers.h"

#include "engine/assets/resources.h"

namespace engine {
namespace {

std::optional<int> LayerNamed(std::string_view name) {
    const Ref<TextAsset> file = Resources::Load<TextAsset>("Engine/Layers");
    if (!file || name.empty()) {
        return std::nullopt;
    }
    const std::vector<std::string_view> names = Split(file->text, '\n');
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional<int>(found - names.begin());
}

}  // namespace

bool TextCodec<Layer>::Parse(std::string_view text, Layer& value) {
    const std::optional<int> number = ParseNumber<int>(text);
    const int index = number ? *number : LayerNamed(text).value_or(-1);
    if (index < 0 || index >= Layer::kCount) {
        return false;
    }
    value = index;
    return true;
}

std::string TextCodec<Layer>::Format(const Layer& value) {
    return std::to_string(value.index);
}

bool TextCodec<LayerMask>::Parse(std::string_view text, LayerMask& value) {
    if (text == "Everything") {
        value = LayerMask::Everything();
        return true;
    }
    value = {};
    for (const std::string_view word : Words(text)) {
        Layer layer;
        if (!TextCodec<Layer>::Parse(word, layer)) {
            return false;
        }
        value = value | LayerMask::Of(layer);
    }
    return true;
}

std::string TextCodec<LayerMask>::Format(const LayerMask& value) {
    std::vector<int> layers;
    for (int layer = 0; layer < Layer::kCount; ++layer) {
        if (value.Contains(layer)) {
            layers.push_back(layer);
        }
    }
    return fmt::to_string(fmt::join(layers, " "));
}

}  // namespace engine
