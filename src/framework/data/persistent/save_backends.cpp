/*
 * Implements the two stores behind ISave. The preferences store turns module and key into one flat
 * name and passes each call on. The JSON store reads a module's file on first use, keeps the
 * object in jsonDic and answers from there. Its changes reach the disk only through Save.
 */
#include "framework/data/persistent/save_backends.h"

#include "engine/core/files.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "framework/data/json/json_util.h"

namespace Zanvo {
namespace {

std::string PreferenceKey(std::string_view module, std::string_view key) {
    // Module "audio" and key "volume" give "audio.volume"; without a module the key stands alone.
    return module.empty() ? std::string(key) : fmt::format("{}.{}", module, key);
}

std::string ModuleName(std::string_view module) {
    return module.empty() ? Platform::Current().productName : std::string(module);
}

}  // namespace

void SavePreferences::Set(std::string_view module, std::string_view key, std::optional<std::string> text) {
    // An absent text is written as an empty one, which Get turns back into nothing.
    Preferences::SetString(PreferenceKey(module, key), std::move(text).value_or(""));
}

std::optional<std::string> SavePreferences::Get(std::string_view module, std::string_view key) {
    std::string text = Preferences::GetString(PreferenceKey(module, key));
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

void SavePreferences::Delete(std::string_view module, std::string_view key) {
    Preferences::DeleteKey(PreferenceKey(module, key));
}

void SavePreferences::Clear() {
    Preferences::DeleteAll();
}

void SavePreferences::Save(std::string_view /*module*/) {
    // Flushes all preferences, whichever module was named.
    Preferences::Flush();
}

std::filesystem::path SaveJson::GetSavePath(std::string_view module) {
    const std::string file = ModuleName(module) + ".sav";
    if (!StaysInside(file)) {
        throw std::invalid_argument(fmt::format("the module '{}' lies outside the data folder", module));
    }
    return Platform::Current().dataFolder / file;
}

std::optional<std::string> SaveJson::GetTextAsset(std::string_view module) {
    const std::filesystem::path file = GetSavePath(module);
    std::optional<std::string> text = ReadFile(file);
    if (!text && std::filesystem::exists(file)) {
        // Taken for missing, it would be overwritten by the next save.
        throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
    }
    return text;
}

JObject SaveJson::GetJson(std::string_view module) {
    const std::string name = ModuleName(module);
    // Looked up by the resolved name, so the empty module and the product name share one entry.
    if (const auto cached = jsonDic.find(name); cached != jsonDic.end()) {
        return cached->second;
    }
    const std::string text = GetTextAsset(name).value_or("");
    // A missing or empty file starts as an empty object. Text that does not parse throws before
    // anything is cached, so a later Save cannot replace that file with an empty object.
    const std::optional<JObject> object = text.empty() ? JObject() : JObject::Parse(text);
    if (!object) {
        throw JsonException(fmt::format("{} holds no JSON object", GetSavePath(name).string()));
    }
    return jsonDic.emplace(name, *object).first->second;
}

void SaveJson::SetJson(std::string_view module, std::string_view key, JToken value) {
    GetJson(module).Set(key, value);
}

void SaveJson::Set(std::string_view module, std::string_view key, std::optional<std::string> text) {
    SetJson(module, key, std::move(text));
}

std::optional<std::string> SaveJson::Get(std::string_view module, std::string_view key) {
    const JToken member = GetJson(module)[key];
    return member.IsValid() ? std::optional(member.AsString()) : std::nullopt;
}

void SaveJson::Delete(std::string_view module, std::string_view key) {
    GetJson(module).Remove(key);
}

void SaveJson::Save(std::string_view module) {
    if (!module.empty()) {
        WriteFile(GetSavePath(module), JsonUtil::Format(GetJson(module).ToString()));
        return;
    }
    // Only modules used in this run are listed; files of others stay untouched. Each name is
    // cached already, so the nested Save adds nothing to the map during the loop.
    for (const auto& [name, object] : jsonDic) {
        Save(name);
    }
}

}  // namespace Zanvo
