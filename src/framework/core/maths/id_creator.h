#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/platform/clock.h"
#include "framework/framework.h"

namespace Zanvo {

/// Makes unique, rising identifiers out of a time count, a 10-bit instance number and a running index, from the high
/// bits to the low. Make it on the main thread; after that any thread may use it.
class IdCreator {
public:
    /// A negative `instanceID` draws one. The index takes from 1 to 32 bits.
    explicit IdCreator(int instanceID = -1, int indexBitLength = 16, std::optional<std::int64_t> initTimestamp = {});

    static IdCreator& Default();

    std::int64_t Create();
    /// Advances every 1000 seconds, or sooner when the index runs out.
    std::int64_t CurrentTimestamp() const;

private:
    std::int64_t TimeCount() const;

    std::shared_ptr<const Clock> clock;
    std::int64_t instanceID;
    int indexBitLength;
    mutable std::mutex lock;
    std::int64_t timestamp;
    std::int64_t index = 0;
};

}  // namespace Zanvo
