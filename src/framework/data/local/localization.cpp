/*
 * Keeps the chosen language and its texts for each engine, and loads assets in a localized version
 * where there is one. Init picks the saved language or else the system's; SetLanguage loads the
 * dictionary, saves the choice and tells the listeners. GetText looks in the current dictionary or
 * that of a named language, and otherwise returns the fallback. The LResources functions try the
 * path from ConvertAssetPath first and the plain one second.
 */
#include "framework/data/local/localization.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "framework/data/json/json.h"
#include "framework/ui/markup/markup.h"

namespace Zanvo::Local {
namespace Localization {
namespace {

void Note(std::string_view message) {
    Log::Info("{}{}", Markup::Color({0, 1, 1}).ToString("[Local]\t"), message);
}

void NoteLanguage(std::string_view label, LanguageEnum language) {
    Note(fmt::format("{} : {}", label, Markup::Color({0, 1, 0}).ToString(EnumName(language))));
}

bool IsLanguage(LanguageEnum value) {
    return std::ranges::count(EnumValues<LanguageEnum>(), value) > 0;
}

struct Service {
    Service() { NoteLanguage("System Language", SysLanguage()); }

    LanguageEnum language{};
    std::shared_ptr<Dictionary> current;
    // Serves lookups and edits that name a language. An entry is never replaced, so texts put in
    // by SetText outlast a later read of the same language.
    std::map<LanguageEnum, std::shared_ptr<Dictionary>> firstRead;
    Multicast<LanguageEnum, LanguageEnum> onChanged;
    bool isInited = false;
    // Whether `current` belongs to `language`; false after a failed read.
    bool isLoaded = false;
};

Service& State() {
    return PerEngine<Service>();
}

std::shared_ptr<Dictionary> Read(LanguageEnum language) {
    const JObject texts = JObject::OptParse(UResources::Load<TextAsset>(EnumName(language) + "\\TextString")->text);
    const auto dictionary = std::make_shared<Dictionary>();
    for (const std::string& key : texts.Keys()) {
        (*dictionary)[key] = texts[key].AsString();
    }
    return dictionary;
}

std::shared_ptr<Dictionary> DictionaryOf(LanguageEnum language) {
    return State().firstRead.contains(language) ? State().firstRead.at(language) : LoadDic(language);
}

std::string Lookup(const std::shared_ptr<Dictionary>& dictionary, std::string_view key, std::string_view fallback) {
    return dictionary && dictionary->contains(key) ? dictionary->find(key)->second : std::string(fallback);
}

}  // namespace

void Init() {
    if (IsInited()) {
        return;
    }
    const auto saved = static_cast<LanguageEnum>(Preferences::GetInt(LanguageSaveKey));
    // A saved number that is no language is passed over for the system language. When that is
    // unknown too, the language stays at its initial value.
    if (const LanguageEnum first = IsLanguage(saved) ? saved : SysLanguage(); IsLanguage(first)) {
        SetLanguage(first);
    }
    // Needed when SetLanguage was skipped or returned early because the language was already set.
    // After a successful switch this returns at once; after a failed one it tries again.
    LoadDic(Language());
    NoteLanguage("Current Language", Language());
    // Last, so that those who hear of the first language still see the service starting.
    State().isInited = true;
}

bool IsInited() {
    return State().isInited;
}

bool IsLoaded() {
    return State().isLoaded;
}

LanguageEnum Language() {
    return State().language;
}

void SetLanguage(LanguageEnum value) {
    if (value == Language()) {
        return;
    }
    if (!IsLanguage(value)) {
        throw std::invalid_argument(fmt::format("{} is no language", value));
    }
    const LanguageEnum old = Language();
    State().language = value;
    // Both fields change before LoadDic, which checks them: with the flag still true it would hand
    // back the old dictionary.
    State().isLoaded = false;
    LoadDic(value);
    Preferences::SetInt(LanguageSaveKey, static_cast<int>(value));
    // Comes last, so that listeners find the new language in place and saved. They are told even
    // when its texts could not be read.
    State().onChanged(old, value);
}

LanguageEnum SysLanguage() {
    using enum LanguageEnum;
    constexpr std::pair<std::string_view, LanguageEnum> kByName[] = {
        {"Chinese", ZH_CN}, {"ChineseSimplified", ZH_CN}, {"ChineseTraditional", ZH_TW},
        {"English", EN_US}, {"Japanese", JA_JP},
    };
    for (const auto& [name, language] : kByName) {
        if (name == Platform::Current().language) {
            return language;
        }
    }
    // An unlisted system language gives the zero value of the enumeration, which Init puts through
    // IsLanguage before use.
    return {};
}

Multicast<LanguageEnum, LanguageEnum>& OnLanguageChanged() {
    return State().onChanged;
}

std::string CurrentPath() {
    return IsLanguage(Language()) ? EnumName(Language()) + "/" : "";
}

std::string GetText(std::string_view key, std::string_view fallback) {
    return Lookup(State().current, key, fallback);
}

std::string GetText(LanguageEnum language, std::string_view key, std::string_view fallback) {
    return Lookup(DictionaryOf(language), key, fallback);
}

void SetText(LanguageEnum language, std::string_view key, std::string text) {
    // Null means that the language could not be read. The empty dictionary stored instead is what
    // the next call of DictionaryOf finds, and from then on lookups by language no longer try to
    // read it.
    if (!DictionaryOf(language)) {
        State().firstRead[language] = std::make_shared<Dictionary>();
    }
    (*DictionaryOf(language))[std::string(key)] = std::move(text);
}

std::shared_ptr<Dictionary> LoadDic(LanguageEnum language) {
    Service& state = State();
    if (language == state.language && state.isLoaded) {
        return state.current;
    }
    try {
        const std::shared_ptr<Dictionary> dictionary = Read(language);
        state.firstRead.try_emplace(language, dictionary);
        if (language == state.language) {
            state.current = dictionary;
            state.isLoaded = true;
        }
        return dictionary;
    } catch (const std::exception& error) {
        // `current` still holds the dictionary from before. If the current language failed,
        // isLoaded stays false, so the next call reads again.
        Note(fmt::format("Load Language Dic error : {}", error.what()));
        return nullptr;
    }
}

}  // namespace Localization

namespace LResources {

using Localization::ConvertAssetPath;

std::optional<std::filesystem::path> LoadFile(std::string_view path) {
    const std::optional<std::filesystem::path> local = UResources::LoadFile(ConvertAssetPath(path));
    return local ? local : UResources::LoadFile(path);
}

Ref<Object> Load(std::string_view path, const AssetType& type) {
    const Ref<Object> local = UResources::Load(ConvertAssetPath(path), type);
    return local ? local : UResources::Load(path, type);
}

void LoadAsync(std::string_view path, const AssetType& type, AssetCallback callback) {
    // The path is copied because the view may be gone when the answer comes. The callback is
    // handed the localized asset or, failing that, whatever the plain path gives.
    UResources::LoadAsync(ConvertAssetPath(path), type, [plain = std::string(path), type, callback](Ref<Object> local) {
        if (local) {
            callback(local);
        } else {
            UResources::LoadAsync(plain, type, callback);
        }
    });
}

WebFetch LoadStreamingAsset(std::string_view path) {
    const WebFetch local = UResources::LoadStreamingAsset(ConvertAssetPath(path));
    // An empty error marks success. When both attempts fail, the caller sees the error of the
    // plain path.
    return local.Error().empty() ? local : UResources::LoadStreamingAsset(path);
}

void LoadStreamingAssetAsync(std::string_view path, FetchCallback callback) {
    UResources::LoadStreamingAssetAsync(ConvertAssetPath(path),
                                        [plain = std::string(path), callback](const WebFetch& local) {
                                            if (local.Error().empty()) {
                                                callback(local);
                                            } else {
                                                UResources::LoadStreamingAssetAsync(plain, callback);
                                            }
                                        });
}

}  // namespace LResources
}  // namespace Zanvo::Local
