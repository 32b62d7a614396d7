/*
 * Hands out ENGINE_VERSION as a view, so its text must outlive the callers' use.
 */
#include "engine/version.h"

namespace engine {

std::string_view EngineVersion() {
    return ENGINE_VERSION;
}

}  // namespace engine
