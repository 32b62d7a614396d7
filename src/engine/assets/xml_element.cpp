/*
 * Parses XML text into plain XmlElement trees that no longer depend on the parser. Convert copies
 * nodes recursively in document order, which keeps the offsets rising as the shared LineCounter
 * needs. Locations only view the file name given to Parse, so that string must outlive the tree
 * and all copies of it.
 */
#include "engine/assets/xml_element.h"

#include <pugixml.hpp>

namespace engine {
namespace {

/// Turns offsets, asked for in rising order, into line numbers.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text(text) {}

    int LineAt(std::size_t offset) {
        for (; counted < std::min(offset, text.size()); ++counted) {
            line += text[counted] == '\n';
        }
        return line;
    }

private:
    std::string_view text;
    std::size_t counted = 0;
    int line = 1;
};

XmlElement Convert(const pugi::xml_node& node, std::string_view file, LineCounter& lines) {
    XmlElement element{node.name(), {file, lines.LineAt(node.offset_debug())}};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        // The names point into the parser's copy of the text, so their distance is that in the file.
        const XmlLocation location{file, lines.LineAt(node.offset_debug() + (attribute.name() - node.name()))};
        // The parser accepts repeated attributes, and Find would only ever see the first.
        if (element.Find(attribute.name())) {
            location.Fail("'{}' is given twice", attribute.name());
        }
        element.attributes.push_back({attribute.name(), attribute.value(), location});
    }
    for (const pugi::xml_node& child : node.children()) {
        // The parser's default options already drop comments and blank space between elements, so
        // what is left here is text or CDATA.
        if (child.type() != pugi::node_element) {
            element.location.Fail("<{}> holds stray text", element.name);
        }
        element.children.push_back(Convert(child, file, lines));
    }
    return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view text, std::string_view file) {
    LineCounter lines(text);
    pugi::xml_document document;
    // Naming the encoding keeps the parser from converting the text, so its offsets remain byte
    // offsets into `text`.
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw AssetError(file, lines.LineAt(result.offset), result.description());
    }
    return Convert(document.document_element(), file, lines);
}

// The pointer leads into `attributes` and is void once an attribute is added or taken.
const XmlAttribute* XmlElement::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

// A missing attribute and one with an empty value look the same here; use Find to tell them apart.
std::string_view XmlElement::ValueOf(std::string_view attribute) const {
    const XmlAttribute* found = Find(attribute);
    return found ? std::string_view(found->value) : std::string_view();
}

std::optional<XmlAttribute> XmlElement::Take(std::string_view attribute) {
    const auto found = std::ranges::find(attributes, attribute, &XmlAttribute::name);
    if (found == attributes.end()) {
        return std::nullopt;
    }
    XmlAttribute taken = std::move(*found);
    attributes.erase(found);
    return taken;
}

}  // namespace engine
