#pragma once

#include "app/windows/ui_window.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// Switches the sound and the music, and shows the version.
class SettingView : public UIWindow {
public:
    static void Describe(engine::Type<SettingView>& type);

    void SetSound(bool on);
    void SetMusic(bool on);
    void FeedBack();

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<ui::Toggle> sound;
    Ref<ui::Toggle> music;
    Ref<ui::Text> version;
    /// Hidden while there is no address for it to open.
    Ref<ui::Button> feedback;
    std::string URL;
};

/// Says which language its object's button chooses.
class LanguageButton : public Component {
public:
    static void Describe(Type<LanguageButton>& type);

    std::string language;
};

/// Lets the player choose among the language buttons below `root`, and marks the current one.
class LanguageView : public Component {
public:
    static void Describe(Type<LanguageView>& type);

    void UpdateView();

private:
    void Start() override;
    void Choose(const LanguageButton& button);

    Ref<SceneObject> select_img;
    Ref<SceneObject> root;
    Ref<ui::Text> SelectText;
    std::vector<Ref<LanguageButton>> items;
};

}  // namespace fendrake
