#pragma once

#include <cstddef>
#include <memory>

namespace engine {

/// Memory for the small blocks that the game makes and drops all the time: routines' frames and runs, tweens. A freed
/// block waits, on the thread that freed it, for the next request of its size, so that a steady frame allocates
/// nothing however many of them it starts and ends. Larger blocks come from the heap as usual.
void* TakeBlock(std::size_t size);
void GiveBackBlock(void* block, std::size_t size) noexcept;

/// For std::allocate_shared and the containers.
template <class T>
struct RecyclingAllocator {
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        return static_cast<T*>(TakeBlock(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { GiveBackBlock(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const RecyclingAllocator<U>& /*other*/) const {
        return true;
    }
};

template <class T, class... Arguments>
std::shared_ptr<T> MakeRecycled(Arguments&&... arguments) {
    return std::allocate_shared<T>(RecyclingAllocator<T>(), std::forward<Arguments>(arguments)...);
}

}  // namespace engine
