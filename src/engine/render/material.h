#pragma once

#include <map>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Named colours and numbers that sprite renderers draw with, shared by several or copied for one. Its "_Color" tints
/// the sprites, on top of their own colour:
/// `<Material><colors><Entry key="_Color" value="#ffffff80"/></colors></Material>`.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);

    static constexpr std::string_view kColor = "_Color";
    /// Its offset shifts the repeats of a tiled sprite.
    static constexpr std::string_view kMainTex = "_MainTex";
    /// How fast a line's picture runs along it, toward its last point, in repeats a second.
    static constexpr std::string_view kUvMoveSpeed = "_UvMoveSpeed";
    /// How fast a ripple runs along a line, toward its last point, in radians of its phase a second.
    static constexpr std::string_view kWaveSpeed = "_WaveSpeed";

    Material() = default;
    /// A new material with the same properties, which nobody draws with yet.
    Material(const Material& other)
        : Asset(), colors(other.colors), floats(other.floats), textureOffsets(other.textureOffsets), tint(other.tint) {}

    /// White when it has no such colour.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color);
    /// 0 when it has no such number.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// How far the picture of that name is shifted, in repeats; not at all when it has no such offset.
    Vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);
    bool HasProperty(std::string_view name) const {
        return colors.contains(name) || floats.contains(name) || textureOffsets.contains(name);
    }

    /// Its "_Color".
    Color Tint() const { return tint; }

private:
    void OnLoaded() override { tint = GetColor(kColor); }

    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vec2, std::less<>> textureOffsets;
    Color tint = Color::White();
};

/// The part of a renderer that says what it draws with.
class MaterialUser {
public:
    /// Its own copy of the shared material, made on first use, which it draws with from then on.
    Material& GetMaterial();

    /// What it draws with, perhaps with others.
    Ref<Material> sharedMaterial;

private:
    std::unique_ptr<Material> ownMaterial;
};

}  // namespace engine
