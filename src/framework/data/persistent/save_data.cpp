/*
 * Passes the SaveData calls on to a single backend per engine, which SaveImpl makes on first use
 * from the type set until then. Setting a text or deleting a key also saves the module at once.
 */
#include "framework/data/persistent/save_data.h"

#include "engine/core/per_engine.h"
#include "framework/data/persistent/save_backends.h"

namespace Zanvo::SaveData {
namespace {

struct Store {
    SaveType type = SaveType::Preferences;
    std::unique_ptr<ISave> backend;
};

std::unique_ptr<ISave> MakeBackend(SaveType type) {
    if (type == SaveType::Json) {
        return std::make_unique<SaveJson>();
    }
    // Any type other than Json ends up with the preferences.
    return std::make_unique<SavePreferences>();
}

}  // namespace

void SetType(SaveType type) {
    PerEngine<Store>().type = type;
}

ISave& SaveImpl() {
    Store& store = PerEngine<Store>();
    // The type is read only here, so it must be set before the first call that needs the backend.
    if (!store.backend) {
        store.backend = MakeBackend(store.type);
    }
    return *store.backend;
}

void SetText(std::string_view module, std::string_view key, std::string text) {
    SaveImpl().Set(module, key, std::move(text));
    SaveImpl().Save(module);
}

std::optional<std::string> GetText(std::string_view module, std::string_view key,
                                   std::optional<std::string> defaultText) {
    std::optional<std::string> text = SaveImpl().Get(module, key);
    if (!text) {
        SaveImpl().Set(module, key, std::move(defaultText));
    }
    // Still empty after a miss, so the caller falls back on its own default.
    return text;
}

void Delete(std::string_view module, std::string_view key) {
    SaveImpl().Delete(module, key);
    SaveImpl().Save(module);
}

void Delete(std::string_view key) {
    Delete({}, key);
}

void Clear() {
    SaveImpl().Clear();
    Save();
}

void Save() {
    SaveImpl().Save({});
}

}  // namespace Zanvo::SaveData
