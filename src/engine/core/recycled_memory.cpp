/*
 * Keeps freed small blocks in per-thread linked lists, one for each multiple of the default
 * alignment up to a limit. Taking pops the head of the matching list or asks the heap when it is
 * empty; giving back pushes. The links lie inside the free blocks, so the lists need no memory of
 * their own.
 */
#include "engine/core/recycled_memory.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kLargestRecycled = 1024;

/// Set as the thread ends, for blocks freed by what outlives its lists.
thread_local bool isGone = false;

/// The waiting blocks of each size, each holding the address of the next.
class FreeLists {
public:
    FreeLists() = default;
    FreeLists(const FreeLists&) = delete;
    FreeLists& operator=(const FreeLists&) = delete;
    ~FreeLists() {
        isGone = true;
        for (void* head : heads) {
            while (head) {
                ::operator delete(std::exchange(head, *static_cast<void**>(head)));
            }
        }
    }

    // With a step of 16, sizes 1 to 16 share list 0 and 17 to 32 list 1. Zero would wrap around,
    // so callers turn it away first.
    void*& HeadFor(std::size_t size) { return heads[(size - 1) / kStep]; }

private:
    std::array<void*, kLargestRecycled / kStep> heads{};
};

thread_local FreeLists lists;

// A new block gets the full size of its list: one made for 20 bytes may later serve a request for
// 32.
std::size_t Rounded(std::size_t size) {
    return (std::max(size, std::size_t{1}) + kStep - 1) / kStep * kStep;
}

}  // namespace

void* TakeBlock(std::size_t size) {
    if (size == 0 || size > kLargestRecycled || isGone) {
        return ::operator new(size);
    }
    void*& head = lists.HeadFor(size);
    if (!head) {
        return ::operator new(Rounded(size));
    }
    return std::exchange(head, *static_cast<void**>(head));
}

void GiveBackBlock(void* block, std::size_t size) noexcept {
    if (!block) {
        return;
    }
    // Must match the test in TakeBlock, and `size` must be the size requested there, or the block
    // joins the wrong list.
    if (size == 0 || size > kLargestRecycled || isGone) {
        ::operator delete(block);
        return;
    }
    void*& head = lists.HeadFor(size);
    *static_cast<void**>(block) = head;
    head = block;
}

}  // namespace engine
