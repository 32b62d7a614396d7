/*
 * Translates layers and masks to and from the text of data files. A name's line position in the
 * text asset is its layer's index, looked up afresh on each call. Parsing takes numbers or names,
 * but formatting writes numbers only, so a mask made from names comes back as a list of indexes.
 */
#include "engine/scene/layers.h"

#include "engine/assets/resources.h"

namespace engine {
namespace {

std::vector<std::string_view> LayerNames() {
    const Ref<TextAsset> file = Resources::Load<TextAsset>("Engine/Layers");
    return file ? Split(file->text, '\n') : std::vector<std::string_view>();
}

}  // namespace

std::optional<Layer> Layer::Named(std::string_view name) {
    const std::vector<std::string_view> names = LayerNames();
    const auto found = std::ranges::find(names, name);
    // An empty name would otherwise match the first blank line of the asset.
    if (name.empty() || found == names.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - names.begin());
}

std::string_view Layer::Name() const {
    const std::vector<std::string_view> names = LayerNames();
    return index >= 0 && index < std::ssize(names) ? names[index] : std::string_view();
}

bool TextCodec<Layer>::Parse(std::string_view text, Layer& value) {
    const std::optional<int> number = ParseNumber<int>(text);
    const int index = number ? *number : Layer::Named(text).value_or(-1).index;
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
    // A word that fails leaves the layers before it in `value`: "2 5" and then an unknown name
    // returns false with bits 2 and 5 set.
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
