#pragma once

#include "engine/reflect/text_codec.h"

namespace engine {

/// The key of a translated text, as a field. A data file that names a key which the languages lack does not load.
struct Term {
    Term() = default;
    explicit Term(std::string key) : key(std::move(key)) {}

    operator std::string_view() const { return key; }
    bool IsEmpty() const { return key.empty(); }
    bool operator==(const Term&) const = default;

    std::string key;
};

/// The value for one `{name}` in a translated text: `{"level", 3}`. A value that is itself a key is translated too.
struct TermParameter {
    template <class Value>
    TermParameter(std::string name, const Value& value) : name(std::move(name)), value(fmt::to_string(value)) {}

    bool operator==(const TermParameter&) const = default;

    std::string name;
    std::string value;
};

using TermParameters = std::vector<TermParameter>;

}  // namespace engine

DECLARE_TEXT_CODEC(engine::Term);
