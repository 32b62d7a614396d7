#pragma once

#include <filesystem>
#include <optional>

#include "app/model/model.h"
#include "engine/routine/task.h"
#include "framework/data/nrbf/packing.h"

namespace fendrake {

/// Turns the model root into MS-NRBF bytes and back. A failure is logged and reported, and gives nothing.
class SerializeManager : public Singleton<SerializeManager> {
public:
    using Root = std::shared_ptr<ModelManager>;
    /// A stored game, and whether the load had to put anything in place of what the save held (which it has said).
    struct Loaded {
        Root root;
        bool isMended = false;
    };

    /// The saved members of an object of the class T under their keys, and all that they hold: the walk that a save
    /// makes of every object. Throws for what could not be read back.
    template <std::derived_from<Object> T>
    static void Serialize(const T& obj, Zanvo::Nrbf::Graph& entries) {
        entries = Zanvo::Nrbf::Pack(obj);
    }
    /// Fills the saved members of `obj` from what Serialize made of an object of its class. Entries that no member
    /// claims are passed over, and members without an entry keep their values. Throws Nrbf::FormatError.
    template <std::derived_from<Object> T>
    static void Deserialize(T& obj, const Zanvo::Nrbf::Graph& entries) {
        Zanvo::Nrbf::Unpack(entries, ValueTypeOf<T>(), &obj);
    }

    static std::optional<std::string> SerializeToBytes(const ModelManager& root);
    /// Takes its copy of the models before it returns, and encodes that on a worker, as the Base64 text that the
    /// preferences store, so that a long save costs the main thread no more than its copy and its write.
    static Task<std::optional<std::string>> SerializeToTextAsync(const ModelManager& root);
    /// A save whose model list is null holds no game, and cannot be read.
    static Root DeSerializeFromBytes(std::string_view bytes);
    /// Decodes on a worker, and builds the models on the main thread.
    static Task<Loaded> DeSerializeFromBytesAsync(std::string bytes);

    /// As Base64 text. False, and nothing stored, when the root cannot be serialised.
    static bool SaveToPlayerPrefs(const ModelManager& root, std::string_view key);
    /// A stored value that is no text cannot be read.
    Task<Loaded> LoadFromPlayerPrefs(std::string_view key) const;

    // A save in a file with older copies beside it, "SaveData1" and so on. The game itself saves to the preferences.
    static bool SaveToFile(const ModelManager& root, const std::filesystem::path& path);
    static Root LoadFromFile(const std::filesystem::path& path);
    Root LoadData(const std::filesystem::path& path) const { return Enable ? LoadFromFile(path) : nullptr; }
    Task<Loaded> LoadDataAsync(const std::filesystem::path& path) const;
    /// Makes room for a new save: every copy becomes one older, and the oldest goes.
    void MoveIndex(const std::filesystem::path& dataPath) const;
    /// The newest copy that exists.
    std::optional<std::filesystem::path> GetSavePath(const std::filesystem::path& savePath) const;

    /// While false, nothing is loaded.
    bool Enable = true;
    int maxCount = 3;
};

namespace Extend {

template <std::derived_from<Object> T>
void Serialize(const T& obj, Zanvo::Nrbf::Graph& entries) {
    SerializeManager::Serialize(obj, entries);
}

template <std::derived_from<Object> T>
void Deserialize(T& obj, const Zanvo::Nrbf::Graph& entries) {
    SerializeManager::Deserialize(obj, entries);
}

}  // namespace Extend

}  // namespace fendrake
