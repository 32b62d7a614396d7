/*
 * Turns SVG and bitmap files into sprites, choosing the constructor by extension. SVG source is
 * kept as text and only its root attributes are read here, while a bitmap file goes through the
 * texture loader and is held as a Texture. An atlas stores no sprites: it joins its own path and a
 * name, and leaves the rest to Resources.
 */
#include "engine/render/sprite.h"

#include <pugixml.hpp>

#include "engine/assets/resources.h"
#include "engine/core/files.h"

namespace engine {
namespace {

template <class Value>
void ReadAttribute(const pugi::xml_node& root, const char* name, Value& value) {
    // A missing attribute leaves the value untouched, so the class's defaults stand; one that is
    // present but unreadable throws.
    if (const pugi::xml_attribute attribute = root.attribute(name);
        attribute && !TextCodec<Value>::Parse(attribute.value(), value)) {
        throw std::runtime_error(fmt::format("cannot read {}=\"{}\"", name, attribute.value()));
    }
}

std::unique_ptr<Asset> LoadSprite(const std::filesystem::path& file) {
    if (file.extension() == ".svg") {
        return std::make_unique<Sprite>(ReadFile(file).value_or(""));
    }
    const std::shared_ptr<const Asset> texture = Texture::OwnFormat().load(file);
    return std::make_unique<Sprite>(std::static_pointer_cast<const Texture>(texture));
}

}  // namespace

const FileFormat& Sprite::OwnFormat() {
    static const FileFormat format{{".svg", ".png", ".jpg"}, LoadSprite};
    return format;
}

Sprite::Sprite(std::string source) : svg(std::move(source)) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(svg.c_str()); !result) {
        throw std::runtime_error(result.description());
    }
    const pugi::xml_node root = document.child("svg");
    ReadAttribute(root, "width", size.x);
    ReadAttribute(root, "height", size.y);
    ReadAttribute(root, "data-pivot", pivot);
    ReadAttribute(root, "data-border", border);
    // The size starts at zero, so leaving out either attribute ends here as well.
    if (size.x <= 0 || size.y <= 0) {
        throw std::runtime_error("an SVG picture needs a width and a height");
    }
}

// The size member is declared before the texture, so source is still set when its width and height
// are read, and is moved from afterwards.
Sprite::Sprite(std::shared_ptr<const Texture> source)
    : size(source->Width(), source->Height()), texture(std::move(source)) {}

const FileFormat& SpriteAtlas::OwnFormat() {
    static const FileFormat format{
        {""}, [](const std::filesystem::path&) -> std::unique_ptr<Asset> { return std::make_unique<SpriteAtlas>(); }};
    return format;
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    return Resources::Load<Sprite>(fmt::format("{}/{}", ResourcePath(), name));
}

}  // namespace engine
