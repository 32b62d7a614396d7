#pragma once

#include "app/app.h"
#include "engine/reflect/action_event.h"
#include "engine/scene/component.h"
#include "engine/ui/forward.h"

namespace fendrake {

/// Runs its actions some real time after a moment of its life. Nothing calls a started wait off.
class DelayAction : public Component {
public:
    NAMED_MEMBER_ENUM(StartType, OnStart, OnEnable, OnDisable);

    static void Describe(Type<DelayAction>& description);

    float delay = 1;
    StartType type = StartType::OnStart;
    ActionEvent<> action;

private:
    void Start() override { Trigger(StartType::OnStart); }
    void OnEnable() override { Trigger(StartType::OnEnable); }
    void OnDisable() override { Trigger(StartType::OnDisable); }
    void Trigger(StartType moment);
};

/// A label that counts down, and hides at zero.
class TimeColdDownComponent : public Component {
public:
    static void Describe(Type<TimeColdDownComponent>& type);

    void SetTime(float seconds);
    void UpdateTime();

    Ref<ui::Text> text;
    float time = 0;

private:
    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }
    void Update() override;
};

/// Shows sprites one after the other on its object's image or sprite renderer.
class ImageAnimtion : public Component {
public:
    static void Describe(Type<ImageAnimtion>& type);

    /// Needs at least two sprites.
    void Play();
    void Stop();

    std::vector<Ref<Sprite>> sprites;
    /// For one pass through them.
    float animTime = 1;
    bool isAutoPlay = false;
    bool isLoop = false;
    bool randomStart = false;
    ActionEvent<> endEvent;

private:
    void OnEnable() override;
    void Update() override;
    void ShowNext();

    std::size_t index = 0;
    bool isPlay = false;
    /// When the next sprite is due.
    float timer = 0;
};

}  // namespace fendrake
