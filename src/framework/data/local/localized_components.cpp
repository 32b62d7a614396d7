#include "framework/data/local/localized_components.h"

#include "framework/ui/markup/markup.h"

namespace Zanvo::Local {

void LocalizedText::Reset() {
    FindTarget();
    UseForEveryLanguage(Target->GetText());
}

void LocalizedTextComplex::SetValue(const TextSetting& value) {
    Target->SetText(value.Text);
    Target->font = value.Font;
    Target->size = static_cast<float>(value.Size);
}

void LocalizedTextComplex::Reset() {
    FindTarget();
    UseForEveryLanguage({Target->GetText(), Target->font, Truncate(Target->size)});
}

void LocalizedTransform::SetLanguage(LanguageEnum language, bool /*forceChange*/) {
    const LocalTransform* chosen = EntryFor(language);
    for (const LocalTransform& entry : Languages) {
        entry.Value->SetActive(&entry == chosen);
    }
}

void LocalizedTextDic::Describe(Type<LocalizedTextDic>& type) {
    type.Extends<Component>().Field("Key", &LocalizedTextDic::Key).Field("Default", &LocalizedTextDic::Default);
}

void LocalizedTextDic::SetLanguage(LanguageEnum /*language*/, bool /*forceChange*/) {
    const MarkupAdapter yellow = Markup::Color(Color::FromRgba(0xffeb04ff));
    const std::string complaint =
        yellow.ToString("Key ") + Markup::Color({1, 0, 0}).ToString(Key) + yellow.ToString(" not found!");
    if (const std::string text = Localization::GetText(Key, Default.empty() ? complaint : Default); !text.empty()) {
        SetValue(text);
    }
}

}  // namespace Zanvo::Local
