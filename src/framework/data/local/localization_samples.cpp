#include "framework/data/local/localization_samples.h"

namespace Zanvo::Example {

using Local::LanguageEnum;

void LocalizationTest::Start() {
    constexpr std::string_view kKey = "TEST_KEY_1";
    constexpr std::string_view kMissing = "Not found!";
    Log::Info("Current : {}", Local::Localization::GetText(kKey, kMissing));
    for (const LanguageEnum language : EnumValues<LanguageEnum>()) {
        Local::Localization::SetLanguage(language);
        Log::Info("{} : {}", language, Local::Localization::GetText(kKey, kMissing));
    }
    for (const LanguageEnum language : {LanguageEnum::ZH_CN, LanguageEnum::ZH_TW, LanguageEnum::JA_JP}) {
        Log::Info("{} : {}", language, Local::Localization::GetText(language, kKey, kMissing));
    }
}

void SwitchLanTestBtn::Describe(Type<SwitchLanTestBtn>& type) {
    type.Extends<UIEventListener>().Field("Language", &SwitchLanTestBtn::Language);
}

void SwitchLanTestBtn::Start() {
    onDown += {this, [this](Ref<SceneObject>, ui::PointerEventData&) { Local::Localization::SetLanguage(Language); }};
}

}  // namespace Zanvo::Example
