#pragma once

#include "engine/core/delegate.h"
#include "engine/reflect/method.h"

namespace engine {

/// The calls that a template wires to an event: `onClick="ShopView.Buy; Sign:Object.SetActive(false)"`.
struct AuthoredActions {
    struct Call {
        Ref<Object> receiver;
        const Method* method = nullptr;
        /// Passed in place of the event's own arguments.
        std::optional<std::string> argument;
    };

    void Run(Arguments arguments) const;

    std::vector<Call> authoredCalls;
};

/// A Multicast that templates can add calls to; those run first, and are what a copy of the object keeps.
template <class... Parameters>
class ActionEvent : public Multicast<Parameters...>, public AuthoredActions {
public:
    void operator()(Parameters... arguments) const {
        Run(std::array<Argument, sizeof...(Parameters)>{Argument(arguments)...});
        Multicast<Parameters...>::operator()(arguments...);
    }
};

}  // namespace engine
