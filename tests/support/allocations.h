#pragma once

#include <cstddef>

namespace engine {

/// How often this thread has called operator new.
std::size_t AllocationCount();

/// How many allocations `function` makes.
template <class Function>
std::size_t AllocationsIn(Function function) {
    const std::size_t before = AllocationCount();
    function();
    return AllocationCount() - before;
}

}  // namespace engine
