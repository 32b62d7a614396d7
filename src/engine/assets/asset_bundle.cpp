/*
 * Packs files into one string of bytes, and unpacks such bytes into a temporary folder from which
 * assets and scenes are read. Unpacking cuts fields off the front of a shrinking view. XML is
 * found through the platform's list of asset folders, where the bundle's folder is put first,
 * either for a single load or, after OfferScenes, until the bundle is destroyed.
 */
#include "engine/assets/asset_bundle.h"

#include "engine/assets/object_reader.h"
#include "engine/assets/xml_library.h"
#include "engine/core/files.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

constexpr std::string_view kMark = "FDRB";
constexpr std::size_t kLengthSize = 4;

void AppendField(std::string& bytes, std::string_view field) {
    for (std::size_t place = 0; place < kLengthSize; ++place) {
        // A size of 300 is written as the bytes 44, 1, 0, 0.
        bytes += static_cast<char>(field.size() >> 8 * place & 0xff);
    }
    bytes += field;
}

std::string_view Take(std::string_view& bytes, std::size_t count) {
    if (count > bytes.size()) {
        throw std::runtime_error("the asset bundle is cut short");
    }
    // Moves the caller's view past the part taken and returns that part, which still points into
    // the same memory.
    return std::exchange(bytes, bytes.substr(count)).substr(0, count);
}

std::string_view TakeField(std::string_view& bytes) {
    std::size_t length = 0;
    for (const char byte : Take(bytes, kLengthSize) | std::views::reverse) {
        // Read from the back, 44, 1, 0, 0 gives 1 and then 256 + 44 = 300. The cast keeps bytes
        // above 127 from counting as negative.
        length = length << 8 | static_cast<unsigned char>(byte);
    }
    return Take(bytes, length);
}

/// Puts a folder before the game's own assets while it lives.
class Mount {
public:
    explicit Mount(const std::filesystem::path& folder) { Folders().insert(Folders().begin(), folder); }
    // Removes whatever stands first, so mounts have to end in the reverse order of their making.
    ~Mount() { Folders().erase(Folders().begin()); }

    static std::vector<std::filesystem::path>& Folders() { return Platform::Current().assetFolders; }
};

}  // namespace

std::string AssetBundle::Pack(const Files& files) {
    std::string bytes(kMark);
    for (const auto& [path, content] : files) {
        AppendField(bytes, path);
        AppendField(bytes, content);
    }
    return bytes;
}

AssetBundle::AssetBundle(std::string_view bytes) {
    if (Take(bytes, kMark.size()) != kMark) {
        throw std::runtime_error("this is no asset bundle");
    }
    while (!bytes.empty()) {
        const std::filesystem::path path = TakeField(bytes);
        // Checked before this file is written; those unpacked earlier are already in the folder
        // when it throws.
        if (!StaysInside(path)) {
            throw std::runtime_error(fmt::format("'{}' lies outside its asset bundle", path.string()));
        }
        WriteFile(folder.Path() / path, TakeField(bytes));
    }
}

AssetBundle::~AssetBundle() {
    XmlLibrary* library = FindPerEngine<XmlLibrary>();
    if (isOffered && library) {
        // Erased by value, because another folder may have been put in front since.
        std::erase(Mount::Folders(), folder.Path());
        *library = {};
    }
}

std::unique_ptr<Object> AssetBundle::LoadAsset(std::string_view name, const FileFormat* format) const {
    for (const std::string_view extension : format ? format->extensions : std::vector<std::string_view>{".xml"}) {
        const std::filesystem::path file = fmt::format("{}{}", name, extension);
        if (!StaysInside(file) || !std::filesystem::is_regular_file(folder.Path() / file)) {
            continue;
        }
        if (format) {
            return format->load(folder.Path() / file);
        }
        XmlLibrary library;
        // The mount lasts until the end of this statement. The local library keeps what it reads
        // here apart from the engine's own.
        const XmlElement element = (Mount(folder.Path()), library.Expand(name).value());
        std::unique_ptr<Object> asset = BuildObject(element);
        FillObject(*asset, element);
        return asset;
    }
    return nullptr;
}

bool AssetBundle::HasScene(std::string_view name) const {
    const std::filesystem::path file = fmt::format("Scenes/{}.xml", name);
    return StaysInside(file) && std::filesystem::is_regular_file(folder.Path() / file);
}

void AssetBundle::OfferScenes() {
    isOffered = true;
    Mount::Folders().insert(Mount::Folders().begin(), folder.Path());
    // It may remember the files that these replace.
    PerEngine<XmlLibrary>() = {};
}

}  // namespace engine
