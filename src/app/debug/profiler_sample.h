#pragma once

#include <string_view>

#include "app/app.h"
#include "engine/core/delegate.h"

/// Brackets for a profiler to hook into. They do nothing and cost nothing.
namespace fendrake::ProfilerSample {

inline void BeginSample(std::string_view /*name*/, Ref<const Object> /*targetObject*/ = {}) {}
inline void EndSample() {}

}  // namespace fendrake::ProfilerSample
