/*
 * Moves the model root between memory, bytes, Base64 preferences and files. Saving packs the
 * models into a graph and encodes that; loading decodes a graph and unpacks it into a new root.
 * The asynchronous paths give the worker only graphs, bytes or text, while the live models are
 * read and built outside it. Reporting wraps the steps that touch models or decode input, so that
 * a bad save ends as an empty result.
 */
#include "app/save/serialize_manager.h"

#include "app/app_hooks.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "framework/core/util/byte_extension.h"

namespace fendrake {
namespace {

namespace Nrbf = Zanvo::Nrbf;
using Root = SerializeManager::Root;
using Loaded = SerializeManager::Loaded;

constexpr std::string_view kWriteFailure = "数据序列化异常！错误：{0}";
constexpr std::string_view kReadFailure = "数据反序列化异常！错误：{0}";

/// What `work` gives, or else an empty result.
template <class Work>
auto Reporting(std::string_view failure, Work work) -> decltype(work()) {
    try {
        return work();
    } catch (const std::exception& error) {
        AppHooks::Current().reportCrash(error);
        Log::Error(fmt::runtime(failure), error.what());
        // The empty value of whatever `work` returns: no graph, a null root, or false. `work`
        // therefore cannot return void.
        return {};
    }
}

std::optional<Nrbf::Graph> Snapshot(const ModelManager& root) {
    return Reporting(kWriteFailure, [&] {
        std::optional<Nrbf::Graph> entries(std::in_place);
        // Serialize assigns to an existing graph, which is why the optional is made with one
        // inside.
        SerializeManager::Serialize(root, *entries);
        return entries;
    });
}

/// Says once what the load put in place of what the save held.
bool SayWhatWasMended(const Nrbf::Defaulted& defaulted, const Nrbf::Graph& graph) {
    for (const std::string& member : defaulted.members) {
        Log::Warning("The saved {} was null, so it is as in a new game", member);
    }
    for (const std::string& member : defaulted.unparsed) {
        Log::Warning("The saved {} could not be read, so it is as in a new game", member);
    }
    for (const std::string& collection : defaulted.entries) {
        Log::Warning("The saved {} held null entries, which are left out", collection);
    }
    if (graph.mendedTexts > 0) {
        Log::Warning("The save held {} texts that were not UTF-8, read with U+FFFD in place of each malformed sequence",
                     graph.mendedTexts);
    }
    // This answer becomes Loaded::isMended, by which GameSave knows to keep the original text.
    return !defaulted.empty() || graph.mendedTexts > 0;
}

Loaded Rebuild(const Nrbf::Graph& graph) {
    const Root root = std::make_shared<ModelManager>();
    const Nrbf::Defaulted defaulted = Nrbf::Unpack(graph, ValueTypeOf<ModelManager>(), root.get());
    // Unpack would leave a null model list as a new root has it, and the load would pass for a
    // success with the player's game gone. Throwing makes it an unreadable save instead.
    if (std::ranges::find(defaulted.members, "ModelManager.modelList") != defaulted.members.end()) {
        throw Nrbf::FormatError("the save holds no models");
    }
    return {root, SayWhatWasMended(defaulted, graph)};
}

Routine RebuildWhenDecoded(Task<Nrbf::Graph> decoding, TaskSource<Loaded> result) {
    // Waits only for the end of the decoding. Result() is left to the lambda below, so that
    // whatever it throws is caught by Reporting and the waiting caller still gets a result.
    co_await Until([&] { return decoding.IsDone(); });
    result.SetResult(Reporting(kReadFailure, [&] { return Rebuild(decoding.Result()); }));
}

template <class Fetch>
Task<Loaded> LoadOnWorker(Fetch fetchBytes) {
    const TaskSource<Loaded> result;
    // The fetch runs on the worker too, so undoing the Base64 costs the main thread nothing. It is
    // captured by value because this function returns before the worker is done.
    StartDetached(RebuildWhenDecoded(RunOnWorker([fetchBytes] { return Nrbf::Decode(fetchBytes()); }), result));
    return result.GetTask();
}

Task<Loaded> NothingLoaded() {
    const TaskSource<Loaded> result;
    // A null root is how the caller learns that there is no game, so it can await this like a real
    // load.
    result.SetResult();
    return result.GetTask();
}

std::optional<std::string> ReadSaveFile(const std::filesystem::path& path) {
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) {
        Log::Info("未找到可用存档！！！");
    }
    return bytes;
}

std::filesystem::path CopyPath(std::filesystem::path path, int age) {
    // The number goes straight onto the end of the name, after any extension: "SaveData" at age 1
    // is "SaveData1", and "a.dat" would be "a.dat1".
    return age == 0 ? path : path += std::to_string(age);
}

}  // namespace

std::optional<std::string> SerializeManager::SerializeToBytes(const ModelManager& root) {
    const std::optional<Nrbf::Graph> graph = Snapshot(root);
    return graph ? std::optional(Nrbf::Encode(*graph)) : std::nullopt;
}

Task<std::optional<std::string>> SerializeManager::SerializeToTextAsync(const ModelManager& root) {
    // The capture is evaluated here, before the worker starts, so the models may change freely
    // while the graph is being encoded. A failed snapshot travels along as an empty optional and
    // comes out as one.
    return RunOnWorker([graph = Snapshot(root)] {
        return graph ? std::optional(Zanvo::ByteExtension::ToBase64String(Nrbf::Encode(*graph))) : std::nullopt;
    });
}

Root SerializeManager::DeSerializeFromBytes(std::string_view bytes) {
    // Only the root is passed on; whether anything was mended is in the log alone.
    return Reporting(kReadFailure, [&] { return Rebuild(Nrbf::Decode(bytes)).root; });
}

Task<Loaded> SerializeManager::DeSerializeFromBytesAsync(std::string bytes) {
    return LoadOnWorker([bytes = std::move(bytes)] { return bytes; });
}

bool SerializeManager::SaveToPlayerPrefs(const ModelManager& root, std::string_view key) {
    const std::optional<std::string> bytes = SerializeToBytes(root);
    if (bytes) {
        Preferences::SetString(key, Zanvo::ByteExtension::ToBase64String(*bytes));
    }
    return bytes.has_value();
}

Task<Loaded> SerializeManager::LoadFromPlayerPrefs(std::string_view key) const {
    std::string text = Preferences::GetString(key);
    if (Enable && Preferences::HoldsInt(key)) {
        // Thrown only to go through Reporting, which logs and reports it as it does any other
        // unreadable save. The bool it gives is not used.
        Reporting(kReadFailure, []() -> bool { throw Nrbf::FormatError("the stored game is a number, not text"); });
    }
    if (!Enable || text.empty()) {
        return NothingLoaded();
    }
    // The text moves into the lambda, which outlives this call.
    return LoadOnWorker([text = std::move(text)] { return Zanvo::ByteExtension::FromBase64String(text); });
}

bool SerializeManager::SaveToFile(const ModelManager& root, const std::filesystem::path& path) {
    const std::optional<std::string> bytes = SerializeToBytes(root);
    // Without bytes the file is not touched, so a failed snapshot leaves an earlier save in place.
    return bytes && Reporting("{0}", [&] {
               WriteFile(path, *bytes);
               return true;
           });
}

Root SerializeManager::LoadFromFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadSaveFile(path);
    return bytes ? Reporting("存档异常，读取失败。 错误：{0}", [&] { return Rebuild(Nrbf::Decode(*bytes)).root; })
                 : nullptr;
}

Task<Loaded> SerializeManager::LoadDataAsync(const std::filesystem::path& path) const {
    // While loading is disabled, the file is not even opened. The read itself happens on the
    // calling thread, and only the decoding goes to the worker.
    const std::optional<std::string> bytes = Enable ? ReadSaveFile(path) : std::nullopt;
    return bytes ? DeSerializeFromBytesAsync(*bytes) : NothingLoaded();
}

void SerializeManager::MoveIndex(const std::filesystem::path& dataPath) const {
    // Removing a file that does not exist is no error, so this also works before there are
    // `maxCount` copies.
    std::filesystem::remove(CopyPath(dataPath, maxCount - 1));
    // Goes from old to new, so each target name has just been vacated. With `maxCount` 3,
    // "SaveData2" is removed, "SaveData1" becomes "SaveData2", and "SaveData" becomes "SaveData1",
    // which leaves the plain name free for the new save.
    for (int age = maxCount - 2; age >= 0; --age) {
        if (std::filesystem::exists(CopyPath(dataPath, age))) {
            std::filesystem::rename(CopyPath(dataPath, age), CopyPath(dataPath, age + 1));
        }
    }
}

std::optional<std::filesystem::path> SerializeManager::GetSavePath(const std::filesystem::path& savePath) const {
    // Age 0 is the newest, so the first hit is the answer; a gap in the numbering is stepped over.
    for (int age = 0; age < maxCount; ++age) {
        if (std::filesystem::exists(CopyPath(savePath, age))) {
            return CopyPath(savePath, age);
        }
    }
    return std::nullopt;
}

}  // namespace fendrake
