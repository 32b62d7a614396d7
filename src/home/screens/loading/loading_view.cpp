/*
 * Moves a progress bar toward a reported target and plays an opening story. SetProgress just
 * stores the target; FixedUpdate does the moving while isLoading is set, so StartLoading has to
 * come first. The story's end comes back through AnimEventHandler, which finds the view in the
 * per-engine slot that OnCreate fills, and OnStoryFinished then hides the story and starts the
 * music.
 */
#include "home/screens/loading/loading_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "home/screens/hud/home_music.h"

namespace fendrake {

void LoadingView::Describe(Type<LoadingView>& type) {
    type.Extends<GameBehaviour>().Field("canvas", &LoadingView::canvas).Field("story_obj", &LoadingView::story_obj);
    type.Field("loadingSlider", &LoadingView::loadingSlider).Field("loading_obj", &LoadingView::loading_obj);
    type.Action("OnStoryFinished", &LoadingView::OnStoryFinished);
}

void LoadingView::OnCreate() {
    GameBehaviour::OnCreate();
    PerEngine<Ref<LoadingView>>() = this;
}

void LoadingView::StartLoading() {
    isLoading = true;
    loadingSlider->SetValue(0);
    loading_obj->SetActive(true);
}

void LoadingView::SetProgress(float value) {
    toProgress = Truncate(value * 100);
}

void LoadingView::FixedUpdate() {
    if (isLoading) {
        // Climbs by at most one percent a tick: with 3 shown and a target of 50, the next tick
        // shows 4. A target below the shown value is taken at once.
        displayProgress = std::min(displayProgress + 1, toProgress);
        loadingSlider->SetValue(static_cast<float>(displayProgress) / 100);
    }
}

void LoadingView::StopLoading() {
    isLoading = false;
    loadingSlider->SetValue(1);
    DoAction([this] { loading_obj->SetActive(false); }, 0.1f);
}

void LoadingView::StartStory() {
    // The story is instantiated once under the canvas's object, then hidden and shown again.
    if (!story_ins) {
        story_ins = Instantiate(*story_obj, canvas->Owner());
    }
    story_ins->SetActive(true);
}

void LoadingView::OnStoryFinished() {
    story_ins->SetActive(false);
    PlayBGM();
}

void LoadingView::PlayBGM() {
    PlayHomeMusic();
}

void AnimEventHandler::Describe(Type<AnimEventHandler>& type) {
    type.Extends<Component>().Action("OnAnimFinished", &AnimEventHandler::OnAnimFinished);
}

void AnimEventHandler::OnAnimFinished() {
    if (const Ref<LoadingView> loading = LoadingView::Instance()) {
        loading->OnStoryFinished();
    }
}

}  // namespace fendrake
