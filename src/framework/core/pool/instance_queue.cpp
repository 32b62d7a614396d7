/*
 * Keeps instances in joining order in one vector, and uses a side table indexed by handle slot to
 * find a live one without searching. Removal blanks an entry instead of shifting the rest, and
 * sweeping later closes the gaps and rewrites the table. While the queue is not empty, `front` is
 * at an entry that is not a hole, and `count` leaves holes out but includes dead entries.
 */
#include "framework/core/pool/instance_queue.h"

namespace Zanvo {

void InstanceQueue::Push(Ref<SceneObject> instance) {
    // Room for twice the largest crowd yet: the storage grows as the crowd does, and later the holes make the room.
    if (const std::size_t wanted = 2 * (count + 1); entries.capacity() < wanted) {
        // The first push wants 2 and reserves 4; the third wants 6 and reserves 12. A full vector
        // that passes this test is thus at least half holes, and sweeping is sure to free room.
        entries.reserve(2 * wanted);
    } else if (entries.size() == entries.capacity()) {
        SweepUpHoles();
    }
    if (const std::uint32_t slot = instance.GetHandle().slot; slot >= places.size()) {
        places.resize(slot + 1);
    }
    // The instance must not be queued already: the table holds one place per slot, so it would
    // lose track of the earlier entry.
    places[instance.GetHandle().slot] = static_cast<std::uint32_t>(entries.size());
    entries.push_back(instance);
    ++count;
}

Ref<SceneObject> InstanceQueue::Oldest() const {
    return IsEmpty() ? Ref<SceneObject>() : entries[front];
}

Ref<SceneObject> InstanceQueue::TakeOldest() {
    if (IsEmpty()) {
        return {};
    }
    // Copied out first, because RemoveAt blanks the entry and may move the others.
    const Ref<SceneObject> oldest = entries[front];
    RemoveAt(front);
    return oldest;
}

bool InstanceQueue::Remove(Ref<SceneObject> instance) {
    const std::size_t index = Find(instance);
    if (index == kNowhere) {
        return false;
    }
    RemoveAt(index);
    return true;
}

std::size_t InstanceQueue::Find(Ref<SceneObject> instance) const {
    if (!instance) {
        // A dead Ref stands for any dead entry.
        const auto dead = std::find_if(entries.begin() + static_cast<std::ptrdiff_t>(front), entries.end(),
                                       [](const Ref<SceneObject>& entry) { return !IsHole(entry) && !entry; });
        return dead == entries.end() ? kNowhere : static_cast<std::size_t>(dead - entries.begin());
    }
    const Handle handle = instance.GetHandle();
    if (handle.slot >= places.size()) {
        return kNowhere;
    }
    const std::size_t index = places[handle.slot];
    // The table is never cleaned, so a place may be out of date, past the end or taken over by
    // another handle with the same slot. Comparing the whole handle rules these out.
    return index < entries.size() && entries[index].GetHandle() == handle ? index : kNowhere;
}

void InstanceQueue::RemoveAt(std::size_t index) {
    entries[index] = {};
    --count;
    while (front < entries.size() && IsHole(entries[front])) {
        ++front;
    }
    if (IsEmpty()) {
        entries.clear();
        // With 8 entries of which 3 remain, 5 holes exceed 4 and the sweep runs. Indexes held from
        // before the call are then void.
        front = 0;
    } else if (entries.size() - count > entries.size() / 2) {
        SweepUpHoles();
    }
}

void InstanceQueue::SweepUpHoles() {
    std::erase_if(entries, IsHole);
    front = 0;
    // Rising order lets the later of two entries with the same slot keep the place, just as Push
    // does.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        places[entries[index].GetHandle().slot] = static_cast<std::uint32_t>(index);
    }
}

void InstanceQueue::ForgetDead() {
    std::erase_if(entries, [](const Ref<SceneObject>& entry) { return !IsHole(entry) && !entry; });
    SweepUpHoles();
    // The dead were erased without being counted off, so the count is taken anew from what is
    // left.
    count = static_cast<int>(entries.size());
}

void InstanceQueue::Clear() {
    entries.clear();
    front = 0;
    count = 0;
}

const std::vector<Ref<SceneObject>>& InstanceQueue::Entries() {
    // The caller gets the queue's own storage, so it must not push or remove while walking it.
    // Dead entries are still included.
    SweepUpHoles();
    return entries;
}

std::vector<Ref<SceneObject>> InstanceQueue::NewestFirst() const {
    // A copy, so the queue may change while the caller walks it.
    std::vector<Ref<SceneObject>> newestFirst;
    newestFirst.reserve(count);
    std::copy_if(entries.rbegin(), entries.rend(), std::back_inserter(newestFirst),
                 [](const Ref<SceneObject>& entry) { return !IsHole(entry); });
    return newestFirst;
}

}  // namespace Zanvo
