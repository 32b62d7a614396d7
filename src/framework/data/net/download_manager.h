#pragma once

#include <any>

#include "framework/core/runtime/scene_singleton.h"
#include "framework/data/net/web_fetch.h"
#include "framework/data/nrbf/packing.h"

namespace engine {
class AssetBundle;
class Texture;
}  // namespace engine

namespace Zanvo {

/// What a response's bytes are as a T: a std::string for bytes and text, a shared_ptr to a Texture or an AssetBundle,
/// or any saved type, of which only that type and its members are ever made. Throws when they are no such thing.
template <class T>
T DecodeDownload(std::string_view bytes) {
    return ByteExtension::ToType<T>(bytes);
}
template <>
std::string DecodeDownload(std::string_view bytes);
template <>
std::shared_ptr<Texture> DecodeDownload(std::string_view bytes);
template <>
std::shared_ptr<AssetBundle> DecodeDownload(std::string_view bytes);

/// With whether it succeeded, "Success" or the error, and the data, which is a default T after a failure.
template <class T>
using DownloadCallback = Delegate<void(bool, const std::string&, const T&)>;

/// One download, which can be tried again. Make it with make_shared: the manager's queues share it.
class Downloader : public std::enable_shared_from_this<Downloader> {
public:
    /// Does nothing while it is under way.
    template <class T>
    void Start(std::string url, DownloadCallback<T> onDone) {
        if (IsUnderWay()) {
            return;
        }
        Url = std::move(url);
        DownloadDataType = &typeid(T);
        decode = [](std::string_view bytes) { return std::any(DecodeDownload<T>(bytes)); };
        report = [this, onDone] { onDone(Success, Result, Success ? std::any_cast<T>(DownloadData) : T{}); };
        BeginAttempt();
    }
    /// Starts one that has finished or failed over again.
    void Retry();

    /// Nothing unless the last request has ended without an error.
    template <class T>
    std::optional<T> GetDownloadData() const {
        return IsDone() && fetch->Error().empty() ? std::optional(DecodeDownload<T>(fetch->Bytes())) : std::nullopt;
    }
    float Progress() const { return fetch ? fetch->Progress() : 0; }
    bool IsDone() const { return fetch && fetch->IsDone(); }
    /// Of the current or the last attempt, in real seconds.
    float TotalTime() const;

    std::string Url;
    std::string Result;
    bool Success = false;
    const std::type_info* DownloadDataType = nullptr;
    std::any DownloadData;
    /// The attempts begun so far.
    int RetryCount = 0;
    float StartTime = 0;
    /// -1 during an attempt.
    float EndTime = 0;

private:
    static Routine DownloadRoutine(std::shared_ptr<Downloader> self);

    bool IsUnderWay() const { return EndTime < 0; }
    void BeginAttempt();
    void Conclude();

    std::optional<WebFetch> fetch;
    Delegate<std::any(std::string_view)> decode;
    Action report;
};

/// Keeps every download in one of three queues, and runs them.
class DownloadManager : public SceneSingleton<DownloadManager> {
public:
    using Queue = std::vector<std::shared_ptr<Downloader>>;

    template <class T>
    std::shared_ptr<Downloader> Download(std::string url, DownloadCallback<T> onDown) {
        const auto downloader = std::make_shared<Downloader>();
        downloader->Start<T>(std::move(url), std::move(onDown));
        return downloader;
    }

    /// The mean of those under way; 0 when there are none.
    float Progress() const;
    /// The last to have failed first.
    void RetryAll();
    /// Forgets those that have ended.
    void Clear();

    Queue DownloadQueue;
    Queue FinishQueue;
    Queue FailQueue;
};

namespace NetUtil {

template <class T>
std::shared_ptr<Downloader> Download(std::string url, DownloadCallback<T> onDone) {
    return DownloadManager::Ins()->Download<T>(std::move(url), std::move(onDone));
}

}  // namespace NetUtil
}  // namespace Zanvo
