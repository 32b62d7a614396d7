#pragma once

#include "app/scene/game_behaviour.h"
#include "app/windows/loading_screen.h"

namespace engine::ui {
class Canvas;
class Slider;
}  // namespace engine::ui

namespace fendrake {

/// The start scene's progress bar and opening story. It stays across the change of scene.
class LoadingView : public GameBehaviour, public ILoadingView {
public:
    static void Describe(Type<LoadingView>& type);
    static Ref<LoadingView> Instance() { return PerEngine<Ref<LoadingView>>(); }

    void StartLoading() override;
    void SetProgress(float value) override;
    void StopLoading() override;
    void StartStory() override;
    void OnStoryFinished();
    void PlayBGM() override;

private:
    void OnCreate() override;
    void FixedUpdate() override;

    Ref<ui::Canvas> canvas;
    Ref<ui::Slider> loadingSlider;
    Ref<SceneObject> loading_obj;
    Ref<SceneObject> story_obj;
    Ref<SceneObject> story_ins;
    /// In percent.
    int displayProgress = 0;
    int toProgress = 0;
    bool isLoading = false;
};

/// On the opening story, for its animation to report its end to.
class AnimEventHandler : public Component {
public:
    static void Describe(Type<AnimEventHandler>& type);

    void OnAnimFinished();
};

}  // namespace fendrake
