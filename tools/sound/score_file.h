#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace sound {

/// An XML file that is read strictly: what nobody asked for is a slip of the pen, and errors carry their line.
class ScoreFile {
public:
    explicit ScoreFile(std::filesystem::path path);

    pugi::xml_node Root() const { return document.document_element(); }

    /// Calls `read` with each child element, which must take all of that element's attributes.
    template <class Read>
    void ForEachChild(pugi::xml_node parent, Read read) const {
        for (const pugi::xml_node child : parent.children()) {
            try {
                read(child);
                RejectUntaken(child);
            } catch (const std::runtime_error& error) {
                Fail(child.offset_debug(), error.what());
            }
        }
    }

private:
    static void RejectUntaken(pugi::xml_node element);
    /// Throws an `invalid_argument`, which the enclosing elements let through.
    [[noreturn]] void Fail(ptrdiff_t offset, std::string_view problem) const;

    std::filesystem::path path;
    std::string text;
    pugi::xml_document document;
};

/// These remove the attribute that they read. Without a fallback it has to be there.
std::string TakeText(pugi::xml_node element, const char* name, const char* fallback = nullptr);
double TakeNumber(pugi::xml_node element, const char* name, double fallback);
double TakePositive(pugi::xml_node element, const char* name, double fallback = 0);

template <class T>
const T& Choose(const std::map<std::string, T>& choices, const std::string& name) {
    if (!choices.contains(name)) {
        throw std::runtime_error("nothing is called '" + name + "'");
    }
    return choices.at(name);
}

}  // namespace sound
