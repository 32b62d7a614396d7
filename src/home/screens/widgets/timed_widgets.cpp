/*
 * Drives three small timed behaviours: an action run after a wait, a countdown label and a sprite
 * sequence. DelayAction hands its wait to a detached routine. The other two keep their clocks in
 * members and move them on in Update. Setting the time or calling Play has its effect on screen at
 * once, without waiting for the next tick.
 */
#include "home/screens/widgets/timed_widgets.h"

#include "app/time/time_util.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/maths/rand_util.h"

namespace fendrake {
namespace {

// The Ref is taken by value, so the coroutine keeps its own copy through the wait, and tests it
// again afterwards because the component may be gone by then.
Routine RunLater(Ref<DelayAction> source) {
    co_await RealSeconds{source->delay};
    if (source) {
        source->action();
    }
}

}  // namespace

void DelayAction::Describe(Type<DelayAction>& description) {
    description.Extends<Component>().Field("delay", &DelayAction::delay).Field("type", &DelayAction::type);
    description.Field("action", &DelayAction::action);
}

void DelayAction::Trigger(StartType moment) {
    if (moment == type && !Engine::IsQuitting()) {
        StartDetached(RunLater(this));
    }
}

void TimeColdDownComponent::Describe(Type<TimeColdDownComponent>& type) {
    type.Extends<Component>().Field("text", &TimeColdDownComponent::text).Field("time", &TimeColdDownComponent::time);
}

void TimeColdDownComponent::OnEnable() {
    // The time runs down every frame in Update, but the label is rewritten only once a second,
    // starting at once. OnDisable cancels this, so enabling again does not stack a second repeat.
    InvokeRepeating({this, &TimeColdDownComponent::UpdateTime}, 0, 1);
}

void TimeColdDownComponent::Update() {
    time -= Time::Delta();
}

void TimeColdDownComponent::SetTime(float seconds) {
    time = seconds;
    UpdateTime();
}

void TimeColdDownComponent::UpdateTime() {
    text->SetText(time > 0 ? TimeUtil::ToTimeString(time) : "");
    text->Owner().SetActive(time > 0);
}

void ImageAnimtion::Describe(Type<ImageAnimtion>& type) {
    using Self = ImageAnimtion;
    type.Extends<Component>().Field("sprites", &Self::sprites).Field("animTime", &Self::animTime);
    type.Field("isAutoPlay", &Self::isAutoPlay).Field("isLoop", &Self::isLoop).Field("randomStart", &Self::randomStart);
    type.Field("endEvent", &Self::endEvent).Action("Play", &Self::Play).Action("Stop", &Self::Stop);
}

void ImageAnimtion::OnEnable() {
    if (isAutoPlay) {
        Play();
    }
}

void ImageAnimtion::Play() {
    // This also keeps ShowNext from dividing by, or taking a remainder with, a size of zero.
    if (sprites.size() < 2) {
        return;
    }
    index = randomStart ? Zanvo::RandUtil::RandInt(0, static_cast<int>(sprites.size())) : 0;
    isPlay = true;
    timer = Time::Elapsed();
    ShowNext();
}

void ImageAnimtion::Stop() {
    index = 0;
    isPlay = false;
    endEvent();
}

void ImageAnimtion::Update() {
    if (isPlay && timer <= Time::Elapsed()) {
        ShowNext();
    }
}

void ImageAnimtion::ShowNext() {
    // Adds to the previous due time rather than to the present, so late frames do not add up to
    // drift. Four sprites with an animTime of 1 are due 0.25 apart.
    timer += animTime / static_cast<float>(sprites.size());
    if (const Ref<ui::Image> image = GetComponent<ui::Image>()) {
        image->sprite = sprites[index];
    } else if (const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>()) {
        renderer->sprite = sprites[index];
    }
    index = (index + 1) % sprites.size();
    // The index has wrapped, so the last sprite was just set. Without looping, endEvent fires now,
    // as that sprite appears. A random start at 2 of 4 shows sprites 2 and 3, then stops.
    if (index == 0 && !isLoop) {
        Stop();
    }
}

}  // namespace fendrake
