#include "app/save/game_save.h"

#include "app/app_hooks.h"
#include "app/model/controller.h"
#include "app/save/serialize_manager.h"
#include "app/time/time_manager.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace fendrake {

Routine GameSave::LoadData() {
    isLoaded = false;
    const Stopwatch watch;
    const std::string stored = Preferences::GetString(kKey);
    const Task<SerializeManager::Root> loading = SerializeManager::Instance().LoadFromPlayerPrefs(kKey);
    const SerializeManager::Root loaded = co_await loading;
    if (loaded) {
        Log::Info("读取存档用时：{0},读取方式：{1}", watch.Milliseconds(), "Prefs");
        isLoaded = StartRules(loaded);
    }
    // When even fresh models fail, the fault is not the save's: it stays where it is, and nothing replaces it.
    if (!isLoaded && StartRules(nullptr)) {
        SetAside(stored);
        isLoaded = true;
    }
    Guarded([] { Dispatch("OnGameInitFinshed"); });
}

bool GameSave::StartRules(std::shared_ptr<ModelManager> loaded) {
    return Guarded([&] {
        ControllerManager::Instance().Clear();
        ModelManager::SetInstance(loaded ? loaded : std::make_shared<ModelManager>());
        if (loaded) {
            loaded->OnDeSerialized();
            AppHooks::Current().mendLoadedGame();
        }
        ModelManager::Instance().Init();
        ControllerManager::Instance().Init();
        Guarded(AppHooks::Current().preLoadBattle);
        ControllerManager::Instance().Start();
    });
}

void GameSave::SetAside(const std::string& stored) {
    if (stored.empty()) {
        return;
    }
    std::string key(kUnreadableKey);
    for (int number = 2; Preferences::GetString(key, stored) != stored; ++number) {
        key = fmt::format("{}{}", kUnreadableKey, number);
    }
    Preferences::SetString(key, stored);
    Preferences::Flush();
}

bool GameSave::MaySave() const {
    return isLoaded && !AppHooks::Current().isGuiding();
}

void GameSave::SaveData() {
    if (MaySave() && SerializeManager::SaveToPlayerPrefs(ModelManager::Instance(), kKey)) {
        newestStored = ++savesBegun;
    }
}

void GameSave::SaveDataAsync() {
    if (MaySave()) {
        StartDetached(StoreWhenEncoded(SerializeManager::SerializeToTextAsync(ModelManager::Instance()), ++savesBegun));
    }
}

Routine GameSave::StoreWhenEncoded(Task<std::optional<std::string>> encoding, std::uint64_t number) {
    const Stopwatch watch;
    const std::optional<std::string> text = co_await encoding;
    if (text && number > newestStored) {
        newestStored = number;
        Preferences::SetString(kKey, *text);
        Log::Info("异步保存用时：{0}", watch.Milliseconds());
    }
}

}  // namespace fendrake
