/*
 * Loads the stored game, starts the models and controllers on it, and writes it back. LoadData
 * tries the stored game first and then fresh models, both through StartRules, and sets aside a
 * copy of what it could not use as it was. `isLoaded` holds back saving until one of them has
 * worked. Saves are numbered as they begin, so that a slow background save cannot overwrite a
 * later one.
 */
#include "app/save/game_save.h"

#include "app/app_hooks.h"
#include "app/model/controller.h"
#include "app/save/serialize_manager.h"
#include "app/time/time_manager.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace fendrake {
namespace {

bool Holds(std::string_view key, const std::string& text) {
    return Preferences::GetString(key) == text;
}

bool Holds(std::string_view key, std::int64_t number) {
    return Preferences::HoldsInt(key) && Preferences::GetInt(key) == number;
}

void Store(std::string_view key, std::string text) {
    Preferences::SetString(key, std::move(text));
}

void Store(std::string_view key, std::int64_t number) {
    Preferences::SetInt(key, number);
}

/// Under the first key of that name that is free or holds it already.
template <class Value>
void KeepUnder(std::string_view name, const Value& stored) {
    std::string key(name);
    // With other text under "GameData.Mended", the next try is "GameData.Mended2", then
    // "GameData.Mended3". Stopping at a key with equal content keeps repeated loads of one bad
    // save from piling up copies.
    for (int number = 2; Preferences::HasKey(key) && !Holds(key, stored); ++number) {
        key = fmt::format("{}{}", name, number);
    }
    Store(key, stored);
    Preferences::Flush();
}

}  // namespace

Routine GameSave::LoadData() {
    // Cleared before the wait, so a save asked for while the load is under way is refused by
    // MaySave.
    isLoaded = false;
    const Stopwatch watch;
    const Task<SerializeManager::Loaded> loading = SerializeManager::Instance().LoadFromPlayerPrefs(kKey);
    SerializeManager::Loaded loaded = co_await loading;
    if (loaded.root) {
        Log::Info("读取存档用时：{0},读取方式：{1}", watch.Milliseconds(), "Prefs");
        // Both the decoding and the game's own mending can set `isMended`; StartRules only ever
        // raises it.
        isLoaded = StartRules(loaded.root, &loaded.isMended);
    }
    if (isLoaded && loaded.isMended) {
        // The next save overwrites kKey, so the text as it was has to be copied first.
        SetAside(kMendedKey);
    }
    // When even fresh models fail, the fault is not the save's: it stays where it is, and nothing replaces it.
    if (!isLoaded && StartRules(nullptr)) {
        // Copied before `isLoaded` allows saves again. With nothing stored, as on a first run,
        // this does nothing.
        SetAside(kUnreadableKey);
        isLoaded = true;
    }
    Guarded([] { Dispatch("OnGameInitFinshed"); });
}

bool GameSave::StartRules(std::shared_ptr<ModelManager> loaded, bool* isMended) {
    return Guarded([&] {
        ControllerManager::Instance().Clear();
        // Put in place before any Init, so that code which asks for ModelManager::Instance() meets
        // these models and not the previous ones.
        ModelManager::SetInstance(loaded ? loaded : std::make_shared<ModelManager>());
        if (loaded) {
            loaded->OnDeSerialized();
            // The hook stands first in the condition, so the mending runs even for a caller that
            // passes no `isMended`. It comes before Init, which therefore starts from the mended
            // values.
            if (AppHooks::Current().mendLoadedGame() && isMended) {
                *isMended = true;
            }
        }
        ModelManager::Instance().Init();
        ControllerManager::Instance().Init();
        // Guarded on its own and its result dropped, so Start does not depend on how the hook
        // went.
        Guarded(AppHooks::Current().preLoadBattle);
        ControllerManager::Instance().Start();
    });
}

void GameSave::SetAside(std::string_view under) {
    // An empty string can also mean that the key holds a number, which is then kept as a number.
    if (const std::string stored = Preferences::GetString(kKey); !stored.empty()) {
        KeepUnder(under, stored);
    } else if (Preferences::HoldsInt(kKey)) {
        KeepUnder(under, Preferences::GetInt(kKey));
    }
}

bool GameSave::MaySave() const {
    return isLoaded && !AppHooks::Current().isGuiding();
}

void GameSave::SaveData() {
    if (MaySave() && SerializeManager::SaveToPlayerPrefs(ModelManager::Instance(), kKey)) {
        // Taking the newest number also outdates every background save still being encoded.
        newestStored = ++savesBegun;
    }
}

void GameSave::SaveDataAsync() {
    if (MaySave()) {
        // Numbered when it begins, not when it ends, because the number stands for the age of the
        // snapshot.
        StartDetached(StoreWhenEncoded(SerializeManager::SerializeToTextAsync(ModelManager::Instance()), ++savesBegun));
    }
}

Routine GameSave::StoreWhenEncoded(Task<std::optional<std::string>> encoding, std::uint64_t number) {
    const Stopwatch watch;
    const std::optional<std::string> text = co_await encoding;
    // If background save 4 is still encoding when save 5 is stored, 4 > 5 fails and the older
    // state is dropped. A failed encoding has no text, and leaves both the stored game and
    // `newestStored` as they were.
    if (text && number > newestStored) {
        newestStored = number;
        Preferences::SetString(kKey, *text);
        Log::Info("异步保存用时：{0}", watch.Milliseconds());
    }
}

}  // namespace fendrake
