#pragma once

#include "app/windows/ui_window.h"
#include "battle/core/settings/chapter_setting.h"
#include "battle/screens/chapters/centring_lists.h"
#include "engine/ui/forward.h"

namespace fendrake {

class ADBtnStateComponent;
class ScrollLoop;

/// A chapter's card.
class ChapterItem : public CentredItem {
public:
    static void Describe(Type<ChapterItem>& type);

    void SetData(const Volleron::ChapterData& data);

    const Volleron::ChapterData* ChapterData = nullptr;

private:
    Ref<ui::Image> Unlock;
    Ref<ui::Image> Lock;
    /// What unlocks it, and how far the player has come in it.
    Ref<ui::Text> UnlockText;
    Ref<ui::Text> LockText;
};

class ChaperScroll : public CentredList {
public:
    static void Describe(Type<ChaperScroll>& type);

    Ref<ChapterItem> GetCloseItem() const { return NearestItem()->GetComponent<ChapterItem>(); }

private:
    void ShowSelected(SceneObject& item) override;

    Ref<ui::Text> ChapterName;
    /// Greyed for a chapter that has not been reached.
    Ref<ui::CanvasGroup> startButtons;
};

/// Where a challenge starts: a few a day are free, and further ones cost videos.
class ChapterView : public UIWindow {
public:
    static void Describe(engine::Type<ChapterView>& type);

    void Init() override;
    void OnShow() override;

private:
    void UpdateBtn();
    void DrawADCount();
    const Volleron::ChapterData& Selected() const;
    void OpenGameByFree();
    void OpenGameByAD();
    void OpenEndlessGame();

    Ref<ScrollLoop> scrollLoop;
    Ref<SceneObject> itemTemplate;
    Ref<ui::Text> PlayCount;
    Ref<ui::Text> ADCount;
    Ref<SceneObject> StartBtn;
    Ref<ADBtnStateComponent> AdBtnState;
};

}  // namespace fendrake
