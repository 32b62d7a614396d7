/*
 * Turns the touching pairs of each physics step into enter, stay and exit calls on the listeners.
 * Report collects pairs, and Deliver sorts them, swaps them with the last step's and compares the
 * two lists. EndDisabled sends the exits of colliders that were disabled, and waits its turn if a
 * delivery is running. Colliders are told apart by their Life, so one that is enabled again counts
 * as new.
 */
#include "engine/physics/contacts.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

bool Contacts::Touch::IsCurrent() const {
    // A live reference is not enough, since a pooled collider may have been disabled or enabled
    // again since the report.
    return older && younger && older->Life() == key.olderLife && younger->Life() == key.youngerLife;
}

void Contacts::Report(Collider2D& first, Collider2D& second, Vec2 point) {
    // Ordering by life gives a pair the same key whichever way round it is reported: lives 7 and 3
    // become 3 and 7. The trigger flag belongs to the key, so a change of it ends one contact and
    // begins another.
    const auto [older, younger] =
        first.Life() < second.Life() ? std::pair(&first, &second) : std::pair(&second, &first);
    reported.push_back({{older->Life(), younger->Life(), first.isTrigger || second.isTrigger}, older, younger, point});
}

void Contacts::Deliver() {
    MakeRoomFor(reported.size());
    // Both the removal of duplicates and the binary search in Holds need this order.
    std::ranges::sort(reported, {}, &Touch::key);
    reported.erase(std::ranges::unique(reported, {}, &Touch::key).begin(), reported.end());
    std::swap(touches, reported);
    const std::vector<Touch>& previous = reported;

    isDelivering = true;
    for (const Touch& touch : previous) {
        if (!Holds(touches, touch.key)) {
            Announce(touch, Event::Exit);
        }
    }
    for (Touch& touch : touches) {
        // Set even for a touch that is no longer current, so that EndDisabled sends an exit only
        // where an enter went before.
        touch.hasEntered = Holds(previous, touch.key);
        // A bullet spent on its first target must not hit a second one, even if the pool has handed it out again.
        if (touch.IsCurrent()) {
            Announce(touch, std::exchange(touch.hasEntered, true) ? Event::Stay : Event::Enter);
        }
    }
    isDelivering = false;

    reported.clear();
    if (hasDisabled) {
        EndDisabled();
    }
}

void Contacts::EndDisabled() {
    hasDisabled = true;
    // A call from inside a handler only leaves the flag set; the delivery already running picks it
    // up.
    if (std::exchange(isDelivering, true)) {
        return;
    }
    // Exit handlers may disable further colliders, so this repeats until a round leaves the flag
    // unset.
    while (std::exchange(hasDisabled, false)) {
        ended.clear();
        std::erase_if(touches, [this](const Touch& touch) {
            const bool isOver = !touch.IsCurrent();
            if (isOver && touch.hasEntered) {
                // Copied out first, so that handlers run when the touches are already removed and
                // no list is being changed.
                ended.push_back(touch);
            }
            return isOver;
        });
        for (const Touch& touch : ended) {
            Announce(touch, Event::Exit);
        }
    }
    isDelivering = false;
}

void Contacts::MakeRoomFor(std::size_t count) {
    // Twice the busiest step's, in both lists, which trade places every step, and in the touches that end with a
    // collider: a steady fight never grows them.
    for (std::vector<Touch>* list : {&touches, &reported, &ended}) {
        if (list->capacity() < 2 * count) {
            list->reserve(2 * count);
        }
    }
}

bool Contacts::AreTouching(const Collider2D& first, const Collider2D& second) const {
    const auto [older, younger] = std::minmax({first.Life(), second.Life()});
    // The key holds the trigger flag, which the caller does not give, so both kinds are tried.
    return Holds(touches, {older, younger, true}) || Holds(touches, {older, younger, false});
}

bool Contacts::Holds(const std::vector<Touch>& sorted, const Key& key) {
    return std::ranges::binary_search(sorted, key, {}, &Touch::key);
}

void Contacts::Announce(const Touch& touch, Event event) {
    Tell(touch.older, touch.younger, touch, event);
    Tell(touch.younger, touch.older, touch, event);
}

void Contacts::Tell(Ref<Collider2D> own, Ref<Collider2D> other, const Touch& touch, Event event) {
    // The event's value is the index into these tables, so their order must match that of Event.
    static constexpr std::array kTriggerHooks{&ContactListener::OnTriggerEnter, &ContactListener::OnTriggerStay,
                                              &ContactListener::OnTriggerExit};
    static constexpr std::array kCollisionHooks{&ContactListener::OnCollisionEnter, &ContactListener::OnCollisionStay,
                                                &ContactListener::OnCollisionExit};
    // An earlier handler may have destroyed either collider. An exit is still delivered then, with
    // a null other.
    if (!own || (!other && event != Event::Exit)) {
        return;
    }
    // Gathered before any call, because a handler may change the component list; each reference is
    // checked again before its use.
    listeners.clear();
    for (const auto& component : own->Owner().ComponentList()) {
        if (ContactListener* listener = CastComponent<ContactListener>(*component)) {
            listeners.emplace_back(listener, *component);
        }
    }
    const auto hook = static_cast<std::size_t>(event);
    for (const Ref<ContactListener>& listener : listeners) {
        Guarded([&] {
            if (listener && touch.key.isTrigger) {
                std::invoke(kTriggerHooks[hook], *listener, other);
            } else if (listener) {
                std::invoke(kCollisionHooks[hook], *listener, Collision2D{other, own, touch.point});
            }
        });
    }
}

}  // namespace engine
