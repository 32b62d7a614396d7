# The standard library, GLM and fmt are compiled once for the whole project.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(fendrake_precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(fendrake_precompiled PUBLIC glm::glm fmt::fmt)
set(PRECOMPILED_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map>
    <memory> <mutex> <optional> <ranges> <set> <span> <string> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(fendrake_precompiled PRIVATE ${PRECOMPILED_HEADERS})

# Sets `result` to the C++ sources below the given folders of `root`, less those matching the pattern `except`.
function(fendrake_sources result root folders except)
    list(TRANSFORM folders REPLACE "(.+)" "${root}/\\1/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders})
    if(except)
        list(FILTER sources EXCLUDE REGEX "${except}")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One library made of FOLDERS under src/. USES is part of its interface; WRAPS appears in its sources only.
function(fendrake_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "EXCEPT" "FOLDERS;USES;WRAPS")
    fendrake_sources(sources ${PROJECT_SOURCE_DIR}/src "${LAYER_FOLDERS}" "${LAYER_EXCEPT}")
    add_library(fendrake_${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
    target_include_directories(fendrake_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(fendrake_${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_WRAPS})
    target_precompile_headers(fendrake_${name} REUSE_FROM fendrake_precompiled)
    set_target_properties(fendrake_${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()
