#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Which colliders touch, from step to step, and the telling of that to their listeners.
class Contacts {
public:
    /// Notes a contact of the running step. A pair may be reported more than once.
    void Report(Collider2D& first, Collider2D& second, Vec2 point);
    /// Ends the step: what was reported enters or stays, and the rest exits.
    void Deliver();
    /// Ends the contacts of the colliders that have been disabled.
    void EndDisabled();

    bool AreTouching(const Collider2D& first, const Collider2D& second) const;

private:
    enum class Event { Enter, Stay, Exit };

    /// Ordering by the colliders' lives, not their addresses, makes the order of delivery the same in every run.
    struct Key {
        std::uint64_t olderLife;
        std::uint64_t youngerLife;
        bool isTrigger;

        auto operator<=>(const Key&) const = default;
    };

    struct Touch {
        bool IsCurrent() const;

        Key key;
        Ref<Collider2D> older;
        Ref<Collider2D> younger;
        Vec2 point;
        bool hasEntered = false;
    };

    void MakeRoomFor(std::size_t count);
    static bool Holds(const std::vector<Touch>& sorted, const Key& key);
    void Announce(const Touch& touch, Event event);
    void Tell(Ref<Collider2D> own, Ref<Collider2D> other, const Touch& touch, Event event);

    /// Sorted by key.
    std::vector<Touch> touches;
    std::vector<Touch> reported;
    std::vector<Touch> ended;
    std::vector<Ref<ContactListener>> listeners;
    bool isDelivering = false;
    bool hasDisabled = false;
};

}  // namespace engine
