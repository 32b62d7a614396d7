#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/data/local/localization.h"

// Components that make one quality of their object follow the framework's language, while they are enabled.
namespace Zanvo::Local {

/// A value for one language.
template <class TValue>
struct LocalObject {
    static void Describe(Type<LocalObject>& type) {
        type.Field("Language", &LocalObject::Language).Field("Value", &LocalObject::Value);
    }

    LanguageEnum Language{};
    TValue Value{};
};

/// How a text reads and is set in one language.
struct TextSetting {
    static void Describe(Type<TextSetting>& type) {
        type.Field("Text", &TextSetting::Text).Field("Font", &TextSetting::Font).Field("Size", &TextSetting::Size);
    }

    std::string Text;
    /// The game's own typeface without one.
    Ref<engine::Font> Font;
    int Size = 0;
};

using LocalText = LocalObject<std::string>;
using LocalImage = LocalObject<Ref<Sprite>>;
using LocalTextComplex = LocalObject<TextSetting>;
using LocalTransform = LocalObject<Ref<SceneObject>>;

template <class TComponent, class TValue>
class LocalizedBehaviour : public Component {
public:
    virtual void SetLanguage(LanguageEnum language, bool forceChange) = 0;
    virtual void SetValue(const TValue& value) = 0;

    Ref<TComponent> Target;
    /// The one last applied.
    LanguageEnum Language{};

protected:
    void OnCreate() override {
        Language = Localization::Language();
        FindTarget();
        SetLanguage(Language, true);
    }
    void OnEnable() override {
        Localization::OnLanguageChanged() += {this, &LocalizedBehaviour::OnLanguageChanged};
        SetLanguage(Localization::Language(), false);
    }
    void OnDisable() override { Localization::OnLanguageChanged().RemoveAll(*this); }
    virtual void OnLanguageChanged(LanguageEnum /*old*/, LanguageEnum current) { SetLanguage(current, false); }

    void FindTarget() {
        if constexpr (std::is_same_v<TComponent, SceneObject>) {
            Target = Owner();
        } else {
            Target = GetComponent<TComponent>();
        }
    }
};

/// Takes its values from a list. A language that the list lacks leaves things as they are.
template <class TComponent, class TValue>
class LocalizedComponent : public LocalizedBehaviour<TComponent, TValue> {
public:
    static void Describe(Type<LocalizedComponent>& type) {
        type.template Extends<Component>().Children("Languages", &LocalizedComponent::Languages);
    }

    void SetLanguage(LanguageEnum language, bool forceChange) override {
        const bool changes = this->Language != language || forceChange;
        this->Language = language;
        if (const LocalObject<TValue>* entry = EntryFor(language); entry && changes) {
            this->SetValue(entry->Value);
        }
    }

    std::vector<LocalObject<TValue>> Languages;

protected:
    const LocalObject<TValue>* EntryFor(LanguageEnum language) const {
        const auto found = std::ranges::find(Languages, language, &LocalObject<TValue>::Language);
        return found == Languages.end() ? nullptr : &*found;
    }

    void UseForEveryLanguage(const TValue& value) {
        Languages.clear();
        for (const LanguageEnum language : EnumValues<LanguageEnum>()) {
            Languages.push_back({language, value});
        }
    }
};

class LocalizedText : public LocalizedComponent<ui::Text, std::string> {
public:
    void SetValue(const std::string& value) override { Target->SetText(value); }
    /// Gives every language what the text shows now.
    void Reset();
};

class LocalizedTextComplex : public LocalizedComponent<ui::Text, TextSetting> {
public:
    void SetValue(const TextSetting& value) override;
    void Reset();
};

class LocalizedImage : public LocalizedComponent<ui::Image, Ref<Sprite>> {
public:
    void SetValue(const Ref<Sprite>& value) override { Target->sprite = value; }
};

/// Shows the object that is listed for the language, and hides the others.
class LocalizedTransform : public LocalizedComponent<SceneObject, Ref<SceneObject>> {
public:
    void SetLanguage(LanguageEnum language, bool forceChange) override;
    void SetValue(const Ref<SceneObject>& /*value*/) override {}
};

/// Shows the current dictionary's text for a key.
class LocalizedTextDic : public LocalizedBehaviour<ui::Text, std::string> {
public:
    static void Describe(Type<LocalizedTextDic>& type);

    void SetLanguage(LanguageEnum language, bool forceChange) override;
    void SetValue(const std::string& value) override { Target->SetText(value); }

    std::string Key;
    /// Without one, a missing key shows a complaint.
    std::string Default;
};

}  // namespace Zanvo::Local
