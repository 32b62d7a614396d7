#pragma once

#include <filesystem>
#include <map>

#include "framework/data/json/json.h"

namespace Zanvo {

/// Where SaveData keeps its texts. A module groups keys; the empty name stands for the default one.
class ISave {
public:
    virtual ~ISave() = default;

    /// Without a text the key holds an absent one: an empty text among the preferences, a JSON null in a module.
    virtual void Set(std::string_view module, std::string_view key, std::optional<std::string> text) = 0;
    /// Nothing when the key holds no usable value.
    virtual std::optional<std::string> Get(std::string_view module, std::string_view key) = 0;
    virtual void Delete(std::string_view module, std::string_view key) = 0;
    virtual void Clear() = 0;
    /// Puts that module onto the disk, or without a name every one.
    virtual void Save(std::string_view module) = 0;
};

/// Keeps each value as the preference "module.key". An empty text counts as no value.
class SavePreferences : public ISave {
public:
    void Set(std::string_view module, std::string_view key, std::optional<std::string> text) override;
    std::optional<std::string> Get(std::string_view module, std::string_view key) override;
    void Delete(std::string_view module, std::string_view key) override;
    /// Deletes every preference, whoever wrote it: the game's own save too.
    void Clear() override;
    void Save(std::string_view module) override;
};

/// Keeps each module as a JSON object of texts, in the file "module.sav" of the data folder. A file that holds anything
/// else throws when it is first needed, and is left as it is.
class SaveJson : public ISave {
public:
    /// A name that would lead out of the data folder throws.
    static std::filesystem::path GetSavePath(std::string_view module);
    static std::optional<std::string> GetTextAsset(std::string_view module);
    JObject GetJson(std::string_view module);
    void SetJson(std::string_view module, std::string_view key, JToken value);

    void Set(std::string_view module, std::string_view key, std::optional<std::string> text) override;
    std::optional<std::string> Get(std::string_view module, std::string_view key) override;
    void Delete(std::string_view module, std::string_view key) override;
    /// Leaves the modules as they are.
    void Clear() override {}
    void Save(std::string_view module) override;

private:
    std::map<std::string, JObject, std::less<>> jsonDic;
};

}  // namespace Zanvo
