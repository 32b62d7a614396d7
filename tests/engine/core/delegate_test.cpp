/*
 * Checks that a Ref dies with its target, and that a Multicast copes with dead receivers and with
 * handlers that change or destroy it.
 */
#include "engine/core/delegate.h"

#include <gtest/gtest.h>

#include "support/allocations.h"

namespace engine {
namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(Ref, GoesDeadWithItsTargetAndNeverFindsTheSlotsNextTenant) {
    auto first = std::make_unique<Counter>();
    const Ref<Counter> ref = first.get();
    const Ref<Object> base = ref;
    EXPECT_EQ(base.As<Counter>(), ref);

    // The order matters: the slot must be free before `second` asks for one, so that both handles
    // share a slot and differ in the rest.
    first.reset();
    Counter second;
    const Ref<Counter> successor = second;

    EXPECT_EQ(successor.GetHandle().slot, ref.GetHandle().slot);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(ref->Add(1), DeadRefError);
}

TEST(Multicast, RemovesByEqualityAndForgetsDeadReceivers) {
    Multicast<int> list;
    Counter kept;
    auto doomed = std::make_unique<Counter>();
    list += {&kept, &Counter::Add};
    list += {doomed.get(), &Counter::Add};
    list += {&kept, &Counter::Add};
    // Takes out one of the two equal entries. The total of 5 proves it: removing both would give
    // 0, removing none 10.
    list -= {&kept, &Counter::Add};
    doomed.reset();

    EXPECT_EQ(AllocationsIn([&] { list(5); }), 0u);
    EXPECT_EQ(kept.total, 5);
}

TEST(Multicast, SurvivesChangesWhileItIsRaised) {
    auto list = std::make_unique<Multicast<>>();
    std::string calls;
    const Action removed = [&] { calls += "removed "; };
    *list += [&] {
        calls += "first ";
        *list -= removed;
        *list += [&] {
            calls += "added ";
            // Destroys the list in the middle of its own second call.
            list.reset();
        };
    };
    *list += removed;

    (*list)();
    EXPECT_EQ(calls, "first ");
    (*list)();
    EXPECT_EQ(calls, "first first added ");
}

}  // namespace
}  // namespace engine
