#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// Where something is written.
struct XmlLocation {
    template <class... Values>
    [[noreturn]] void Fail(fmt::format_string<Values...> problem, Values&&... values) const {
        throw AssetError(file, line, fmt::format(problem, std::forward<Values>(values)...));
    }

    std::string_view file;
    int line = 0;
};

/// Calls `work`, and adds the location to an exception that has none yet.
template <class Work>
void WithLocation(const XmlLocation& location, Work&& work) {
    try {
        work();
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& error) {
        location.Fail("{}", error.what());
    }
}

struct XmlAttribute {
    std::string name;
    std::string value;
    XmlLocation location;
};

/// An XML element as plain data. Merged from several files, each of its parts still knows where it was written.
struct XmlElement {
    /// Throws AssetError. The locations view `file`.
    static XmlElement Parse(std::string_view text, std::string_view file);

    const XmlAttribute* Find(std::string_view attribute) const;
    /// Empty when there is no such attribute.
    std::string_view ValueOf(std::string_view attribute) const;
    std::optional<XmlAttribute> Take(std::string_view attribute);

    bool IsObject() const { return name == "Object" || name == "Scene"; }

    std::string name;
    XmlLocation location;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
};

}  // namespace engine
