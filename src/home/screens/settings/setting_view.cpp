/*
 * Connects the settings widgets to StateModel and to the language choice. SettingView wires its
 * controls once in OnCreate, writes each switch straight to the model, and reads the model back
 * whenever it is enabled. LanguageView gathers its buttons in Start, and after each choice looks
 * for the one whose language is now current.
 */
#include "home/screens/settings/setting_view.h"

#include "app/config/language_choice.h"
#include "engine/localization/localization.h"
#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shop/presentation/text_config.h"
#include "shop/purse/state_model.h"

namespace fendrake {

void SettingView::Describe(engine::Type<SettingView>& type) {
    type.Extends<UIWindow>().Field("sound", &SettingView::sound).Field("music", &SettingView::music);
    type.Field("version", &SettingView::version).Field("feedback", &SettingView::feedback);
    type.Field("URL", &SettingView::URL);
}

void SettingView::SetSound(bool on) {
    GetModel<StateModel>().clipState = on;
}

void SettingView::SetMusic(bool on) {
    GetModel<StateModel>().bgmState = on;
}

void SettingView::FeedBack() {
    Links::Open(URL);
}

void SettingView::OnCreate() {
    UIWindow::OnCreate();
    sound->onValueChanged += {this, &SettingView::SetSound};
    music->onValueChanged += {this, &SettingView::SetMusic};
    feedback->onClick += {this, &SettingView::FeedBack};
    // The address is checked once, on creation; a URL set later would not bring the button back.
    feedback->Owner().SetActive(!URL.empty());
}

void SettingView::OnEnable() {
    UIWindow::OnEnable();
    TextConfig::SetVersionText(*version);
    sound->SetIsOn(GetModel<StateModel>().clipState);
    music->SetIsOn(GetModel<StateModel>().bgmState);
}

void LanguageButton::Describe(Type<LanguageButton>& type) {
    type.Extends<Component>().Field("language", &LanguageButton::language);
}

void LanguageView::Describe(Type<LanguageView>& type) {
    type.Extends<Component>().Field("select_img", &LanguageView::select_img).Field("root", &LanguageView::root);
    type.Field("SelectText", &LanguageView::SelectText);
}

// If no button carries the current language, the marker and the text stay as they were.
void LanguageView::UpdateView() {
    for (const Ref<LanguageButton>& item : items) {
        if (item->language == Localization::Language()) {
            select_img->SetPosition(item->Owner().Position());
            SelectText->SetText(item->GetComponentInChildren<ui::Text>()->GetText());
        }
    }
}

void LanguageView::Start() {
    items = root->GetComponentsInChildren<LanguageButton>();
    for (const Ref<LanguageButton>& item : items) {
        // `item` is captured by value, so each handler keeps its own Ref after the loop variable
        // is gone.
        item->GetComponent<ui::Button>()->onClick += {this, [this, item] { Choose(*item); }};
    }
    // UpdateView copies a button's position, so the layout has to be settled first, or the marker
    // could land where the button was before.
    ui::Layout::Rebuild(Owner());
    UpdateView();
}

void LanguageView::Choose(const LanguageButton& button) {
    LanguageChoice::Choose(button.language);
    UpdateView();
}

}  // namespace fendrake
