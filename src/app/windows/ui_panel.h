#pragma once

#include "app/windows/ui_window.h"

namespace engine::ui {
class Toggle;
}

namespace fendrake {

/// A window of tabs: the children of `toggleRoot` each show the child of `panelRoot` at the same position.
class UIPanel : public UIWindow {
public:
    static void Describe(engine::Type<UIPanel>& type);

    Ref<SceneObject> GetPanel(std::string_view name) const;
    /// -1 when there is none of that name.
    int GetIndexByName(std::string_view name) const;
    /// Does nothing for a tab that is missing or not open.
    void SetChildPanel(int index);
    void SetChildPanel(std::string_view name) { SetChildPanel(GetIndexByName(name)); }
    void SetDefaultChild();

    virtual bool IsChildOpen(int /*index*/) const { return true; }
    /// Greys out the tabs that are not open.
    virtual void UpdateToogleState();

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

    Ref<SceneObject> panelRoot;
    Ref<SceneObject> toggleRoot;
    /// -1 until a tab has been chosen.
    int CurrentChildIndex = -1;

protected:
    std::vector<Ref<ui::Toggle>> toggles;
    std::vector<Ref<SceneObject>> panels;

private:
    void OnToggled(int index, bool isOn);
    void ReportVisit(int index) const;
};

}  // namespace fendrake
