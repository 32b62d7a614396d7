#pragma once

#include "app/windows/ui_window.h"

namespace fendrake {

/// The frame round the shop floor. It also chooses the home screen's music, and keeps the volumes.
class MainView : public UIWindow {
public:
    static void Describe(engine::Type<MainView>& type);

    /// Adds this player's variant of the bottom buttons.
    void CreatButtomObj();

private:
    void OnCreate() override;
    void Start() override { UpdateAudio(); }
    void Update() override;

    void UpdateAudio();
    void PauseAudio();
    void PlayBgm();

    Ref<SceneObject> buttomRoot;
    std::vector<Ref<SceneObject>> buttoms;
    /// Shown while offline income waits.
    Ref<SceneObject> offlineObj;
};

/// Says how much offline income waits.
class MainViewTips : public GameBehaviour {
public:
    static void Describe(Type<MainViewTips>& type);

private:
    void Start() override;
    void UpdateOffLineObj();

    Ref<SceneObject> offLine_obj;
};

/// Keeps the red dots of the home screen's buttons up to date.
class ButtomGroup : public GameBehaviour {
public:
    static void Describe(Type<ButtomGroup>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Every red tag at once.
    void CheckTips();
    void UpdateShopTag();
    void PropUpdate();
    void CheckTask();
    void LevelUpUpdate() { Prop_tag->SetActive(true); }
    void FreeOpen() { Free_tag->SetActive(true); }
    void FreeClose() { Free_tag->SetActive(false); }

    Ref<SceneObject> shop_new_tag;
    Ref<SceneObject> Free_tag;
    Ref<SceneObject> Spin_tag;
    Ref<SceneObject> Mission_tag;
    Ref<SceneObject> Prop_tag;
    /// Seconds between two looks at whether a video is ready.
    float JudgeTime = 1;
    float _time = 0;
};

}  // namespace fendrake
