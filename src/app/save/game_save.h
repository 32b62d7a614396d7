#pragma once

#include "app/model/singleton.h"
#include "engine/routine/task.h"

namespace fendrake {

class ModelManager;

/// Brings the models and controllers to life from the stored game, and stores it again. Nothing is stored before the
/// game has been loaded, or while the tutorial plays.
class GameSave : public Singleton<GameSave> {
public:
    static constexpr std::string_view kKey = "GameData";
    /// Where a stored game that cannot be used is kept; further ones get a number after it.
    static constexpr std::string_view kUnreadableKey = "GameData.Unreadable";
    /// Where a stored game is kept as it was when the load had to put something else in place of a part of it.
    static constexpr std::string_view kMendedKey = "GameData.Mended";

    /// With no stored game, or one that cannot be used, the models start fresh.
    Routine LoadData();
    void SaveData();
    /// The autosave: it ends on a later frame, unless a newer save has been stored by then.
    void SaveDataAsync();

private:
    /// Sets `isMended` when the loaded game had to be brought into range.
    static bool StartRules(std::shared_ptr<ModelManager> loaded, bool* isMended = nullptr);
    /// Keeps what was stored under the first free key of that name, unless it is there already.
    static void SetAside(std::string_view under);

    bool MaySave() const;
    Routine StoreWhenEncoded(Task<std::optional<std::string>> encoding, std::uint64_t number);

    bool isLoaded = false;
    std::uint64_t savesBegun = 0;
    std::uint64_t newestStored = 0;
};

}  // namespace fendrake
