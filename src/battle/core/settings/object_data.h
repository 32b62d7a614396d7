#pragma once

#include "app/config/ab_test_setting.h"
#include "engine/scene/scene_object.h"

namespace fendrake::Volleron {

/// A record that names the template to spawn for it. T is the component on that template's root.
template <class T>
class ObjectData : public Object {
public:
    /// The template's folder, and the stem of its name.
    virtual std::string_view Type() const { return "Object"; }
    /// "Enemy/Enemy_03_Default_A".
    virtual std::string TemplatePath() const {
        return fmt::format("{0}/{0}_{1:02}_{2}_{3}", Type(), ID, SkinName, ABTestSetting::Ins()->Version());
    }
    /// Empty when there is no such template. Once found, it is kept.
    Ref<SceneObject> TemplateObject() const {
        if (!templateObject) {
            templateObject = Resources::Load<SceneObject>(TemplatePath());
        }
        return templateObject;
    }
    void SetTemplateObject(Ref<SceneObject> original) { templateObject = original; }
    Ref<T> Template() const { return TemplateObject() ? TemplateObject()->template GetComponent<T>() : Ref<T>(); }

    int ID = 0;
    /// Whether the template is named by the skin instead of the ID.
    bool EquipAvatar = false;
    std::string SkinName = "Default";

private:
    mutable Ref<SceneObject> templateObject;
};

}  // namespace fendrake::Volleron
