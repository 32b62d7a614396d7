#pragma once

#include "engine/assets/xml_element.h"
#include "engine/core/strings.h"

namespace engine {

/// Reads XML assets and works out their `use`, parameters and overrides, as docs/content.md describes.
class XmlLibrary {
public:
    /// The asset's root with nothing left to expand; nothing when there is no such file.
    std::optional<XmlElement> Expand(std::string_view path);
    /// Whether the asset has a parameter without a default, and so can only be used by others.
    bool NeedsArguments(std::string_view path);

private:
    struct Document {
        std::string file;
        XmlElement root;
    };

    const XmlElement* Read(std::string_view path);
    void ExpandInPlace(XmlElement& element, int depth);

    StringMap<Document> documents;
};

}  // namespace engine
