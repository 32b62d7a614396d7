#include "engine/core/ref.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/type_name.h"

namespace engine {
namespace {

// Generations start at 1, and slot 0 is never handed out, so neither of these can ever be alive.
constexpr std::uint32_t kSlotZeroGeneration = 1;
constexpr Handle kKilled{0, 2};

struct SlotTable {
    std::vector<std::uint32_t> generations{kSlotZeroGeneration};
    std::vector<std::uint32_t> vacant;
};

SlotTable& Slots() {
    // Never destroyed: an Object with static storage may outlive it otherwise.
    static auto& table = *new SlotTable;
    return table;
}

}  // namespace

constinit const std::uint32_t* Handle::generations = &kSlotZeroGeneration;

Object::~Object() {
    KillRefs();
}

void Object::TakeSlot() const {
    SlotTable& slots = Slots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        Handle::generations = slots.generations.data();
    }
    handle = {slots.vacant.back(), slots.generations[slots.vacant.back()]};
    slots.vacant.pop_back();
}

void Object::KillRefs() {
    if (handle.slot != 0) {
        ++Slots().generations[handle.slot];
        Slots().vacant.push_back(handle.slot);
    }
    handle = kKilled;
}

void detail::ThrowDeadRef(const std::type_info& pointerType, bool wasSet) {
    std::string name = ShortName(pointerType);
    name.pop_back();
    throw DeadRefError(fmt::format("used {} Ref<{}>", wasSet ? "a dead" : "an empty", name));
}

}  // namespace engine
