#pragma once

#include "framework/data/update/res_manager.h"

namespace Zanvo::Local {

/// The value 0 is no language, which is what there is at first.
NAMED_ENUM(LanguageEnum, ZH_CN = 1000, ZH_TW, EN_US = 2000, JA_JP = 3000);

/// The framework's own language service, with a dictionary "<language>/TextString" for each. The game's screens use
/// the engine's instead.
namespace Localization {

using Dictionary = StringMap<std::string>;

inline constexpr std::string_view LanguageSaveKey = "Zanvo.Localization.Language";

/// Takes the saved language, or else the device's. Only the first call does anything.
void Init();
bool IsInited();
/// Whether the current language's dictionary could be read.
bool IsLoaded();

LanguageEnum Language();
/// Reads its dictionary and saves the choice. Throws std::invalid_argument for a value that is no language.
void SetLanguage(LanguageEnum value);
LanguageEnum SysLanguage();
/// With the old language and the new one.
Multicast<LanguageEnum, LanguageEnum>& OnLanguageChanged();

/// "EN_US/"; empty while there is no language.
std::string CurrentPath();
inline std::string ConvertAssetPath(std::string_view path) {
    return CurrentPath().append(path);
}

std::string GetText(std::string_view key, std::string_view fallback);
std::string GetText(LanguageEnum language, std::string_view key, std::string_view fallback);
/// Changes the dictionary that was first read for that language.
void SetText(LanguageEnum language, std::string_view key, std::string text);
/// Null, with a line in the log, when it cannot be read.
std::shared_ptr<Dictionary> LoadDic(LanguageEnum language);

}  // namespace Localization

/// UResources, trying the current language's folder first.
namespace LResources {

std::optional<std::filesystem::path> LoadFile(std::string_view path);
Ref<Object> Load(std::string_view path, const AssetType& type = AssetType::Any());
void LoadAsync(std::string_view path, const AssetType& type, AssetCallback callback);
WebFetch LoadStreamingAsset(std::string_view path);
void LoadStreamingAssetAsync(std::string_view path, FetchCallback callback);

template <class T>
Ref<T> Load(std::string_view path) {
    return ConvertAsset<T>(Load(path, AssetType::Of<T>()));
}

inline void LoadAsync(std::string_view path, AssetCallback callback) {
    LoadAsync(path, AssetType::Any(), std::move(callback));
}

template <class T>
void LoadAsync(std::string_view path, AssetCallback callback) {
    LoadAsync(path, AssetType::Of<T>(), std::move(callback));
}

}  // namespace LResources
}  // namespace Zanvo::Local
