/*
 * Creates elements and keeps state, timer and triggers in step as they change or are loaded.
 */
#include "shop/table/element.h"

#include "app/events/events.h"

namespace fendrake {

void Element::Describe(Type<Element>& type) {
    type.SavedAs("Element");
    type.Extends<Entity>().Saved("state", &Element::_state).Saved("SourceType", &Element::sourceType);
    type.Saved("Level", &Element::level).Saved("Timer", &Element::Timer);
}

std::shared_ptr<Element> Element::Make(int level, State state, SourceType source) {
    const auto element = std::make_shared<Element>();
    element->sourceType = source;
    // Set ahead of the state, so that listeners to the state event find the level in place.
    element->SetLevel(level);
    // A new element starts in Selling, so Idle or Boxing counts as a change here and sets the
    // timer.
    element->SetState(state);
    return element;
}

void Element::SetLevel(int value) {
    level = value;
    levelTrigger = value;
}

void Element::SetState(State value) {
    if (std::exchange(_state, value) == value) {
        return;
    }
    stateTrigger = value;
    if (value == State::Idle) {
        Timer = 0;
    } else if (value == State::Boxing) {
        Timer = BasicCfg().BoxOpenTime;
    } else {
        Timer = Vo()->GuestReflash;
    }
    Dispatch(GameEvent::OnElementStateUpdate, *this);
}

void Element::OnLoaded() {
    // Loading fills the saved fields, not the triggers, so those are brought up to date here.
    // Timer is itself saved and is left alone.
    stateTrigger = _state;
    levelTrigger = level;
}

int LastElementLevel() {
    return GetConfig<ElemtValueCfg>()->Count();
}

}  // namespace fendrake
