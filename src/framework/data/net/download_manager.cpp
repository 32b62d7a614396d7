#include "framework/data/net/download_manager.h"

#include "engine/assets/asset_bundle.h"
#include "engine/render/texture.h"
#include "engine/routine/time.h"

namespace Zanvo {

template <>
std::string DecodeDownload(std::string_view bytes) {
    return std::string(bytes);
}

template <>
std::shared_ptr<Texture> DecodeDownload(std::string_view bytes) {
    std::optional<Bitmap> picture = Bitmap::Decode(bytes);
    return picture ? std::make_shared<Texture>(std::move(*picture)) : throw std::runtime_error("this is no picture");
}

template <>
std::shared_ptr<AssetBundle> DecodeDownload(std::string_view bytes) {
    return std::make_shared<AssetBundle>(bytes);
}

void Downloader::Retry() {
    const DownloadManager& manager = *DownloadManager::Ins();
    const std::shared_ptr<Downloader> self = shared_from_this();
    if (std::ranges::count(manager.FailQueue, self) + std::ranges::count(manager.FinishQueue, self) > 0) {
        BeginAttempt();
    }
}

float Downloader::TotalTime() const {
    return (IsUnderWay() ? Time::RealElapsed() : EndTime) - StartTime;
}

void Downloader::BeginAttempt() {
    DownloadManager& manager = *DownloadManager::Ins();
    const std::shared_ptr<Downloader> self = shared_from_this();
    std::erase(manager.FailQueue, self);
    std::erase(manager.FinishQueue, self);
    manager.DownloadQueue.push_back(self);

    Success = false;
    StartTime = Time::RealElapsed();
    EndTime = -1;
    ++RetryCount;
    fetch.emplace(Url);
    manager.StartRoutine(DownloadRoutine(self));
}

Routine Downloader::DownloadRoutine(std::shared_ptr<Downloader> self) {
    do {
        co_await NextFrame{};
    } while (!self->IsDone());
    self->Conclude();
}

void Downloader::Conclude() {
    EndTime = Time::RealElapsed();
    DownloadData.reset();
    Result = fetch->Error();
    try {
        if (Result.empty()) {
            DownloadData = decode(fetch->Bytes());
            Result = "Success";
            Success = true;
        }
    } catch (const std::exception& error) {
        Result = error.what();
    }
    DownloadManager& manager = *DownloadManager::Ins();
    std::erase(manager.DownloadQueue, shared_from_this());
    (Success ? manager.FinishQueue : manager.FailQueue).push_back(shared_from_this());
    report();
}

float DownloadManager::Progress() const {
    float sum = 0;
    for (const std::shared_ptr<Downloader>& downloader : DownloadQueue) {
        sum += downloader->Progress();
    }
    return DownloadQueue.empty() ? 0 : sum / static_cast<float>(DownloadQueue.size());
}

void DownloadManager::RetryAll() {
    const Queue failed = FailQueue;
    std::ranges::for_each(failed | std::views::reverse, &Downloader::Retry);
}

void DownloadManager::Clear() {
    FinishQueue.clear();
    FailQueue.clear();
}

}  // namespace Zanvo
