/*
 * Packs a time count, an instance number and an index into one 63-bit number under a lock. The
 * stored timestamp only moves forward, even when the clock steps back, and this keeps the
 * identifiers rising.
 */
#include "framework/core/maths/id_creator.h"

#include "engine/platform/platform.h"
#include "framework/core/maths/random_generator.h"

namespace Zanvo {
namespace {

constexpr int kInstanceBits = 10;
constexpr int kIdBits = 63;
constexpr std::chrono::seconds kTimeStep{1000};

struct Draws {
    RandomGenerator rand = RandomGenerator::For("IdCreator");
};

constexpr std::int64_t Largest(int bits) {
    return (std::int64_t{1} << bits) - 1;
}

}  // namespace

IdCreator::IdCreator(int instanceID, int indexBitLength, std::optional<std::int64_t> initTimestamp)
    : clock(Platform::Current().clock),
      instanceID(instanceID < 0 ? PerEngine<Draws>().rand.Next(0, 1 << kInstanceBits)
                                : instanceID & Largest(kInstanceBits)),
      indexBitLength(std::clamp(indexBitLength, 1, 32)),
      timestamp(initTimestamp.value_or(0)) {}

IdCreator& IdCreator::Default() {
    return PerEngine<IdCreator>();
}

std::int64_t IdCreator::Create() {
    const std::scoped_lock held(lock);
    // A full index borrows the next time step instead of waiting for it. With 16 bits, the
    // identifier after index 65535 gets timestamp + 1 and index 0, and the timestamp then stays
    // ahead until the clock catches up.
    if (const std::int64_t now = TimeCount(); timestamp < now || index > Largest(indexBitLength)) {
        timestamp = std::max(now, timestamp + 1);
        index = 0;
    }
    // With 16 index bits, timestamp 1, instance 1 and index 0 give (1024 | 1) << 16, which is
    // 67174400.
    const std::int64_t id = (timestamp << kInstanceBits | instanceID) << indexBitLength | index;
    ++index;
    return id;
}

std::int64_t IdCreator::CurrentTimestamp() const {
    const std::scoped_lock held(lock);
    return timestamp;
}

// Counts steps of local time, not UTC. The remainder keeps the count within the bits that the
// instance and index leave, 37 of them for a 16-bit index.
std::int64_t IdCreator::TimeCount() const {
    const TimeSpan sinceLocalEpoch = clock->Utc() + clock->ZoneOffset() - DateTime::UnixEpoch();
    return sinceLocalEpoch / kTimeStep % Largest(kIdBits - kInstanceBits - indexBitLength);
}

}  // namespace Zanvo
