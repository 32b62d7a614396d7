#pragma once

namespace fendrake {

/// What the start-up shows its progress on: a component of the start scene.
class ILoadingView {
public:
    virtual void StartLoading() = 0;
    virtual void SetProgress(float value) = 0;
    virtual void StopLoading() = 0;
    virtual void StartStory() = 0;
    virtual void PlayBGM() = 0;

protected:
    ~ILoadingView() = default;
};

}  // namespace fendrake
