/*
 * Turns a path of one of three kinds into a file on this machine and loads content from it. The
 * loaders all go through LocalFile, which takes a local path as it is, searches the resources or
 * downloads. Pictures are built up in steps, from bytes to bitmap to texture to sprite, while a
 * sound clip only keeps the file's path. Failures are thrown as exceptions, and changes are
 * refused for anything but a local file.
 */
#include "app/assets/located_asset.h"

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/per_engine.h"
#include "engine/core/temporary_folder.h"
#include "framework/data/net/http_client.h"

namespace fendrake::Located {
namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

struct Downloads {
    TemporaryFolder folder;
    int count = 0;
};

std::filesystem::path Download(const std::string& url) {
    Downloads& downloads = PerEngine<Downloads>();
    std::filesystem::path file = downloads.folder.Path() / std::to_string(++downloads.count);
    // The extension is kept because LoadAudioClip judges by it. The query and fragment are cut off
    // first: for a first download of "hit.ogg?v=2" the file is named "1.ogg".
    file += std::filesystem::path(url.substr(0, url.find_first_of("?#"))).extension();
    WriteFile(file, Zanvo::HttpClient::Send({url}).body);
    return file;
}

std::filesystem::path FindResource(const std::string& path) {
    const std::string_view asGiven[] = {""};
    const std::span<const std::string_view> lists[] = {asGiven, Asset::kTextExtensions, Asset::kTextureExtensions,
                                                       Asset::kAudioExtensions};
    // The path as given is tried first, then the text, picture and sound extensions in turn. The
    // first match wins, whichever loader asked: with hit.txt and hit.png present, "hit" finds
    // hit.txt.
    for (const std::string_view extension : lists | std::views::join) {
        const auto file = Resources::FindFile(fmt::format("{}{}", path, extension));
        // A folder can bear the name that was asked for without an extension; it is passed over
        // and the search goes on.
        if (file && std::filesystem::is_regular_file(*file)) {
            return *file;
        }
    }
    throw std::runtime_error(fmt::format("there is no resource {}", path));
}

}  // namespace

std::filesystem::path Asset::LocalFile() const {
    if (kind == Kind::File) {
        return path;
    }
    // Nothing remembers earlier downloads, so each load of a network asset fetches it again into a
    // new file.
    return kind == Kind::Resource ? FindResource(path) : Download(path);
}

std::string Asset::LoadBytes() const {
    std::optional<std::string> bytes = ReadFile(LocalFile());
    if (!bytes) {
        throw std::runtime_error(fmt::format("cannot read {}", path));
    }
    return std::move(*bytes);
}

std::string Asset::LoadText() const {
    const std::string bytes = LoadBytes();
    return bytes.substr(bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

std::unique_ptr<Texture> Asset::LoadTexture() const {
    std::optional<Bitmap> bitmap = Bitmap::Decode(LoadBytes());
    if (!bitmap) {
        throw std::runtime_error(fmt::format("{} is no picture", path));
    }
    return std::make_unique<Texture>(std::move(*bitmap));
}

std::unique_ptr<Sprite> Asset::LoadSprite() const {
    return std::make_unique<Sprite>(LoadTexture());
}

std::unique_ptr<AudioClip> Asset::LoadAudioClip() const {
    auto clip = std::make_unique<AudioClip>();
    clip->file = LocalFile();
    const bool isSound = std::ranges::count(kAudioExtensions, clip->file.extension().string()) > 0;
    // LocalFile does not check that a local path exists, so it is checked here. The extension must
    // match in case too: ".OGG" is refused.
    if (!isSound || !std::filesystem::is_regular_file(clip->file)) {
        throw std::runtime_error(fmt::format("{} is no sound file", path));
    }
    return clip;
}

void Asset::WriteBytes(std::string_view bytes) const {
    // This has to come first: the path of another kind is a resource name or an address, and would
    // otherwise be used as a path on disk.
    RequireFile();
    WriteFile(path, bytes);
}

void Asset::Delete() const {
    RequireFile();
    std::filesystem::remove(path);
}

void Asset::RequireFile() const {
    if (kind != Kind::File) {
        throw std::logic_error(fmt::format("{} is not a local file", path));
    }
}

}  // namespace fendrake::Located
