/*
 * Demangles a type's run-time name, or keeps it raw when that fails, then cuts scopes out of the
 * text.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {

std::string FullName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

std::string ShortName(const std::type_info& type) {
    std::string name = FullName(type);
    // Scopes go from the left: "engine::Ref<engine::ui::Text>" becomes "Ref<engine::ui::Text>",
    // then "Ref<ui::Text>", then "Ref<Text>".
    for (std::size_t scope = name.find("::"); scope != name.npos; scope = name.find("::")) {
        std::size_t start = scope;
        for (int depth = 0; start > 0; --start) {
            const char before = name[start - 1];
            if (depth == 0 && (before == '<' || before == ' ')) {
                break;
            }
            // Walking backwards, a closing bracket opens a level, so the whole of "A<B>" goes from
            // "A<B>::C".
            depth += (before == '>' || before == ')') - (before == '<' || before == '(');
        }
        name.erase(start, scope + 2 - start);
    }
    return name;
}

}  // namespace engine
