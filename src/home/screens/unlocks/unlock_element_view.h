#pragma once

#include "app/config/shop_tables.h"
#include "app/windows/ui_manager.h"
#include "engine/localization/term.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// Presents the highest snack when it is first made, and pays what comes with it.
class UnlockElementView : public UIWindow {
public:
    static void Describe(engine::Type<UnlockElementView>& type);

    void OnShow() override { Present(); }
    void RefreshView() override;

private:
    void OnDisable() override;

    void Present();
    void UpdateView(const ElemtValue& row);
    void ItemView(const ElemtValue& row);
    void ListEquipment(int level);
    void AddLine(Ref<Sprite> picture, std::string_view term, const TermParameters& parameters = {});

    /// The new snack, the two that it was made of, and the one to come.
    Ref<ui::Image> curIcon;
    Ref<ui::Image> iconLeft;
    Ref<ui::Image> iconRight;
    Ref<ui::Image> nextIcon;
    Ref<SceneObject> NowStar;
    Ref<SceneObject> StarLeft;
    Ref<SceneObject> StarRight;
    Ref<ui::Text> eleName;
    Ref<ui::Text> eleLv;
    Ref<ui::Text> rewardLab;
    /// The firing rate and the power.
    Ref<ui::Slider> earningSlider;
    Ref<ui::Slider> charmSlider;
    /// The template of a reward's line, and their parent.
    Ref<SceneObject> Reward;
    Ref<SceneObject> Part;

    int shownLevel = 0;
};

class UnlockElementViewCtrl : public UIController {
public:
    static void Describe(Type<UnlockElementViewCtrl>& type);

    void OnLevelChanage();
};

}  // namespace fendrake
