/*
 * Looks values up by name in one map per kind, with a default for absent names, so that reading
 * never adds an entry. The tint is a cached colour that writes must keep in step. A renderer that
 * asks for its material gets a private copy, so its changes leave other users alone.
 */
#include "engine/render/material.h"

namespace engine {

void Material::Describe(Type<Material>& type) {
    type.Extends<Asset>().Field("colors", &Material::colors).Field("floats", &Material::floats);
    type.Field("textureOffsets", &Material::textureOffsets);
}

Color Material::GetColor(std::string_view name) const {
    const auto found = colors.find(name);
    return found == colors.end() ? Color::White() : found->second;
}

void Material::SetColor(std::string_view name, Color color) {
    colors.insert_or_assign(std::string(name), color);
    // Tint() reads the cached copy, not the map, so without this a new "_Color" would go unseen.
    if (name == kColor) {
        tint = color;
    }
}

float Material::GetFloat(std::string_view name) const {
    const auto found = floats.find(name);
    return found == floats.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    floats.insert_or_assign(std::string(name), value);
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
    const auto found = textureOffsets.find(name);
    return found == textureOffsets.end() ? Vec2{} : found->second;
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    textureOffsets.insert_or_assign(std::string(name), offset);
}

Material& MaterialUser::GetMaterial() {
    if (!ownMaterial) {
        ownMaterial = sharedMaterial ? std::make_unique<Material>(*sharedMaterial) : std::make_unique<Material>();
        // Drawing goes through sharedMaterial, so it must point at the copy for changes to show.
        sharedMaterial = *ownMaterial;
    }
    return *ownMaterial;
}

}  // namespace engine
