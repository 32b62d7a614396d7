/*
 * Pairs tabs with panels by child position and lets the toggle's change event do the switching.
 * OnCreate gathers both lists and subscribes, OnEnable re-applies which tabs are open, and Start
 * picks a tab if none has been chosen. Choosing a tab from code sets the toggle, so a tap and a
 * call both end in OnToggled, which shows or hides the panel and records the index.
 */
#include "app/windows/ui_panel.h"

#include "app/app_hooks.h"
#include "app/audio/audio_manager.h"
#include "app/windows/grey_sprite_toggle.h"
#include "engine/ui/toggle.h"

namespace fendrake {

void UIPanel::Describe(engine::Type<UIPanel>& type) {
    type.Extends<UIWindow>().Field("panelRoot", &UIPanel::panelRoot).Field("toggleRoot", &UIPanel::toggleRoot);
}

void UIPanel::OnCreate() {
    UIWindow::OnCreate();
    panels = panelRoot->Children();
    TransformExtend::HideChildrenFrom(*panelRoot, 0);
    toggles = TransformExtend::GetChilds<ui::Toggle>(*toggleRoot);
    const Ref<ui::ToggleGroup> group = Owner().AddComponent<ui::ToggleGroup>();
    for (int index = 0; const Ref<ui::Toggle>& toggle : toggles) {
        // Set before the handler is attached, so this reset cannot reach OnToggled.
        toggle->SetIsOn(false);
        toggle->SetGroup(group);
        // The lambda copies index, so each handler keeps its own position after the loop moves on.
        toggle->onValueChanged += {this, [this, index](bool isOn) { OnToggled(index, isOn); }};
        ++index;
    }
}

void UIPanel::OnEnable() {
    UIWindow::OnEnable();
    UpdateToogleState();
}

void UIPanel::Start() {
    if (CurrentChildIndex == -1) {
        SetDefaultChild();
    }
}

Ref<SceneObject> UIPanel::GetPanel(std::string_view name) const {
    const int index = GetIndexByName(name);
    return index < 0 ? Ref<SceneObject>() : panels[index];
}

int UIPanel::GetIndexByName(std::string_view name) const {
    const auto found = std::ranges::find_if(panels, [name](const auto& panel) { return panel->Name() == name; });
    // Of several panels with one name, the first is found.
    return found == panels.end() ? -1 : static_cast<int>(found - panels.begin());
}

void UIPanel::SetChildPanel(int index) {
    if (index >= 0 && index < std::ssize(toggles) && IsChildOpen(index)) {
        if (toggles[index]->IsOn()) {
            // The tab is already on, so the visit is reported without replaying the sound or
            // touching the panel.
            ReportVisit(index);
        } else {
            toggles[index]->SetIsOn(true);
        }
    }
}

void UIPanel::SetDefaultChild() {
    for (int index = 0; index < std::ssize(toggles); ++index) {
        if (IsChildOpen(index)) {
            return SetChildPanel(index);
        }
    }
}

void UIPanel::UpdateToogleState() {
    for (int index = 0; index < std::ssize(toggles); ++index) {
        toggles[index]->interactable = IsChildOpen(index);
        if (const Ref<GreySpriteToggle> grey = toggles[index]->GetComponent<GreySpriteToggle>()) {
            grey->SetValue(!IsChildOpen(index));
        }
    }
}

void UIPanel::OnToggled(int index, bool isOn) {
    // With four toggles and three panels, toggle 3 stops here and CurrentChildIndex keeps its
    // value.
    if (index >= std::ssize(panels)) {
        return;
    }
    panels[index]->SetActive(isOn);
    if (isOn) {
        CurrentChildIndex = index;
        ReportVisit(index);
        AudioManager::PlayClip(AudioManager::Clip::切页);
    }
}

void UIPanel::ReportVisit(int index) const {
    AppHooks::Current().sendAnalytics("UI_Interview", "Type", Owner().Name() + ":" + panels.at(index)->Name());
}

}  // namespace fendrake
