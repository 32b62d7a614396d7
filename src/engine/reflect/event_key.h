#pragma once

#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/named_enum.h"

namespace engine {

/// Names an event: a value of any enumeration, or a text. It only views the text, so whoever keeps a key made from
/// anything but a literal must keep the text too.
struct EventKey {
    template <class Enum>
    EventKey(Enum key) requires std::is_enum_v<Enum> : type(typeid(Enum)), value(static_cast<int>(key)) {}
    EventKey(std::string_view text) : type(typeid(std::string)), text(text) {}
    EventKey(const char* text) : EventKey(std::string_view(text)) {}
    EventKey(const std::string& text) : EventKey(std::string_view(text)) {}

    bool operator==(const EventKey&) const = default;

    std::type_index type;
    int value = 0;
    std::string_view text;
};

}  // namespace engine
