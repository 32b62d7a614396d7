#pragma once

#include <optional>

#include "engine/core/delegate.h"

namespace engine {

/// The calls behind Component::Invoke. Internal to the engine.
class DelayedCalls {
public:
    void Add(Ref<Object> host, Action action, float delay, std::optional<float> interval);
    /// An empty action matches every call of the host.
    void Cancel(const Object& host, const Action& action);
    bool Has(const Object& host, const Action& action) const;
    void RunDue();

private:
    struct Call {
        bool Matches(const Object& wantedHost, const Action& wanted) const {
            return host == &wantedHost && (!wanted || action == wanted);
        }

        /// Cleared to end the call.
        Ref<Object> host;
        Action action;
        double time;
        std::optional<float> interval;
    };

    std::vector<Call> calls;
};

}  // namespace engine
