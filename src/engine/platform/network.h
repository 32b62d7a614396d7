#pragma once

namespace engine {

enum class Reachability { None, Carrier, LocalArea };

/// The best kind of network that the machine is connected to. It asks the system, and sends nothing.
Reachability NetworkReachability();

}  // namespace engine
