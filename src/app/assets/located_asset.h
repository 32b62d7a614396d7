#pragma once

#include <array>

#include "app/app.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"

namespace fendrake::Located {

/// Content by its path: a local file, one of the game's resources, or a network address. The loaders block, and throw
/// when the content is missing or is not what was asked for.
class Asset {
public:
    enum class Kind { File, Resource, Network };

    static constexpr std::array<std::string_view, 3> kSpriteExtensions{".ase", ".png", ".jpg"};
    static constexpr auto kTextureExtensions = kSpriteExtensions;
    static constexpr std::array<std::string_view, 6> kTextExtensions{".txt",         ".lua",  ".csv",
                                                                     ".alivescript", ".json", ".ason"};
    static constexpr std::array<std::string_view, 3> kAudioExtensions{".wav", ".ogg", ".mp3"};

    /// A resource's path may leave out its extension.
    Asset(Kind kind, std::string path) : kind(kind), path(std::move(path)) {}
    explicit Asset(const engine::Asset& loaded) : Asset(Kind::Resource, loaded.ResourcePath()) {}

    std::string LoadBytes() const;
    /// Without a byte-order mark.
    std::string LoadText() const;
    std::unique_ptr<Texture> LoadTexture() const;
    /// Over the whole picture, with its pivot in the centre.
    std::unique_ptr<Sprite> LoadSprite() const;
    std::unique_ptr<AudioClip> LoadAudioClip() const;

    // Only a local file can be changed. Writing makes its folder.
    void WriteBytes(std::string_view bytes) const;
    void WriteText(std::string_view text) const { WriteBytes(text); }
    void Delete() const;

    Kind kind;
    std::string path;

private:
    /// Where it is on this machine. What is on the network is fetched into a folder that lasts for the run.
    std::filesystem::path LocalFile() const;
    void RequireFile() const;
};

}  // namespace fendrake::Located
