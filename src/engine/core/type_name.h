#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The type as it is written in code, with its namespaces: "engine::ui::Text".
std::string FullName(const std::type_info& type);
/// The type without any namespace or enclosing class: "Text", "TriggerValue<State>".
std::string ShortName(const std::type_info& type);

}  // namespace engine
